// picture_cache.h: each image's picture, converted (and scaled) once for the target surface.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <SDL.h>

#include "platform/widgets/image.h"
#include "platform/sdl/sdl_handles.h"

namespace frost {

// Entries are keyed by the image's address and renewed when its PictureVersion moves, so a
// cache serves the images of one living form; clear() it before painting another.
class PictureCache {
 public:
  // The picture in `format`, scaled to the control when the image stretches, keyed on the
  // bottom-left colour when it is transparent; null for an image without a picture.
  SDL_Surface* surface_for(const TImage& image, const SDL_PixelFormat& format);
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::uint64_t version = 0;
    Uint32 format = 0;
    bool keyed = false;
    SurfacePtr surface;
  };

  std::unordered_map<const TImage*, Entry> entries_;
};

}  // namespace frost
