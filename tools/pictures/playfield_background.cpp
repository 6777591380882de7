// playfield_background.cpp: the banded cream ground beneath the board cells.
#include <numbers>

#include "ornaments.h"
#include "panel_pictures.h"
#include "panel_textures.h"
#include "random_stream.h"
#include "tone.h"

namespace frost::pictures {
namespace {

constexpr int width = 440;
constexpr int height = 560;
constexpr int row_height = 20;  // one band per board row
constexpr Rgb average = hex(0xFBE9D4);

// A big bauble on a gold ribbon with a star cluster, painted faintly so the pieces in
// front of it stay easy to read.
void faded_ornament(cairo_t* cr) {
  cairo_push_group(cr);
  cairo_move_to(cr, 372, 330);
  cairo_curve_to(cr, 360, 360, 390, 380, 372, 412);
  set_source(cr, hex(0xD8A030));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  draw_bauble(cr, 372, 478, 58, hex(0xD0202A), 410);
  for (int i = 0; i < 5; ++i) {
    const double angle = std::numbers::pi * (0.15 + 0.32 * i);
    star_path(cr, 372 + std::cos(angle) * 6 - 70 + i * 34, 545 - (i % 2) * 14, 9, 3.8);
    set_source(cr, hex(0xE2AA2E));
    cairo_fill(cr);
  }
  draw_holly(cr, 318, 420, 0.8, -0.4, 7);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.2);
}

}  // namespace

Canvas draw_playfield_background() {
  Canvas picture(width, height);
  paint_bands(picture, {0, 0, width, height}, hex(0xFFF6EA), hex(0xF5DEC2), row_height, 440);
  {
    CairoContext context = picture.draw();
    faded_ornament(context.get());
  }
  apply_tone_shift(picture, tone_shift_towards(picture, average));
  return picture;
}

}  // namespace frost::pictures
