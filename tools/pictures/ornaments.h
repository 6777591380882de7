// ornaments.h: the large festive motifs painted onto the backgrounds.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "colour.h"
#include "shapes.h"

namespace frost::pictures {

struct GiftStyle {
  Rgb paper;
  Rgb ribbon;
  Rgb pattern;  // little stars printed on the paper
};

// A gift seen from the front: `body` is the box below its lid; the lid overhangs it and
// the bow rises above it.
void draw_gift(cairo_t* context, Box body, const GiftStyle& style, std::uint32_t seed);

// Two loops and two tails around a knot at (middle, knot_y), `reach` wide on each side.
void draw_gift_bow(cairo_t* context, double middle, double knot_y, double reach, Rgb ribbon);

// A glass bauble hanging from a short thread whose top is at (x, thread_top).
void draw_bauble(cairo_t* context, double centre_x, double centre_y, double radius, Rgb glass,
                 double thread_top);

// A sprig of two or three holly leaves with red berries.
void draw_holly(cairo_t* context, double centre_x, double centre_y, double scale, double angle,
                std::uint32_t seed);

// A swag of fir branches sagging between the two ends.
void draw_fir_swag(cairo_t* context, double from_x, double from_y, double to_x, double to_y,
                   double sag, double thickness, std::uint32_t seed);

// A grey-white snowball, shaded as if lit from the upper left.
void draw_snowball(cairo_t* context, double centre_x, double centre_y, double radius,
                   std::uint32_t seed);

// A gold or white twinkle: a four-pointed glint with a soft halo.
void draw_twinkle(cairo_t* context, double x, double y, double radius, Rgb colour, double alpha);

}  // namespace frost::pictures
