// shapes.h: paths shared by several pictures (stars, rounded boxes, double arrows).
#pragma once

#include <cairo.h>

namespace frost::pictures {

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  double centre_x() const { return x + width / 2; }
  double centre_y() const { return y + height / 2; }
};

// A star of `points` tips; rotation 0 puts a tip straight up.
void star_path(cairo_t* context, double centre_x, double centre_y, double outer_radius,
               double inner_radius, int points = 5, double rotation = 0);

void rounded_box_path(cairo_t* context, Box box, double radius);

// A double-headed arrow along the x axis from -half_length to +half_length, centred on
// the origin; rotate the context for the up-down arrow.
void double_arrow_path(cairo_t* context, double half_length, double shaft_half_width,
                       double head_length, double head_half_width);

}  // namespace frost::pictures
