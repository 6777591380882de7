// ornaments.cpp: baubles, holly, fir swags, snowballs and twinkles.
#include "ornaments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "canvas.h"
#include "random_stream.h"

namespace frost::pictures {
namespace {

constexpr double pi = std::numbers::pi;

// Rgb channels run from 0 to 255 while cairo expects 0 to 1, hence the divisions.
void add_stop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r / 255, c.g / 255, c.b / 255, alpha);
}

// Only builds the closed outline in the current path; the caller fills and strokes it. The outline
// runs from the stem along the negative y side to the tip and returns along the positive side.
void holly_leaf(cairo_t* context, double length, double width) {
  // Along the x axis from the stem at 0 to the tip at `length`: spike tips on both sides
  // joined by scallops curving in towards the midrib.
  const double tips[] = {0.14, 0.38, 0.62, 0.84};
  // The sine makes the leaf widest near its middle. With length 46 and width 13, the tip at t =
  // 0.38 lies at about (17.5, 13.3) on the positive side.
  auto point = [&](double t, double side) {
    return std::pair{length * t, side * width * std::sin(pi * std::min(t, 0.98)) * 1.1};
  };
  // Both control points share one spot, halfway along and at 0.45 of the mean height, which pulls
  // the edge inwards. Between two spikes 13.3 high the control height is about 6, and the curve
  // dips to about 7.8.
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
  // The tips are taken in reverse so that the outline continues from the leaf's end back to the
  // stem as one loop.
  for (int i = 3; i >= 0; --i) {
    const auto next = point(tips[i], 1);
    scallop_to(at, next);
    at = next;
  }
  scallop_to(at, {0, 0});
  cairo_close_path(context);
}

}  // namespace

