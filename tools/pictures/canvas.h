// canvas.h: a picture being drawn, a Cairo RGB24 image surface with direct pixel access.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "colour.h"

namespace frost::pictures {

struct CairoContextDeleter {
  void operator()(cairo_t* context) const;
};
using CairoContext = std::unique_ptr<cairo_t, CairoContextDeleter>;

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill = hex(pure_white));
  Canvas(const Canvas& other);
  Canvas& operator=(const Canvas& other);
  Canvas(Canvas&&) noexcept = default;
  Canvas& operator=(Canvas&&) noexcept = default;
  ~Canvas() = default;

  int width() const { return width_; }
  int height() const { return height_; }

  // A Cairo context on the picture. Pixel reads and writes must not happen while one is
  // alive: releasing it flushes Cairo's work into the pixels the accessors below see.
  CairoContext draw();

  std::uint32_t pixel(int x, int y) const {
    return row(y)[x] & 0xFFFFFF;
  }
  void set_pixel(int x, int y, std::uint32_t rgb) { row(y)[x] = rgb & 0xFFFFFF; }
  Rgb colour(int x, int y) const { return unpack(pixel(x, y)); }
  void set_colour(int x, int y, Rgb c) { set_pixel(x, y, pack(c)); }

  cairo_surface_t* surface() const { return surface_.get(); }

 private:
  struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };

  std::uint32_t* row(int y) const;

  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
};

// Cairo wants colours on the 0..1 scale.
void set_source(cairo_t* context, Rgb c, double alpha = 1.0);

}  // namespace frost::pictures
