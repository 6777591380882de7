// bitmap_file.h: reading and writing BMP pictures (implemented with SDL in platform/sdl).
#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "platform/bitmap.h"

namespace frost {

struct BitmapError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Both throw BitmapError with a readable reason on a missing file or one that is not a bitmap.
TBitmap decode_bitmap(std::span<const unsigned char> bytes);
TBitmap load_bitmap_file(const std::string& path);
// Writes an uncompressed 24-bit BMP.
void save_bitmap_file(const TBitmap& bitmap, const std::string& path);

}  // namespace frost
