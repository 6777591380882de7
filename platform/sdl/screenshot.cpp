// screenshot.cpp: paints into a plain surface of the form's size and copies it out.
#include "platform/sdl/screenshot.h"

#include "platform/sdl/bitmap_file.h"
#include "platform/sdl/sdl_error.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/surface_conversion.h"

namespace frost {

// Draws the form through the caller's painter into a temporary surface and returns its pixels as a
// bitmap; a form without width or height gives an empty bitmap, which save_screenshot hands on as
// it is.
TBitmap take_screenshot(TForm& form, Painter& painter) {
  if (form.Width() <= 0 || form.Height() <= 0) return {};
  // RGB888 here takes 32 bits a pixel, with no alpha.
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, form.Width(), form.Height(), 32,
                                                   SDL_PIXELFORMAT_RGB888));
  if (!canvas) throw SdlError(sdl_reason("cannot make a surface for a screenshot"));
  painter.paint_all(form, canvas.get());
  return bitmap_from_surface(canvas.get());
}

void save_screenshot(TForm& form, Painter& painter, const std::string& path) {
  save_bitmap_file(take_screenshot(form, painter), path);
}

}  // namespace frost
