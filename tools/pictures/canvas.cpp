// canvas.cpp: the Cairo image surface behind a picture.
#include "canvas.h"

#include <cstring>
#include <stdexcept>

namespace frost::pictures {

// Keeps the two ways into a picture, Cairo drawing and direct pixels, in step over one shared
// surface. draw() marks the surface dirty so that Cairo notices pixels written directly, and
// releasing the context flushes Cairo's drawing back to them. The deleter must ask for the target
// while the context still exists; the surface outlives it because the canvas holds its own
// reference.
void CairoContextDeleter::operator()(cairo_t* context) const {
  cairo_surface_t* target = cairo_get_target(context);
  cairo_destroy(context);
  cairo_surface_flush(target);
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {
  // Cairo reports failure through the surface's status, not a null pointer.
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a picture surface");
  CairoContext context = draw();
  set_source(context.get(), fill);
  cairo_paint(context.get());
}

Canvas::Canvas(const Canvas& other) : Canvas(other.width_, other.height_) { *this = other; }

Canvas& Canvas::operator=(const Canvas& other) {
  if (this == &other) return *this;
  // A different size needs a new surface; the row copy below then fills it.
  if (width_ != other.width_ || height_ != other.height_) {
    Canvas fresh(other.width_, other.height_);
    *this = std::move(fresh);
  }
  cairo_surface_flush(surface_.get());
  for (int y = 0; y < height_; ++y)
    std::memcpy(row(y), other.row(y), static_cast<std::size_t>(width_) * 4);
  return *this;
}

CairoContext Canvas::draw() {
  cairo_surface_mark_dirty(surface_.get());
  return CairoContext(cairo_create(surface_.get()));
}

std::uint32_t* Canvas::row(int y) const {
  unsigned char* data = cairo_image_surface_get_data(surface_.get());
  const int stride = cairo_image_surface_get_stride(surface_.get());
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(stride) * y);
}

void set_source(cairo_t* context, Rgb c, double alpha) {
  cairo_set_source_rgba(context, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

}  // namespace frost::pictures
