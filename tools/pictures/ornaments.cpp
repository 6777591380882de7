// ornaments.cpp: gifts, baubles, holly, fir swags, snowballs and twinkles.
#include "ornaments.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <numbers>

#include "canvas.h"
#include "random_stream.h"

namespace frost::pictures {
namespace {

constexpr double pi = std::numbers::pi;

void add_stop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r / 255, c.g / 255, c.b / 255, alpha);
}

// Fills the current path with a left-to-right shading of `base`, lighter on the left.
void fill_shaded(cairo_t* context, Box across, Rgb base, double light, double dark) {
  cairo_pattern_t* shade = cairo_pattern_create_linear(across.x, 0, across.right(), 0);
  add_stop(shade, 0, mix(base, hex(0xFFFFFF), light));
  add_stop(shade, 0.35, base);
  add_stop(shade, 1, scaled(base, 1 - dark));
  cairo_set_source(context, shade);
  cairo_fill_preserve(context);
  cairo_pattern_destroy(shade);
}

// A metallic band: dark edges, bright middle.
void fill_metal_band(cairo_t* context, double from, double to, bool vertical, Rgb base) {
  cairo_pattern_t* band = vertical ? cairo_pattern_create_linear(from, 0, to, 0)
                                   : cairo_pattern_create_linear(0, from, 0, to);
  add_stop(band, 0, scaled(base, 0.62));
  add_stop(band, 0.45, mix(base, hex(0xFFFBE0), 0.55));
  add_stop(band, 0.6, base);
  add_stop(band, 1, scaled(base, 0.55));
  cairo_set_source(context, band);
  cairo_fill(context);
  cairo_pattern_destroy(band);
}

void bow_loop(cairo_t* context, double knot_x, double knot_y, double reach, double lift,
              double side) {
  cairo_move_to(context, knot_x, knot_y);
  cairo_curve_to(context, knot_x + side * reach * 0.2, knot_y - lift * 1.25,
                 knot_x + side * reach * 1.15, knot_y - lift * 1.1, knot_x + side * reach,
                 knot_y - lift * 0.25);
  cairo_curve_to(context, knot_x + side * reach * 0.9, knot_y + lift * 0.15,
                 knot_x + side * reach * 0.4, knot_y + lift * 0.1, knot_x, knot_y);
  cairo_close_path(context);
}

void holly_leaf(cairo_t* context, double length, double width) {
  // Along the x axis from the stem at 0 to the tip at `length`: spike tips on both sides
  // joined by scallops curving in towards the midrib.
  const double tips[] = {0.14, 0.38, 0.62, 0.84};
  auto point = [&](double t, double side) {
    return std::pair{length * t, side * width * std::sin(pi * std::min(t, 0.98)) * 1.1};
  };
  auto scallop_to = [&](std::pair<double, double> from, std::pair<double, double> to) {
    const double middle_x = (from.first + to.first) / 2;
    const double middle_y = (from.second + to.second) / 2 * 0.45;
    cairo_curve_to(context, middle_x, middle_y, middle_x, middle_y, to.first, to.second);
  };
  cairo_move_to(context, 0, 0);
  std::pair<double, double> at{0, 0};
  for (double t : tips) {
    const auto next = point(t, -1);
    scallop_to(at, next);
    at = next;
  }
  scallop_to(at, {length, 0});
  at = {length, 0};
  for (int i = 3; i >= 0; --i) {
    const auto next = point(tips[i], 1);
    scallop_to(at, next);
    at = next;
  }
  scallop_to(at, {0, 0});
  cairo_close_path(context);
}

}  // namespace

