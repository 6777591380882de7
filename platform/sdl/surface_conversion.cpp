// surface_conversion.cpp: TBitmap <-> SDL_Surface through SDL's own format conversion.
#include "platform/sdl/surface_conversion.h"

#include <cstring>

#include "platform/sdl/sdl_error.h"

namespace frost {

SurfacePtr surface_from_bitmap(const TBitmap& bitmap, Uint32 pixel_format) {
  if (bitmap.Empty()) {
    SurfacePtr empty(SDL_CreateRGBSurfaceWithFormat(0, 0, 0, 32, pixel_format));
    if (!empty) throw SdlError(sdl_reason("cannot create an empty surface"));
    return empty;
  }
  // SDL only reads through this view; it never outlives this call.
  SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(bitmap.Rgb().data()), bitmap.Width(), bitmap.Height(), 24,
      bitmap.Width() * 3, SDL_PIXELFORMAT_RGB24));
  if (!view) throw SdlError(sdl_reason("cannot wrap a picture"));
  SurfacePtr converted(SDL_ConvertSurfaceFormat(view.get(), pixel_format, 0));
  if (!converted) throw SdlError(sdl_reason("cannot convert a picture"));
  return converted;
}

TBitmap bitmap_from_surface(SDL_Surface* surface) {
  // Straight into the picture's own rows, in one pass: a full-window background is 3 MB, and
  // start-up reads several. SDL converts only from formats without a palette this way.
  if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
    TBitmap bitmap(surface->w, surface->h);
    if (bitmap.Empty()) return bitmap;
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) throw SdlError(sdl_reason("cannot lock a surface"));
    const int converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                            surface->pitch, SDL_PIXELFORMAT_RGB24, bitmap.Rgb().data(),
                                            surface->w * 3);
    if (locked) SDL_UnlockSurface(surface);
    if (converted != 0) throw SdlError(sdl_reason("cannot convert a surface to 24 bits"));
    return bitmap;
  }
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) throw SdlError(sdl_reason("cannot convert a surface to 24 bits"));
  TBitmap bitmap(rgb->w, rgb->h);
  if (bitmap.Empty()) return bitmap;
  const bool locked = SDL_MUSTLOCK(rgb.get());
  if (locked && SDL_LockSurface(rgb.get()) != 0) throw SdlError(sdl_reason("cannot lock a surface"));
  const std::size_t row_bytes = static_cast<std::size_t>(rgb->w) * 3;
  const auto* source = static_cast<const std::uint8_t*>(rgb->pixels);
  std::uint8_t* target = bitmap.Rgb().data();
  for (int y = 0; y < rgb->h; ++y)
    std::memcpy(target + y * row_bytes, source + static_cast<std::size_t>(y) * rgb->pitch, row_bytes);
  if (locked) SDL_UnlockSurface(rgb.get());
  return bitmap;
}

}  // namespace frost