// Paints from back to front: thread, shadow, sphere, reflection, glitter band, cap. Apart from the
// thread width, sizes are fractions of the radius, so the bauble keeps its proportions at any
// size.
void draw_bauble(cairo_t* context, double centre_x, double centre_y, double radius, Rgb glass,
                 double thread_top) {
  cairo_save(context);
  const double cap_top = centre_y - radius * 1.12;
  cairo_move_to(context, centre_x, thread_top);
  cairo_line_to(context, centre_x, cap_top);
  set_source(context, hex(0xB08A3A));
  cairo_set_line_width(context, 1.4);
  cairo_stroke(context);

  // The shadow is the same disc moved down and right; the sphere painted next leaves only a thin
  // crescent of it showing.
  cairo_arc(context, centre_x + radius * 0.08, centre_y + radius * 0.1, radius, 0, 2 * pi);
  set_source(context, hex(0x2A0A00), 0.25);
  cairo_fill(context);

  cairo_arc(context, centre_x, centre_y, radius, 0, 2 * pi);
  // The small inner circle sits up and left of the centre, which puts the highlight there, while
  // the outer circle matches the sphere's edge so that the darkest stop falls on the rim.
  cairo_pattern_t* sphere = cairo_pattern_create_radial(
      centre_x - radius * 0.35, centre_y - radius * 0.4, radius * 0.05, centre_x, centre_y, radius);
  add_stop(sphere, 0, mix(glass, hex(0xFFFFFF), 0.75));
  add_stop(sphere, 0.35, glass);
  add_stop(sphere, 1, scaled(glass, 0.45));
  cairo_set_source(context, sphere);
  cairo_fill(context);
  // The context holds its own reference to the pattern, so this gives up only the one returned by
  // the create call.
  cairo_pattern_destroy(sphere);

  // Window reflection and a gold band of glitter.
  cairo_save(context);
  cairo_translate(context, centre_x - radius * 0.38, centre_y - radius * 0.42);
  cairo_rotate(context, -0.7);
  cairo_scale(context, radius * 0.28, radius * 0.14);
  cairo_arc(context, 0, 0, 1, 0, 2 * pi);
  // A path is not part of the saved state, so the tilted ellipse survives the restore and is
  // filled below in the caller's coordinates.
  cairo_restore(context);
  set_source(context, hex(0xFFFFFF), 0.7);
  cairo_fill(context);
  cairo_save(context);
  cairo_arc(context, centre_x, centre_y, radius, 0, 2 * pi);
  cairo_clip(context);
  cairo_translate(context, centre_x, centre_y + radius * 0.05);
  cairo_scale(context, radius, radius * 0.3);
  // With y pointing down, these angles trace the lower part of a flattened circle, so the band
  // bulges towards the viewer: its middle lies 0.35 radius below the centre and its ends about
  // 0.19.
  cairo_arc(context, 0, 0, 1, 0.15 * pi, 0.85 * pi);
  cairo_restore(context);
  set_source(context, hex(0xF2C94A), 0.85);
  cairo_set_line_width(context, radius * 0.12);
  // Stroking after the scale has been undone keeps the band equally thick along its whole length;
  // under the squashed scale the pen would be an ellipse.
  cairo_stroke(context);

  const double cap_width = radius * 0.5;
  // The cap overlaps the glass, so it has to come after the sphere. At radius 50 it starts 56
  // above the centre and is 13 high, covering the top 7 of the ball.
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

// Moves the origin to the sprig's centre, then draws three leaves fanned around it and three
// berries on top. The seed affects only the small turn given to each leaf.
void draw_holly(cairo_t* context, double centre_x, double centre_y, double scale, double angle,
                std::uint32_t seed) {
  RandomStream random(seed);
  cairo_save(context);
  cairo_translate(context, centre_x, centre_y);
  cairo_rotate(context, angle);
  // From here on lengths are in the sprig's own units, line widths included: at scale 2 a 46-long
  // leaf comes out 92 long and its 1.5 outline 3 wide.
  cairo_scale(context, scale, scale);
  const double leaf_angles[] = {-2.5, -0.55, 1.35};
  for (double leaf_angle : leaf_angles) {
    cairo_save(context);
    // The turn varies by up to 0.15 radians, about 9 degrees, either way. The save and restore
    // around each leaf stop the turns from adding up.
    cairo_rotate(context, leaf_angle + random.between(-0.15, 0.15));
    holly_leaf(context, 46, 13);
    // The gradient runs across the leaf in its turned coordinates, so the lighter half always lies
    // on the leaf's negative y side, whatever way it points.
    cairo_pattern_t* green = cairo_pattern_create_linear(0, -13, 0, 13);
    add_stop(green, 0, hex(0x3F9A45));
    add_stop(green, 0.5, hex(0x1F6E2E));
    add_stop(green, 1, hex(0x0F4A1E));
    cairo_set_source(context, green);
    // The outline is kept because the stroke below needs it again; that stroke then clears it
    // before the midrib is started.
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
  // The berries hide the place where the leaf stems meet: the last one, at (0, 5) with radius 7,
  // covers the origin itself.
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

// Scatters short twigs with needles along a sagging curve, in five layers from dark to light. Each
// layer is painted over the one before, so the order of the greens matters.
void draw_fir_swag(cairo_t* context, double from_x, double from_y, double to_x, double to_y,
                   double sag, double thickness, std::uint32_t seed) {
  RandomStream random(seed);
  cairo_save(context);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  const Rgb greens[] = {hex(0x0C3518), hex(0x154D26), hex(0x1E6631), hex(0x2A7E3C), hex(0x43984C)};
  const double length = std::hypot(to_x - from_x, to_y - from_y);
  // A span of 300 gives 60 sprigs in each layer. A span under 5 gives none, and the loop that
  // divides by this count then does not run.
  const int sprigs_per_layer = static_cast<int>(length / 5);
  // Darkest sprigs first and widest, so the bundle looks lit from above.
  for (int layer = 0; layer < 5; ++layer) {
    const Rgb green = greens[layer];
    // The twigs' longest reach shrinks from 0.62 of the thickness in the first layer to 0.34 in
    // the last, leaving the dark sprigs visible around the edge.
    const double reach = thickness * (0.62 - layer * 0.07);
    for (int i = 0; i < sprigs_per_layer; ++i) {
      // Each sprig gets its own equal slice of the span and a random place within it, which avoids
      // the bare gaps and clumps of wholly random positions.
      const double t = (i + random.unit()) / sprigs_per_layer;
      const double x = from_x + (to_x - from_x) * t;
      // The factor 4t(1 - t) is 0 at both ends, 0.75 at a quarter and 1 halfway, so `sag` is the
      // drop at the middle. Later layers are lifted by 1.2 each, 4.8 for the last.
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
        // At thickness 40 the needles shrink from about 9.2 for the first pair to 5.7 at the
        // twig's tip.
        const double needle = thickness * 0.22 * (1.15 - along * 0.5);
        for (double side : {-1.0, 1.0}) {
          const double needle_angle = twig_angle + side * 0.85;
          cairo_move_to(context, base_x, base_y);
          cairo_line_to(context, base_x + std::cos(needle_angle) * needle,
                        base_y + std::sin(needle_angle) * needle * 0.8);
        }
      }
      // All needles of the sprig were gathered in one path and are stroked together here, in a
      // brighter green than the twig.
      set_source(context, green);
      cairo_set_line_width(context, 1.5);
      cairo_stroke(context);
    }
  }
  cairo_restore(context);
}

// Paints a shadow, a shaded ball and then random lumps confined to the ball. The seed decides
// where the lumps lie, how large they are and which are light.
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
  // The circle is kept because it becomes the clip below, which stops lumps near the edge from
  // spilling out of the ball.
  cairo_fill_preserve(context);
  cairo_pattern_destroy(snow);
  cairo_save(context);
  cairo_clip(context);
  // Packed-snow lumps.
  const int lumps = static_cast<int>(radius * 1.4);
  // The count grows with the radius: 24 gives 33 lumps.
  for (int i = 0; i < lumps; ++i) {
    const double angle = random.between(0, 2 * pi);
    // The square root spreads the lumps evenly over the disc's area. A draw of 0.25 lands at half
    // the radius, within which a quarter of the area lies; without the root they would crowd the
    // centre.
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
  // Fading to the same colour at zero opacity lets the halo end without a visible ring.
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