void draw_gift(cairo_t* context, Box body, const GiftStyle& style, std::uint32_t seed) {
  RandomStream random(seed);
  cairo_save(context);
  const double lid_height = body.height * 0.2;
  const Box lid{body.x - body.width * 0.04, body.y - lid_height * 0.75, body.width * 1.08,
                lid_height};
  const double ribbon_half = body.width * 0.065;
  const double middle = body.centre_x();

  // Shadow on the ground.
  cairo_save(context);
  cairo_translate(context, body.centre_x() + body.width * 0.06, body.bottom());
  cairo_scale(context, body.width * 0.62, body.height * 0.07);
  cairo_arc(context, 0, 0, 1, 0, 2 * pi);
  cairo_restore(context);
  set_source(context, hex(0x3A1A08), 0.35);
  cairo_fill(context);

  // Box and lid, each with its printed stars and a dark edge that keeps it readable on a
  // busy ground.
  for (const Box& part : {body, lid}) {
    cairo_rectangle(context, part.x, part.y, part.width, part.height);
    fill_shaded(context, part, style.paper, 0.18, 0.38);
    cairo_set_line_width(context, 2);
    set_source(context, scaled(style.paper, 0.45), 0.8);
    cairo_stroke_preserve(context);
    cairo_save(context);
    cairo_clip(context);
    const int stars = static_cast<int>(part.width * part.height / 900);
    for (int i = 0; i < stars; ++i) {
      star_path(context, part.x + random.unit() * part.width, part.y + random.unit() * part.height,
                random.between(3, 6), 2, 5, random.between(-0.5, 0.5));
      set_source(context, style.pattern, 0.55);
      cairo_fill(context);
    }
    cairo_restore(context);
    cairo_new_path(context);
  }
  // The lid's shadow on the box.
  cairo_pattern_t* under_lid = cairo_pattern_create_linear(0, lid.bottom(), 0, lid.bottom() + 14);
  add_stop(under_lid, 0, hex(0x200000), 0.45);
  add_stop(under_lid, 1, hex(0x200000), 0);
  cairo_rectangle(context, body.x, lid.bottom(), body.width, 14);
  cairo_set_source(context, under_lid);
  cairo_fill(context);
  cairo_pattern_destroy(under_lid);

  // Ribbons: one down the middle over lid and box, one around the box.
  cairo_rectangle(context, middle - ribbon_half, lid.y, ribbon_half * 2, body.bottom() - lid.y);
  fill_metal_band(context, middle - ribbon_half, middle + ribbon_half, true, style.ribbon);
  const double band_y = body.y + body.height * 0.52;
  cairo_rectangle(context, body.x, band_y - ribbon_half, body.width, ribbon_half * 2);
  fill_metal_band(context, band_y - ribbon_half, band_y + ribbon_half, false, style.ribbon);
  cairo_rectangle(context, middle - ribbon_half, band_y - ribbon_half, ribbon_half * 2,
                  ribbon_half * 2);
  set_source(context, mix(style.ribbon, hex(0xFFFFFF), 0.25));
  cairo_fill(context);

  // The bow: two loops and two tails around a knot on top of the lid.
  const double knot_y = lid.y + 2;
  const double reach = body.width * 0.36;
  const double lift = body.height * 0.3;
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(context, middle, knot_y);
    cairo_curve_to(context, middle + side * reach * 0.3, knot_y + lift * 0.3,
                   middle + side * reach * 0.45, knot_y + lift * 0.45,
                   middle + side * reach * 0.62, knot_y + lift * 0.62);
    cairo_line_to(context, middle + side * reach * 0.46, knot_y + lift * 0.58);
    cairo_line_to(context, middle + side * reach * 0.42, knot_y + lift * 0.7);
    cairo_curve_to(context, middle + side * reach * 0.3, knot_y + lift * 0.45,
                   middle + side * reach * 0.12, knot_y + lift * 0.25, middle, knot_y + 6);
    cairo_close_path(context);
    set_source(context, scaled(style.ribbon, 0.82));
    cairo_fill_preserve(context);
    set_source(context, scaled(style.ribbon, 0.45));
    cairo_set_line_width(context, 1.5);
    cairo_stroke(context);
  }
  for (double side : {-1.0, 1.0}) {
    bow_loop(context, middle, knot_y, reach, lift, side);
    cairo_pattern_t* loop = cairo_pattern_create_radial(middle + side * reach * 0.55,
                                                        knot_y - lift * 0.75, 2, middle,
                                                        knot_y - lift * 0.4, reach);
    add_stop(loop, 0, mix(style.ribbon, hex(0xFFF6C0), 0.45));
    add_stop(loop, 0.45, style.ribbon);
    add_stop(loop, 1, scaled(style.ribbon, 0.55));
    cairo_set_source(context, loop);
    cairo_fill_preserve(context);
    cairo_pattern_destroy(loop);
    set_source(context, scaled(style.ribbon, 0.45));
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    // The fold inside each loop.
    cairo_move_to(context, middle + side * reach * 0.15, knot_y - lift * 0.15);
    cairo_curve_to(context, middle + side * reach * 0.45, knot_y - lift * 0.75,
                   middle + side * reach * 0.8, knot_y - lift * 0.7, middle + side * reach * 0.88,
                   knot_y - lift * 0.35);
    set_source(context, scaled(style.ribbon, 0.55), 0.7);
    cairo_set_line_width(context, 2.5);
    cairo_stroke(context);
  }
  cairo_save(context);
  cairo_translate(context, middle, knot_y - lift * 0.08);
  cairo_scale(context, ribbon_half * 1.3, lift * 0.22);
  cairo_arc(context, 0, 0, 1, 0, 2 * pi);
  cairo_restore(context);
  cairo_pattern_t* knot = cairo_pattern_create_radial(middle - 4, knot_y - lift * 0.2, 1, middle,
                                                      knot_y, ribbon_half * 1.6);
  add_stop(knot, 0, mix(style.ribbon, hex(0xFFF6C0), 0.5));
  add_stop(knot, 1, scaled(style.ribbon, 0.7));
  cairo_set_source(context, knot);
  cairo_fill_preserve(context);
  cairo_pattern_destroy(knot);
  set_source(context, scaled(style.ribbon, 0.45));
  cairo_set_line_width(context, 2);
  cairo_stroke(context);
  cairo_restore(context);
}

