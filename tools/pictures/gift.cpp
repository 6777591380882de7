// gift.cpp: the large gift with its lid, ribbons and bow.
#include <cmath>
#include <numbers>

#include "canvas.h"
#include "ornaments.h"
#include "random_stream.h"

namespace frost::pictures {
namespace {

// Draws a wrapped gift with Cairo paths from back to front, each layer covering part of the one
// before: ground shadow, box, lid, ribbons, then the bow. draw_gift derives its layout from the
// body box and leaves the bow to draw_gift_bow, which also works on its own. The fill helpers
// colour whatever path is current, so the path must be built before they are called. Both drawing
// functions save and restore the context, which keeps their colours, line widths and clips away
// from the caller.
constexpr double pi = std::numbers::pi;

void add_stop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r / 255, c.g / 255, c.b / 255, alpha);
}

// Fills the current path with a left-to-right shading of `base`, lighter on the left.
void fill_shaded(cairo_t* context, Box across, Rgb base, double light, double dark) {
  // Both y values are 0, so the shade varies only from left to right.
  cairo_pattern_t* shade = cairo_pattern_create_linear(across.x, 0, across.right(), 0);
  add_stop(shade, 0, mix(base, hex(0xFFFFFF), light));
  add_stop(shade, 0.35, base);
  add_stop(shade, 1, scaled(base, 1 - dark));
  cairo_set_source(context, shade);
  // The path is kept because draw_gift goes on to outline it and clip to it.
  cairo_fill_preserve(context);
  // The context holds its own reference to the pattern, so ours can go now.
  cairo_pattern_destroy(shade);
}

// A metallic band: dark edges, bright middle.
void fill_metal_band(cairo_t* context, double from, double to, bool vertical, Rgb base) {
  // The shading runs across the band: for a vertical band `from` and `to` are x positions, for a
  // horizontal one they are y positions.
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

// Only lays down the path; the caller fills and strokes it. `side` is -1 or 1 and mirrors the loop
// about the knot. With reach 100 and lift 66 the right loop swings up and out to a point 100 to
// the right and 16.5 above the knot, then returns underneath.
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

}  // namespace

void draw_gift(cairo_t* context, Box body, const GiftStyle& style, std::uint32_t seed) {
  RandomStream random(seed);
  cairo_save(context);
  const double lid_height = body.height * 0.2;
  // The lid overhangs by 4 % on each side and its lowest quarter overlaps the box. A 100 by 100
  // body at the origin gets a lid from x = -4 to 104 and from y = -15 to 5.
  const Box lid{body.x - body.width * 0.04, body.y - lid_height * 0.75, body.width * 1.08,
                lid_height};
  const double ribbon_half = body.width * 0.065;
  const double middle = body.centre_x();

  // Shadow on the ground.
  cairo_save(context);
  cairo_translate(context, body.centre_x() + body.width * 0.06, body.bottom());
  cairo_scale(context, body.width * 0.62, body.height * 0.07);
  cairo_arc(context, 0, 0, 1, 0, 2 * pi);
  // The path keeps the ellipse made by the scaling, so the transform can be dropped before
  // filling.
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
    // The outline keeps the path alive once more, since the clip below is made from it.
    cairo_stroke_preserve(context);
    cairo_save(context);
    cairo_clip(context);
    // One star per 900 units of area: a 100 by 100 body gets 11, its 108 by 20 lid gets 2. Stars
    // may start near an edge, where the clip cuts them off.
    const int stars = static_cast<int>(part.width * part.height / 900);
    for (int i = 0; i < stars; ++i) {
      star_path(context, part.x + random.unit() * part.width, part.y + random.unit() * part.height,
                random.between(3, 6), 2, 5, random.between(-0.5, 0.5));
      set_source(context, style.pattern, 0.55);
      cairo_fill(context);
    }
    cairo_restore(context);
    // Restoring lifts the clip but does not touch the path, so the next part is given an empty
    // one.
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
  // A flat, lighter square covers the crossing, where the horizontal band would otherwise run
  // straight over the vertical one.
  cairo_rectangle(context, middle - ribbon_half, band_y - ribbon_half, ribbon_half * 2,
                  ribbon_half * 2);
  set_source(context, mix(style.ribbon, hex(0xFFFFFF), 0.25));
  cairo_fill(context);

  // The bow sits on a knot on top of the lid.
  draw_gift_bow(context, middle, lid.y + 2, body.width * 0.36, style.ribbon);
  cairo_restore(context);
}

