// shapes.cpp: the shared paths.
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frost::pictures {

// Adds closed outlines to the caller's cairo context without filling or stroking them, so the
// caller picks colour and paint. Angles and corners follow cairo's axes, where y grows downward.
void star_path(cairo_t* context, double centre_x, double centre_y, double outer_radius,
               double inner_radius, int points, double rotation) {
  const int corners = points * 2;
  for (int i = 0; i < corners; ++i) {
    const double radius = i % 2 == 0 ? outer_radius : inner_radius;
    // Five points give ten corners 36 degrees apart, starting at -90 degrees, which is up; even
    // corners are tips, odd ones the notches between.
    const double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double x = centre_x + radius * std::cos(angle);
    const double y = centre_y + radius * std::sin(angle);
    if (i == 0)
      cairo_move_to(context, x, y);
    else
      cairo_line_to(context, x, y);
  }
  cairo_close_path(context);
}

void rounded_box_path(cairo_t* context, Box box, double radius) {
  // Capped at half the shorter side so that arcs cannot overlap: a 28 by 16 box asked for radius
  // 10 gets 8.
  radius = std::min({radius, box.width / 2, box.height / 2});
  const double pi = std::numbers::pi;
  // Without a new sub-path, cairo would draw a line from an existing current point to the first
  // arc.
  cairo_new_sub_path(context);
  cairo_arc(context, box.right() - radius, box.y + radius, radius, -pi / 2, 0);
  cairo_arc(context, box.right() - radius, box.bottom() - radius, radius, 0, pi / 2);
  cairo_arc(context, box.x + radius, box.bottom() - radius, radius, pi / 2, pi);
  cairo_arc(context, box.x + radius, box.y + radius, radius, pi, 3 * pi / 2);
  cairo_close_path(context);
}

void double_arrow_path(cairo_t* context, double half_length, double shaft_half_width,
                       double head_length, double head_half_width) {
  // The x where head meets shaft; it stays positive only while head_length is below half_length.
  const double neck = half_length - head_length;
  cairo_move_to(context, -half_length, 0);
  cairo_line_to(context, -neck, -head_half_width);
  cairo_line_to(context, -neck, -shaft_half_width);
  cairo_line_to(context, neck, -shaft_half_width);
  cairo_line_to(context, neck, -head_half_width);
  cairo_line_to(context, half_length, 0);
  cairo_line_to(context, neck, head_half_width);
  cairo_line_to(context, neck, shaft_half_width);
  cairo_line_to(context, -neck, shaft_half_width);
  cairo_line_to(context, -neck, head_half_width);
  cairo_close_path(context);
}

}  // namespace frost::pictures