void draw_bauble(cairo_t* context, double centre_x, double centre_y, double radius, Rgb glass,
                 double thread_top) {
  cairo_save(context);
  const double cap_top = centre_y - radius * 1.12;
  cairo_move_to(context, centre_x, thread_top);
  cairo_line_to(context, centre_x, cap_top);
  set_source(context, hex(0xB08A3A));
  cairo_set_line_width(context, 1.4);
  cairo_stroke(context);

  cairo_arc(context, centre_x + radius * 0.08, centre_y + radius * 0.1, radius, 0, 2 * pi);
  set_source(context, hex(0x2A0A00), 0.25);
  cairo_fill(context);

  cairo_arc(context, centre_x, centre_y, radius, 0, 2 * pi);
  cairo_pattern_t* sphere = cairo_pattern_create_radial(
      centre_x - radius * 0.35, centre_y - radius * 0.4, radius * 0.05, centre_x, centre_y, radius);
  add_stop(sphere, 0, mix(glass, hex(0xFFFFFF), 0.75));
  add_stop(sphere, 0.35, glass);
  add_stop(sphere, 1, scaled(glass, 0.45));
  cairo_set_source(context, sphere);
  cairo_fill(context);
  cairo_pattern_destroy(sphere);

  // Window reflection and a gold band of glitter.
  cairo_save(context);
  cairo_translate(context, centre_x - radius * 0.38, centre_y - radius * 0.42);
  cairo_rotate(context, -0.7);
  cairo_scale(context, radius * 0.28, radius * 0.14);
  cairo_arc(context, 0, 0, 1, 0, 2 * pi);
  cairo_restore(context);
  set_source(context, hex(0xFFFFFF), 0.7);
  cairo_fill(context);
  cairo_save(context);
  cairo_arc(context, centre_x, centre_y, radius, 0, 2 * pi);
  cairo_clip(context);
  cairo_translate(context, centre_x, centre_y + radius * 0.05);
  cairo_scale(context, radius, radius * 0.3);
  cairo_arc(context, 0, 0, 1, 0.15 * pi, 0.85 * pi);
  cairo_restore(context);
  set_source(context, hex(0xF2C94A), 0.85);
  cairo_set_line_width(context, radius * 0.12);
  cairo_stroke(context);

  const double cap_width = radius * 0.5;
  cairo_rectangle(context, centre_x - cap_width / 2, cap_top, cap_width, radius * 0.26);
  cairo_pattern_t* cap = cairo_pattern_create_linear(centre_x - cap_width / 2, 0,
                                                     centre_x + cap_width / 2, 0);
  add_stop(cap, 0, hex(0x7C7C84));
  add_stop(cap, 0.4, hex(0xF0F0F4));
  add_stop(cap, 1, hex(0x6C6C74));
  cairo_set_source(context, cap);
  cairo_fill(context);
  cairo_pattern_destroy(cap);
  cairo_restore(context);
}

