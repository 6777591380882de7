// tile_pixels.h: the helpers both tile families draw with, at the scale of single pixels.
#pragma once

#include <cairo.h>

#include "canvas.h"

namespace frost::pictures {

// Fills whole pixels, crisp whatever the context's antialiasing.
void fill_pixels(cairo_t* context, int x, int y, int width, int height, Rgb colour);

inline void fill_pixel(cairo_t* context, int x, int y, Rgb colour) {
  fill_pixels(context, x, y, 1, 1, colour);
}

}  // namespace frost::pictures
