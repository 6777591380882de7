// surface_conversion.h: copying pictures between TBitmap (RGB24) and SDL surfaces.
#pragma once

#include <SDL.h>

#include "platform/widgets/bitmap.h"
#include "platform/sdl/sdl_handles.h"

namespace frost {

// A new surface of `pixel_format` holding the bitmap's pixels; throws SdlError.
SurfacePtr surface_from_bitmap(const TBitmap& bitmap, Uint32 pixel_format);
// The surface's pixels as a 24-bit picture (alpha dropped); throws SdlError.
TBitmap bitmap_from_surface(SDL_Surface* surface);

}  // namespace frost
