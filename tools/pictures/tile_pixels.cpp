// tile_pixels.cpp: crisp pixel fills for the tiles, and tiles laid onto larger pictures.
#include "tile_pixels.h"

#include "tiles.h"

namespace frost::pictures {

void fill_pixels(cairo_t* context, int x, int y, int width, int height, Rgb colour) {
  cairo_save(context);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(context, x, y, width, height);
  set_source(context, colour);
  cairo_fill(context);
  cairo_restore(context);
}

void paint_keyed(Canvas& target, const Canvas& tile, int x, int y) {
  for (int ty = 0; ty < tile.height(); ++ty)
    for (int tx = 0; tx < tile.width(); ++tx) {
      const std::uint32_t p = tile.pixel(tx, ty);
      if (p != pure_white) target.set_pixel(x + tx, y + ty, p);
    }
}

}  // namespace frost::pictures
