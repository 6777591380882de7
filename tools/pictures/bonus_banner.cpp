// bonus_banner.cpp: the "Bonus Snowballs" banner laid over the next-piece box.
#include <algorithm>
#include <cmath>

#include "frost_texture.h"
#include "lettering.h"
#include "ornaments.h"
#include "panel_pictures.h"
#include "tone.h"

namespace frost::pictures {
namespace {

// Builds the banner in layers: frosted ground, striped panel, then lettering, snowballs and
// twinkles. The first two are painted before the Cairo context exists and the tone shift comes
// after it is gone, because direct pixel access must not overlap with a live context.
constexpr int width = 300;
constexpr int height = 217;
constexpr Rgb average = hex(0xF07663);
constexpr Box striped_box{14, 48, 272, 158};

void paint_stripes(Canvas& picture) {
  for (int y = static_cast<int>(striped_box.y); y < striped_box.bottom(); ++y)
    for (int x = static_cast<int>(striped_box.x); x < striped_box.right(); ++x) {
      // Diagonal candy stripes, lit towards the top.
      const double along = std::fmod(x + y * 0.8, 28.0);
      // The pattern repeats every 28 pixels, half light and half dark. At x = 20, y = 60 the sum
      // 68 leaves 12, a light stripe; ten pixels further right it leaves 22, a dark one.
      Rgb c = along < 14 ? hex(0xFF6450) : hex(0xF04A3C);
      c = shifted(c, (striped_box.centre_y() - y) * 0.12);
      // Distance to the nearest side, 0 on the outermost pixel; the - 1 makes the right and bottom
      // borders as wide as the others.
      const int from_edge = std::min({x - static_cast<int>(striped_box.x),
                                      y - static_cast<int>(striped_box.y),
                                      static_cast<int>(striped_box.right()) - 1 - x,
                                      static_cast<int>(striped_box.bottom()) - 1 - y});
      if (from_edge == 0) c = hex(0x7A1008);
      else if (from_edge == 1) c = hex(0xF2C050);
      else if (from_edge == 2) c = scaled(c, 0.8);
      picture.set_colour(x, y, c);
    }
}

}  // namespace

Canvas draw_bonus_banner() {
  Canvas picture(width, height);
  paint_frost(picture, {0, 0, width, height},
              {hex(0xFF9A70), hex(0xFA8E62), hex(0xF28A52), hex(0xEC8448), 0.9, 1.2}, 500);
  paint_stripes(picture);
  {
    // The inner block exists to release this context before the tone shift.
    CairoContext context = picture.draw();
    cairo_t* cr = context.get();
    draw_lettering(cr, "Bonus Snowballs", heading_font(29), red_ink(), width / 2.0, 36,
                   Align::centre, 501);
    draw_snowball(cr, 84, 136, 30, 502);
    draw_snowball(cr, 152, 112, 27, 503);
    draw_snowball(cr, 218, 142, 31, 504);
    draw_twinkle(cr, 120, 80, 8, hex(0xFFFFFF), 0.8);
    draw_twinkle(cr, 250, 92, 6, hex(0xFFE38A), 0.8);
    draw_twinkle(cr, 44, 186, 6, hex(0xFFFFFF), 0.7);
  }
  apply_tone_shift(picture, tone_shift_towards(picture, average));
  return picture;
}

}  // namespace frost::pictures