void draw_holly(cairo_t* context, double centre_x, double centre_y, double scale, double angle,
                std::uint32_t seed) {
  RandomStream random(seed);
  cairo_save(context);
  cairo_translate(context, centre_x, centre_y);
  cairo_rotate(context, angle);
  cairo_scale(context, scale, scale);
  const double leaf_angles[] = {-2.5, -0.55, 1.35};
  for (double leaf_angle : leaf_angles) {
    cairo_save(context);
    cairo_rotate(context, leaf_angle + random.between(-0.15, 0.15));
    holly_leaf(context, 46, 13);
    cairo_pattern_t* green = cairo_pattern_create_linear(0, -13, 0, 13);
    add_stop(green, 0, hex(0x3F9A45));
    add_stop(green, 0.5, hex(0x1F6E2E));
    add_stop(green, 1, hex(0x0F4A1E));
    cairo_set_source(context, green);
    cairo_fill_preserve(context);
    cairo_pattern_destroy(green);
    set_source(context, hex(0x0A3314));
    cairo_set_line_width(context, 1.5);
    cairo_stroke(context);
    cairo_move_to(context, 2, 0);
    cairo_line_to(context, 40, 0);
    set_source(context, hex(0x8CCB7A), 0.8);
    cairo_set_line_width(context, 1.2);
    cairo_stroke(context);
    cairo_restore(context);
  }
  const double berries[][2] = {{-6, -4}, {5, -6}, {0, 5}};
  for (const auto& berry : berries) {
    cairo_arc(context, berry[0], berry[1], 7, 0, 2 * pi);
    cairo_pattern_t* red =
        cairo_pattern_create_radial(berry[0] - 2.5, berry[1] - 2.5, 0.5, berry[0], berry[1], 7);
    add_stop(red, 0, hex(0xFF9A8A));
    add_stop(red, 0.35, hex(0xE0141C));
    add_stop(red, 1, hex(0x7A0008));
    cairo_set_source(context, red);
    cairo_fill(context);
    cairo_pattern_destroy(red);
  }
  cairo_restore(context);
}

