// frost_texture.cpp: gradient, glass relief, sparkles and ice ferns.
#include "frost_texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "noise.h"
#include "random_stream.h"

namespace frost::pictures {
namespace {

// Paints frosted glass in two separate passes. paint_frost works on pixels: it first fills a
// height map from noise, then gives each pixel a gradient colour by its distance from the centre
// and adds relief, pale patches and sparkles. paint_frost_feathers draws through Cairo instead,
// clipping to the area and letting grow_fern branch recursively from the sides. The gradient here
// passes its four stops at t = 0, 0.45, 0.75 and 1.
Rgb gradient_at(const FrostStyle& style, double t) {
  if (t < 0.45) return mix(style.centre, style.middle, t / 0.45);
  if (t < 0.75) return mix(style.middle, style.edge, (t - 0.45) / 0.30);
  return mix(style.edge, style.corner, std::min(1.0, (t - 0.75) / 0.25));
}

// An ice fern: a gently curving stem with paired side shoots, each of which carries its
// own smaller shoots, all shrinking towards the tips.
void grow_fern(cairo_t* context, RandomStream& random, double x, double y, double angle,
               double length, double width, int depth) {
  // Segments are about five units long, but a stem has at least three: length 30 gives six of 5,
  // length 8 gives three of about 2.7.
  const int steps = std::max(3, static_cast<int>(length / 5));
  const double step = length / steps;
  // Drawn once per stem, so the whole stem curves the same way.
  const double bend = random.between(-0.04, 0.04);
  cairo_set_line_width(context, width);
  cairo_move_to(context, x, y);
  struct Shoot {
    double x, y, angle, length;
  };
  // Shoots wait here until the stem is stroked, because the recursive calls use the same context
  // and would otherwise break into its unfinished path and line width.
  std::vector<Shoot> shoots;
  for (int i = 0; i < steps; ++i) {
    angle += bend;
    x += std::cos(angle) * step;
    y += std::sin(angle) * step;
    cairo_line_to(context, x, y);
    // A pair sprouts at every third step but not at the tip. With length 30 and six steps only i =
    // 2 qualifies; remaining is 0.67, so each shoot is 30 * 0.4 * 0.67 = 8 long. Depth 0 draws a
    // bare stem and ends the recursion.
    if (depth > 0 && i % 3 == 2 && i + 1 < steps) {
      const double remaining = 1.0 - static_cast<double>(i) / steps;
      for (double side : {-1.0, 1.0})
        shoots.push_back({x, y, angle + side * 0.75, length * 0.4 * remaining});
    }
  }
  cairo_stroke(context);
  for (const Shoot& shoot : shoots)
    grow_fern(context, random, shoot.x, shoot.y, shoot.angle, shoot.length, width * 0.7,
              depth - 1);
}

}  // namespace

void paint_frost(Canvas& canvas, Box area, const FrostStyle& style, std::uint32_t seed) {
  const int x0 = static_cast<int>(area.x);
  const int y0 = static_cast<int>(area.y);
  const int width = static_cast<int>(area.width);
  const int height = static_cast<int>(area.height);
  // Relief height with a one-pixel border so the emboss needs no edge cases.
  const int relief_width = width + 2;
  std::vector<float> relief(static_cast<std::size_t>(relief_width) * (height + 2));
  for (int y = -1; y <= height; ++y)
    for (int x = -1; x <= width; ++x) {
      // Noise is sampled at canvas coordinates, not relative to the area, so the pattern stays
      // fixed to the canvas when the area moves.
      const double gx = x0 + x;
      const double gy = y0 + y;
      relief[static_cast<std::size_t>(y + 1) * relief_width + (x + 1)] =
          static_cast<float>(fractal_noise(gx / 24.0, gy / 24.0, 3, seed + 1) * 0.85 +
                             fractal_noise(gx / 4.0, gy / 4.0, 1, seed + 2) * 0.15);
    }
  auto height_at = [&](int x, int y) {
    return static_cast<double>(relief[static_cast<std::size_t>(y + 1) * relief_width + (x + 1)]);
  };

  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double gx = x0 + x;
      const double gy = y0 + y;
      const double u = (x + 0.5 - width / 2.0) / (width / 2.0);
      const double v = (y + 0.5 - height / 2.0) / (height / 2.0);
      const double cloud = fractal_noise(gx / 170.0, gy / 170.0, 3, seed + 3);
      // Before the cloud term, t is about 0.71 at the middle of a side and close to 1 in a corner.
      // The cloud makes the gradient's rings uneven, and the clamp keeps t within the stops.
      const double t = std::clamp(std::sqrt(u * u + v * v) / std::numbers::sqrt2 +
                                      (cloud - 0.5) * 0.3,
                                  0.0, 1.0);
      Rgb c = gradient_at(style, t);
      const double h = height_at(x, y);
      // Positive where the relief falls towards the lower right, which lightens the pixel; a drop
      // of 0.1 adds 7 levels at relief 1.
      const double slope = height_at(x - 1, y - 1) - height_at(x + 1, y + 1);
      c = scaled(c, 1.0 + (h - 0.5) * 0.10 * style.relief);
      c = shifted(c, slope * 70.0 * style.relief);
      // Patches where the glass is more thickly frosted.
      const double bloom = fractal_noise(gx / 60.0, gy / 60.0, 2, seed + 4);
      // The mix starts at zero on the threshold, so patches have soft edges: 0.68 gives 0.12, and
      // 0.22 is the ceiling.
      if (bloom > 0.58) c = mix(c, hex(0xFFF9EE), std::min(0.22, (bloom - 0.58) * 1.2));
      if (lattice_hash(static_cast<std::int64_t>(gx), static_cast<std::int64_t>(gy), seed + 5) <
          0.0016 * style.sparkle)
        c = mix(c, hex(0xFFFDF6), 0.75);
      canvas.set_colour(x0 + x, y0 + y, c);
    }
}

void paint_frost_feathers(Canvas& canvas, Box area, int count, double opacity,
                          std::uint32_t seed) {
  RandomStream random(seed);
  CairoContext context = canvas.draw();
  cairo_t* cr = context.get();
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_source(cr, hex(0xFFFFFF), opacity);
  const double pi = std::numbers::pi;
  for (int i = 0; i < count; ++i) {
    // Ferns start on the frame and grow inwards, most of them near the corners.
    const int side = random.below(4);
    double along = random.unit();
    // Pushes positions towards both ends of the side: 0.25 becomes 0.125, 0.75 becomes 0.875, and
    // 0.5 stays put.
    along = along < 0.5 ? along * along * 2 : 1 - (1 - along) * (1 - along) * 2;
    double x = 0, y = 0, angle = 0;
    switch (side) {
      case 0: x = area.x + along * area.width; y = area.y; angle = pi / 2; break;
      case 1: x = area.right(); y = area.y + along * area.height; angle = pi; break;
      case 2: x = area.x + along * area.width; y = area.bottom(); angle = -pi / 2; break;
      default: x = area.x; y = area.y + along * area.height; angle = 0; break;
    }
    // The spread is less than a quarter turn, so a fern still sets out inwards.
    angle += random.between(-0.7, 0.7);
    const double reach = std::min(area.width, area.height);
    grow_fern(cr, random, x, y, angle, reach * random.between(0.08, 0.2),
              random.between(0.9, 1.4), 2);
  }
}

}  // namespace frost::pictures