// The tails come first, then the loops, and the knot last, so that it hides the point where they
// all meet. Sizes follow from `reach`, apart from line widths and a few small offsets.
void draw_gift_bow(cairo_t* context, double middle, double knot_y, double reach, Rgb ribbon) {
  cairo_save(context);
  const double lift = reach * 0.66;
  const double ribbon_half = reach * 0.18;
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(context, middle, knot_y);
    cairo_curve_to(context, middle + side * reach * 0.3, knot_y + lift * 0.3,
                   middle + side * reach * 0.45, knot_y + lift * 0.45,
                   middle + side * reach * 0.62, knot_y + lift * 0.62);
    // This point lies higher than the corners on either side of it, which cuts a notch into the
    // end of the tail.
    cairo_line_to(context, middle + side * reach * 0.46, knot_y + lift * 0.58);
    cairo_line_to(context, middle + side * reach * 0.42, knot_y + lift * 0.7);
    cairo_curve_to(context, middle + side * reach * 0.3, knot_y + lift * 0.45,
                   middle + side * reach * 0.12, knot_y + lift * 0.25, middle, knot_y + 6);
    cairo_close_path(context);
    set_source(context, scaled(ribbon, 0.82));
    cairo_fill_preserve(context);
    set_source(context, scaled(ribbon, 0.45));
    cairo_set_line_width(context, 1.5);
    cairo_stroke(context);
  }
  for (double side : {-1.0, 1.0}) {
    bow_loop(context, middle, knot_y, reach, lift, side);
    // The circles have different centres, so the highlight sits in the upper part of the loop and
    // the colour darkens away from it.
    cairo_pattern_t* loop = cairo_pattern_create_radial(middle + side * reach * 0.55,
                                                        knot_y - lift * 0.75, 2, middle,
                                                        knot_y - lift * 0.4, reach);
    add_stop(loop, 0, mix(ribbon, hex(0xFFF6C0), 0.45));
    add_stop(loop, 0.45, ribbon);
    add_stop(loop, 1, scaled(ribbon, 0.55));
    cairo_set_source(context, loop);
    cairo_fill_preserve(context);
    cairo_pattern_destroy(loop);
    set_source(context, scaled(ribbon, 0.45));
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
    // The fold inside each loop.
    cairo_move_to(context, middle + side * reach * 0.15, knot_y - lift * 0.15);
    cairo_curve_to(context, middle + side * reach * 0.45, knot_y - lift * 0.75,
                   middle + side * reach * 0.8, knot_y - lift * 0.7, middle + side * reach * 0.88,
                   knot_y - lift * 0.35);
    set_source(context, scaled(ribbon, 0.55), 0.7);
    cairo_set_line_width(context, 2.5);
    cairo_stroke(context);
  }
  cairo_save(context);
  cairo_translate(context, middle, knot_y - lift * 0.08);
  cairo_scale(context, ribbon_half * 1.3, lift * 0.22);
  cairo_arc(context, 0, 0, 1, 0, 2 * pi);
  // Restored before the stroke, as the uneven scale would otherwise also stretch the outline's
  // width.
  cairo_restore(context);
  cairo_pattern_t* knot = cairo_pattern_create_radial(middle - 4, knot_y - lift * 0.2, 1, middle,
                                                      knot_y, ribbon_half * 1.6);
  add_stop(knot, 0, mix(ribbon, hex(0xFFF6C0), 0.5));
  add_stop(knot, 1, scaled(ribbon, 0.7));
  cairo_set_source(context, knot);
  cairo_fill_preserve(context);
  cairo_pattern_destroy(knot);
  set_source(context, scaled(ribbon, 0.45));
  cairo_set_line_width(context, 2);
  cairo_stroke(context);
  cairo_restore(context);
}

}  // namespace frost::pictures
