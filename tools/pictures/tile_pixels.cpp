// tile_pixels.cpp: crisp pixel fills for the tiles.
#include "tile_pixels.h"

namespace frost::pictures {

void fill_pixels(cairo_t* context, int x, int y, int width, int height, Rgb colour) {
  cairo_save(context);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(context, x, y, width, height);
  set_source(context, colour);
  cairo_fill(context);
  cairo_restore(context);
}

}  // namespace frost::pictures
