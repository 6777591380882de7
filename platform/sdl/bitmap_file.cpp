// bitmap_file.cpp: BMP reading and writing through SDL; needs no video subsystem.
#include "platform/sdl/bitmap_file.h"

#include <SDL.h>

#include "platform/sdl/late_data.h"
#include "platform/sdl/sdl_error.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/surface_conversion.h"

namespace frost {
namespace {

// Turns BMP data into TBitmap pictures and writes them back through SDL. Memory and file input
// each become an SDL stream, and both end in to_bitmap, which owns the loaded surface, accepts
// null as a failed load and rethrows SdlError as BitmapError, so callers catch one type.
TBitmap to_bitmap(SDL_Surface* loaded, const std::string& source) {
  SurfacePtr owned(loaded);
  if (!owned) throw BitmapError(sdl_reason(source + " is not a readable bitmap"));
  try {
    return bitmap_from_surface(owned.get());
  } catch (const SdlError& e) {
    throw BitmapError(source + ": " + e.what());
  }
}

}  // namespace

TBitmap decode_bitmap(std::span<const unsigned char> bytes) {
  if (bytes.empty()) throw BitmapError("an empty block of memory is not a bitmap");
  // The stream reads the caller's bytes in place without copying; that holds because decoding
  // finishes before this function returns.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) throw BitmapError(sdl_reason("cannot read a bitmap from memory"));
  // The 1 makes SDL close the stream even when loading fails, so no path here frees it.
  return to_bitmap(SDL_LoadBMP_RW(stream, 1), "the bitmap in memory");
}

TBitmap load_bitmap_file(const std::string& path) {
  SDL_RWops* stream = open_data_file(path);
  if (stream == nullptr) throw BitmapError(sdl_reason("cannot open file \"" + path + "\""));
  return to_bitmap(SDL_LoadBMP_RW(stream, 1), "\"" + path + "\"");
}

void save_bitmap_file(const TBitmap& bitmap, const std::string& path) {
  if (bitmap.Empty()) throw BitmapError("cannot save an empty picture as \"" + path + "\"");
  // An RGB24 surface without alpha makes SDL write a plain 24-bit BMP.
  SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(bitmap.Rgb().data()), bitmap.Width(), bitmap.Height(), 24,
      bitmap.Width() * 3, SDL_PIXELFORMAT_RGB24));
  // The view borrows the bitmap's pixels, so the bitmap must outlive it. Rows are packed: 5 pixels
  // take 15 bytes, with no padding.
  if (!view) throw BitmapError(sdl_reason("cannot prepare \"" + path + "\""));
  if (SDL_SaveBMP(view.get(), path.c_str()) != 0)
    throw BitmapError(sdl_reason("cannot write \"" + path + "\""));
}

namespace {

class SdlBitmapReader final : public BitmapReader {
 public:
  TBitmap decode(std::span<const unsigned char> bytes) const override { return decode_bitmap(bytes); }
  TBitmap load_file(const std::string& path) const override { return load_bitmap_file(path); }
};

}  // namespace

const BitmapReader& sdl_bitmap_reader() {
  // Built on the first call and kept until exit, so callers may hold the reference.
  static const SdlBitmapReader reader;
  return reader;
}

}  // namespace frost
