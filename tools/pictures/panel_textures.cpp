// panel_textures.cpp: bands, wood and speckles.
#include "panel_textures.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "random_stream.h"

namespace frost::pictures {
namespace {

struct PixelBox {
  int x0, y0, x1, y1;  // x1, y1 exclusive
};

// Fractions are cut off, so 10.7 becomes 10. Areas that share an edge get the same pixel edge and,
// with the far side exclusive, neither overlap nor leave a gap.
PixelBox pixels_of(Box area) {
  return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.right()),
          static_cast<int>(area.bottom())};
}

// Two-pixel rim: dark outside, a lighter line inside it.
Rgb rimmed(Rgb c, int x, int y, const PixelBox& box, Rgb rim) {
  // Distance to the nearest side, 0 on the outermost pixels; the extra 1 accounts for the
  // exclusive ends.
  const int from_edge = std::min({x - box.x0, y - box.y0, box.x1 - 1 - x, box.y1 - 1 - y});
  if (from_edge == 0) return rim;
  if (from_edge == 1) return mix(c, hex(0xFFE9B0), 0.45);
  if (from_edge == 2) return scaled(c, 0.85);
  return c;
}

}  // namespace

void paint_bands(Canvas& canvas, Box area, Rgb band_top, Rgb band_bottom, int band_height,
                 std::uint32_t seed) {
  const PixelBox box = pixels_of(area);
  for (int y = box.y0; y < box.y1; ++y) {
    // With a height of 20, rows 0 to 19 run from exactly 0 to 1. The height must be at least 2
    // because of the divisor.
    const double t = static_cast<double>(y % band_height) / (band_height - 1);
    const Rgb row = mix(band_top, band_bottom, t);
    for (int x = box.x0; x < box.x1; ++x) {
      const double grain = fractal_noise(x / 9.0, y / 9.0, 2, seed) - 0.5;
      canvas.set_colour(x, y, shifted(row, grain * 5));
    }
  }
}

void paint_wood(Canvas& canvas, Box area, Rgb light, Rgb dark, int plank_height,
                std::uint32_t seed) {
  const PixelBox box = pixels_of(area);
  for (int y = box.y0; y < box.y1; ++y) {
    const int plank = (y - box.y0) / plank_height;
    const int in_plank = (y - box.y0) % plank_height;
    // Hashing the plank number gives one tint, between 0.94 and 1.06, to a whole plank.
    const double tint = 1.0 + (lattice_hash(plank, 0, seed) - 0.5) * 0.12;
    for (int x = box.x0; x < box.x1; ++x) {
      // Rings bent by low-frequency noise give the long flowing grain of sawn planks.
      const double warp = fractal_noise(x / 70.0, (y + plank * 37) / 9.0, 3, seed + 1) * 9;
      // The plank terms here and in the warp change the pattern at each joint, so the grain does
      // not run on from one plank into the next.
      const double ring = in_plank + warp + plank * 5.3;
      const double stripe = 0.5 + 0.5 * std::sin(ring * 1.9);
      const double fine = fractal_noise(x / 3.0, y / 1.2, 1, seed + 2);
      // The power narrows the dark lines: a stripe of 0.5 weighs only about 0.18.
      Rgb c = scaled(mix(light, dark, std::pow(stripe, 2.5) * 0.8 + fine * 0.2), tint);
      // A plank's first row is the dark joint and its second a lit edge.
      if (in_plank == 0) c = scaled(dark, 0.7);
      if (in_plank == 1) c = mix(c, light, 0.4);
      canvas.set_colour(x, y, rimmed(c, x, y, box, hex(0x5A2A0C)));
    }
  }
}

void paint_speckles(Canvas& canvas, Box area, Rgb base, std::uint32_t seed) {
  const PixelBox box = pixels_of(area);
  RandomStream random(seed);
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      const double cloud = fractal_noise(x / 12.0, y / 12.0, 2, seed) - 0.5;
      Rgb c = shifted(base, cloud * 14);
      const double speck = lattice_hash(x, y, seed + 1);
      // One hash value decides the kind of speck: about 5 percent dark, 3 percent brown, 3 percent
      // pale, the rest untouched.
      if (speck < 0.05) c = scaled(c, 0.72);
      else if (speck < 0.08) c = mix(c, hex(0x8A5A30), 0.45);
      else if (speck > 0.97) c = mix(c, hex(0xFFF8EC), 0.6);
      canvas.set_colour(x, y, rimmed(c, x, y, box, hex(0x7A5030)));
    }
}

}  // namespace frost::pictures
