// playfield_background.cpp: the banded cream ground beneath the board cells.
#include "ornaments.h"
#include "panel_pictures.h"
#include "panel_textures.h"
#include "tone.h"

namespace frost::pictures {
namespace {

constexpr int width = 440;
constexpr int height = 560;
constexpr int row_height = 20;  // one band per board row
constexpr Rgb average = hex(0xFBE9D4);

// A big bauble under a gold bow, with holly and a trail of stars, painted faintly so the
// pieces in front of it stay easy to read.
void faded_ornament(cairo_t* cr) {
  cairo_push_group(cr);
  draw_bauble(cr, 370, 476, 58, hex(0xD0202A), 400);
  draw_gift_bow(cr, 370, 408, 40, hex(0xE0A830));
  const double stars[][3] = {{300, 548, 8}, {334, 536, 10}, {410, 540, 9}, {436, 528, 7},
                             {318, 512, 6}};
  for (const auto& star : stars) {
    star_path(cr, star[0], star[1], star[2], star[2] * 0.42);
    set_source(cr, hex(0xE2AA2E));
    cairo_fill(cr);
  }
  draw_holly(cr, 312, 424, 0.8, -0.4, 7);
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
