// launcher_icon.cpp: the four-block icon as shapes, for sizes above the window icon's 32.
#include "launcher_icon.h"

#include "icon.h"
#include "shapes.h"

namespace frost::pictures {
namespace {

// The window icon's grid: 32 units, blocks of 14 at 1 and 17, corners cut by 3.
constexpr double grid = 32;
constexpr double block_units = 14;
constexpr double block_origins[] = {1, 17};
constexpr double corner_units = 3;

constexpr Rgb maroon = hex(0x800000);
constexpr Rgb red = hex(0xFF0000);
constexpr Rgb white = hex(0xFFFFFF);

void draw_block(cairo_t* cr, double unit, double left, double top, bool bright) {
  const Box outer{left * unit, top * unit, block_units * unit, block_units * unit};
  rounded_box_path(cr, outer, corner_units * unit);
  set_source(cr, bright ? red : maroon);
  cairo_fill(cr);
  if (bright) return;  // as in the window icon: the bright block has no lighter rim
  // The lit rim along the top and the left, one unit wide, fading out toward the bottom.
  cairo_save(cr);
  rounded_box_path(cr, outer, corner_units * unit);
  cairo_clip(cr);
  const Box inner{outer.x + unit, outer.y + unit, outer.width + unit, outer.height + unit};
  rounded_box_path(cr, inner, (corner_units - 1) * unit);
  cairo_rectangle(cr, outer.x, outer.y, outer.width, outer.height);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, outer.y, 0, outer.bottom() - 2 * unit);
  cairo_pattern_add_color_stop_rgb(fade, 0, 1, 0, 0);
  cairo_pattern_add_color_stop_rgb(fade, 1, 0.7, 0, 0);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  cairo_restore(cr);
}

}  // namespace

Canvas draw_launcher_icon(int size) {
  if (size <= icon_size) return draw_icon();
  Canvas icon(size, size, hex(pure_black));
  const double unit = size / grid;
  {
    CairoContext context = icon.draw();
    cairo_t* cr = context.get();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    for (double top : block_origins)
      for (double left : block_origins)
        draw_block(cr, unit, left, top, top == block_origins[0] && left == block_origins[1]);
    // The white left-right arrow across the bright block, rows 3 to 9 of its grid.
    cairo_save(cr);
    cairo_translate(cr, (block_origins[1] + block_units / 2) * unit, (block_origins[0] + 6.5) * unit);
    double_arrow_path(cr, 6.0 * unit, 1.5 * unit, 4.0 * unit, 3.5 * unit);
    set_source(cr, white);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  return icon;
}

}  // namespace frost::pictures
