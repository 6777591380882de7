// key_caps.cpp: ivory key caps with a printed label.
#include "key_caps.h"

#include <numbers>

#include "canvas.h"
#include "lettering.h"

namespace frost::pictures {

// Draws one key in layers: an offset shadow, a rounded face with a vertical gradient, a thin
// outline, and then the label. Escape and enter are written as text, while the four directions
// share one arrow path that is rotated into place. Sizes of the label follow the key's box, and
// the surrounding save and restore keep colours, line width and rotation from reaching the caller.
void draw_key_cap(cairo_t* context, Box key, KeyLabel label) {
  cairo_save(context);
  rounded_box_path(context, {key.x + 1, key.y + 1.5, key.width, key.height}, 3);
  set_source(context, hex(0x3A2010), 0.35);
  cairo_fill(context);
  rounded_box_path(context, key, 3);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, key.y, 0, key.bottom());
  cairo_pattern_add_color_stop_rgb(face, 0, 0.99, 0.97, 0.92);
  cairo_pattern_add_color_stop_rgb(face, 1, 0.80, 0.76, 0.68);
  cairo_set_source(context, face);
  // Keeps the path so that the stroke below can outline the same shape.
  cairo_fill_preserve(context);
  cairo_pattern_destroy(face);
  set_source(context, hex(0x4A3420));
  cairo_set_line_width(context, 1);
  cairo_stroke(context);

  const Rgb ink = hex(0x2A1A10);
  if (label == KeyLabel::escape || label == KeyLabel::enter) {
    const char* text = label == KeyLabel::escape ? "Esc" : "Enter";
    const Font font{"DejaVu Sans", key.height * 0.55, CAIRO_FONT_WEIGHT_BOLD};
    draw_plain_text(context, text, font, ink, key.centre_x(), key.centre_y() + key.height * 0.2,
                    Align::centre);
  } else {
    const double pi = std::numbers::pi;
    // Cairo's y axis points down, so a positive angle turns clockwise: pi / 2 takes the
    // right-pointing arrow to down. The last branch is up.
    const double turn = label == KeyLabel::right ? 0
                        : label == KeyLabel::down ? pi / 2
                        : label == KeyLabel::left ? pi
                                                  : -pi / 2;
    const double size = std::min(key.width, key.height) * 0.32;
    // Moving the origin first makes the arrow turn about the key's centre.
    cairo_translate(context, key.centre_x(), key.centre_y());
    cairo_rotate(context, turn);
    cairo_move_to(context, size, 0);
    cairo_line_to(context, 0, -size);
    cairo_line_to(context, 0, -size * 0.4);
    cairo_line_to(context, -size, -size * 0.4);
    cairo_line_to(context, -size, size * 0.4);
    cairo_line_to(context, 0, size * 0.4);
    cairo_line_to(context, 0, size);
    cairo_close_path(context);
    set_source(context, ink);
    cairo_fill(context);
  }
  cairo_restore(context);
}

}  // namespace frost::pictures
