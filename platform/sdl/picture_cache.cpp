// picture_cache.cpp: each picture converted once per change instead of once per repaint, or
// drawn from its own pixels when it is large.
#include "platform/sdl/picture_cache.h"

#include "platform/sdl/sdl_error.h"
#include "platform/sdl/surface_conversion.h"

namespace frost {
namespace {

// The size the picture is drawn at: the control's when it stretches, else its own.
SDL_Point drawn_size(const TImage& image) {
  if (image.Stretch() && image.Width() > 0 && image.Height() > 0) return {image.Width(), image.Height()};
  return {image.Picture().Width(), image.Picture().Height()};
}

// From this size on a picture is drawn straight from its own pixels instead of from a
// converted copy: the full-window backgrounds would otherwise be held twice, 3 MB as the
// picture and 4 MB as the copy. Converting while blitting costs only where something is
// redrawn, and over such a picture that is mostly a few cells.
constexpr int kViewedPixels = 128 * 128;

SurfacePtr make_surface(const TImage& image, const SDL_PixelFormat& format) {
  const TBitmap& picture = image.Picture();
  const SDL_Point size = drawn_size(image);
  if (size.x == picture.Width() && size.y == picture.Height() && size.x * size.y >= kViewedPixels) {
    // Valid while the image keeps this picture: a new one moves its version, and the entry
    // is made again before it is drawn.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.Rgb().data()),
                                                       picture.Width(), picture.Height(), 24, picture.Width() * 3,
                                                       SDL_PIXELFORMAT_RGB24));
    if (!view) throw SdlError(sdl_reason("cannot wrap a picture"));
    SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
    return view;
  }
  SurfacePtr converted = surface_from_bitmap(picture, format.format);
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
  if (size.x == picture.Width() && size.y == picture.Height()) return converted;
  // Nearest-neighbour scaling keeps the key colour exact, so a stretched transparent tile
  // still leaves out every pixel of its background.
  SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y,
                                                   format.BitsPerPixel, format.format));
  if (!scaled) throw SdlError(sdl_reason("cannot make a stretched picture"));
  if (SDL_BlitScaled(converted.get(), nullptr, scaled.get(), nullptr) != 0)
    throw SdlError(sdl_reason("cannot stretch a picture"));
  SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
  return scaled;
}


}  // namespace

SDL_Surface* PictureCache::surface_for(const TImage& image, const SDL_PixelFormat& format) {
  const TBitmap& picture = image.Picture();
  if (picture.Empty()) {
    entries_.erase(&image);
    return nullptr;
  }
  const SDL_Point size = drawn_size(image);
  Entry& entry = entries_[&image];
  const bool stale = !entry.surface || entry.version != image.PictureVersion() ||
                     entry.format != format.format || entry.surface->w != size.x ||
                     entry.surface->h != size.y;
  if (stale) {
    entry.surface = make_surface(image, format);
    entry.version = image.PictureVersion();
    entry.format = format.format;
    entry.keyed = false;
  }
  if (entry.keyed != image.Transparent() || stale) {
    const TColor key = picture.BottomLeft();
    SDL_SetColorKey(entry.surface.get(), image.Transparent() ? SDL_TRUE : SDL_FALSE,
                    SDL_MapRGB(entry.surface->format, red_of(key), green_of(key), blue_of(key)));
    entry.keyed = image.Transparent();
  }
  return entry.surface.get();
}

}  // namespace frost
