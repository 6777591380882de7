// highscore_background.cpp: the high-score panel: dark-red frame, torn black field, heading.
#include <algorithm>
#include <cmath>

#include "key_caps.h"
#include "lettering.h"
#include "noise.h"
#include "ornaments.h"
#include "panel_pictures.h"
#include "panel_textures.h"

namespace frost::pictures {
namespace {

constexpr int width = 440;
constexpr int height = 560;
constexpr int frame_width = 12;

// The black field the rank list, the name box and the OK button sit on. Its torn edge
// bites into this box, leaving 28 % of the picture black; the OK button ends 13 pixels
// above the bottom, so the tear bites least there.
constexpr int field_left = 81;
constexpr int field_top = 71;
constexpr int field_right = 372;
constexpr int field_bottom = 350;
constexpr std::uint32_t tear_seed = 660;

struct TornSide {
  double mean_bite;
  double deepest_bite;
};
// Left, right, top, bottom.
constexpr TornSide torn_sides[] = {{12, 24}, {12, 24}, {14, 26}, {6, 12}};

// Linear rather than smooth interpolation: paper tears in straight little runs.
double jagged_noise(double s, std::uint32_t seed) {
  const double f = std::floor(s);
  const auto i = static_cast<std::int64_t>(f);
  const double a = lattice_hash(i, 0, seed);
  const double b = lattice_hash(i + 1, 0, seed);
  return a + (b - a) * (s - f);
}

// How far the tear bites into one side at position `along` on it.
double bite(double along, int side) {
  const TornSide& torn = torn_sides[side];
  const auto seed = tear_seed + static_cast<std::uint32_t>(side) * 17U;
  const double depth = torn.deepest_bite / 22;
  const double wander = (fractal_noise(along / 34.0, side * 5.0, 2, seed) - 0.5) * 12 * depth;
  const double teeth = (jagged_noise(along / 3.5, seed + 1) - 0.5) * 10 * depth;
  return std::clamp(torn.mean_bite + wander + teeth, 1.0, torn.deepest_bite);
}

// Positive outside the torn field: by how many pixels the point lies beyond its edge.
double outside_by(int x, int y) {
  const double beyond_left = field_left + bite(y, 0) - x;
  const double beyond_right = x - (field_right - bite(y, 1));
  const double beyond_top = field_top + bite(x, 2) - y;
  const double beyond_bottom = y - (field_bottom - bite(x, 3));
  return std::max({beyond_left, beyond_right, beyond_top, beyond_bottom});
}

void paint_frame(Canvas& picture) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int from_edge = std::min({x, y, width - 1 - x, height - 1 - y});
      if (from_edge >= frame_width) continue;
      Rgb c = hex(0x7E0C12);
      const bool lit = x < width - 1 - from_edge && y < height - 1 - from_edge &&
                       (x == from_edge || y == from_edge);
      if (from_edge < 3) c = lit ? hex(0xB8262C) : hex(0x4A0408);
      if (from_edge >= frame_width - 3) c = lit ? hex(0x4A0408) : hex(0xA01A20);
      if (from_edge == frame_width - 5) c = hex(0xD8A440);
      c = shifted(c, (fractal_noise(x / 5.0, y / 5.0, 2, 661) - 0.5) * 16);
      picture.set_colour(x, y, c);
    }
}

void paint_torn_field(Canvas& picture) {
  const Rgb glow = hex(0xE0200C);
  for (int y = field_top - 20; y <= field_bottom + 20; ++y)
    for (int x = field_left - 20; x <= field_right + 20; ++x) {
      const double outside = outside_by(x, y);
      if (outside <= 0) {
        picture.set_pixel(x, y, pure_black);
        continue;
      }
      const Rgb ground = picture.colour(x, y);
      const double strength = std::exp(-outside / 6.0);
      Rgb c = mix(ground, glow, strength * 0.9);
      if (outside < 1.5) c = mix(c, hex(0xFF7A30), 0.6);
      // Nothing outside the field may count as its black.
      if (pack(c) == pure_black) c = hex(0x100000);
      picture.set_colour(x, y, c);
    }
}

}  // namespace

Canvas draw_highscore_background() {
  Canvas picture(width, height);
  paint_bands(picture, {0, 0, width, height}, hex(0xFFF4E4), hex(0xF2D8B8), 20, 662);
  paint_frame(picture);
  paint_torn_field(picture);
  CairoContext context = picture.draw();
  cairo_t* cr = context.get();
  draw_lettering(cr, "Highscore", heading_font(56), red_ink(), width / 2.0, 420, Align::centre,
                 663);
  draw_holly(cr, 62, 470, 0.7, 0.3, 664);
  draw_holly(cr, 378, 470, 0.7, -0.3, 665);
  for (int i = 0; i < 5; ++i)
    draw_twinkle(cr, 110 + i * 55, 458 + (i % 2) * 10, 6, i % 2 ? hex(0xFFFFFF) : hex(0xF0C040),
                 0.9);
  const Font exit_font = caption_font(20);
  const double key_width = 62;
  const double group = key_width + 10 + text_advance(cr, exit_font, "= Exit");
  const double left = (width - group) / 2;
  draw_key_cap(cr, {left, 500, key_width, 26}, KeyLabel::enter);
  draw_plain_text(cr, "= Exit", exit_font, hex(0x8A0A10), left + key_width + 10, 520, Align::left);
  return picture;
}

}  // namespace frost::pictures