void draw_fir_swag(cairo_t* context, double from_x, double from_y, double to_x, double to_y,
                   double sag, double thickness, std::uint32_t seed) {
  RandomStream random(seed);
  cairo_save(context);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  const Rgb greens[] = {hex(0x0C3518), hex(0x154D26), hex(0x1E6631), hex(0x2A7E3C), hex(0x43984C)};
  const double length = std::hypot(to_x - from_x, to_y - from_y);
  const int sprigs_per_layer = static_cast<int>(length / 5);
  // Darkest sprigs first and widest, so the bundle looks lit from above.
  for (int layer = 0; layer < 5; ++layer) {
    const Rgb green = greens[layer];
    const double reach = thickness * (0.62 - layer * 0.07);
    for (int i = 0; i < sprigs_per_layer; ++i) {
      const double t = (i + random.unit()) / sprigs_per_layer;
      const double x = from_x + (to_x - from_x) * t;
      const double y = from_y + (to_y - from_y) * t + sag * 4 * t * (1 - t) +
                       random.between(-thickness * 0.12, thickness * 0.12) - layer * 1.2;
      const double twig_angle = random.between(0, 2 * pi);
      const double twig = reach * random.between(0.6, 1.0);
      const double dx = std::cos(twig_angle);
      const double dy = std::sin(twig_angle) * 0.75;
      cairo_move_to(context, x, y);
      cairo_line_to(context, x + dx * twig, y + dy * twig);
      set_source(context, scaled(green, 0.8));
      cairo_set_line_width(context, 1.4);
      cairo_stroke(context);
      // Needles in pairs along the twig, shorter towards its tip.
      for (double along = 0.2; along <= 1.0; along += 0.2) {
        const double base_x = x + dx * twig * along;
        const double base_y = y + dy * twig * along;
        const double needle = thickness * 0.22 * (1.15 - along * 0.5);
        for (double side : {-1.0, 1.0}) {
          const double needle_angle = twig_angle + side * 0.85;
          cairo_move_to(context, base_x, base_y);
          cairo_line_to(context, base_x + std::cos(needle_angle) * needle,
                        base_y + std::sin(needle_angle) * needle * 0.8);
        }
      }
      set_source(context, green);
      cairo_set_line_width(context, 1.5);
      cairo_stroke(context);
    }
  }
  cairo_restore(context);
}

void draw_snowball(cairo_t* context, double centre_x, double centre_y, double radius,
                   std::uint32_t seed) {
  RandomStream random(seed);
  cairo_save(context);
  cairo_arc(context, centre_x + radius * 0.1, centre_y + radius * 0.12, radius, 0, 2 * pi);
  set_source(context, hex(0x3A2410), 0.3);
  cairo_fill(context);
  cairo_arc(context, centre_x, centre_y, radius, 0, 2 * pi);
  cairo_pattern_t* snow = cairo_pattern_create_radial(centre_x - radius * 0.35,
                                                      centre_y - radius * 0.4, radius * 0.1,
                                                      centre_x, centre_y, radius * 1.05);
  add_stop(snow, 0, hex(0xFBFCFE));
  add_stop(snow, 0.5, hex(0xE2E6EC));
  add_stop(snow, 1, hex(0x8E96A4));
  cairo_set_source(context, snow);
  cairo_fill_preserve(context);
  cairo_pattern_destroy(snow);
  cairo_save(context);
  cairo_clip(context);
  // Packed-snow lumps.
  const int lumps = static_cast<int>(radius * 1.4);
  for (int i = 0; i < lumps; ++i) {
    const double angle = random.between(0, 2 * pi);
    const double distance = std::sqrt(random.unit()) * radius;
    cairo_arc(context, centre_x + std::cos(angle) * distance,
              centre_y + std::sin(angle) * distance, random.between(0.6, radius * 0.09), 0,
              2 * pi);
    set_source(context, random.unit() < 0.5 ? hex(0xA8B0BC) : hex(0xFFFFFF), 0.35);
    cairo_fill(context);
  }
  cairo_restore(context);
  set_source(context, hex(0x6E7684), 0.8);
  cairo_set_line_width(context, std::max(1.0, radius * 0.05));
  cairo_stroke(context);
  cairo_restore(context);
}

void draw_twinkle(cairo_t* context, double x, double y, double radius, Rgb colour, double alpha) {
  cairo_save(context);
  cairo_pattern_t* halo = cairo_pattern_create_radial(x, y, 0, x, y, radius * 0.6);
  add_stop(halo, 0, colour, alpha * 0.8);
  add_stop(halo, 1, colour, 0);
  cairo_set_source(context, halo);
  cairo_arc(context, x, y, radius * 0.6, 0, 2 * pi);
  cairo_fill(context);
  cairo_pattern_destroy(halo);
  star_path(context, x, y, radius, radius * 0.16, 4, 0);
  set_source(context, colour, alpha);
  cairo_fill(context);
  cairo_restore(context);
}

}  // namespace frost::pictures
