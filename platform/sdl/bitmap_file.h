// bitmap_file.h: reading and writing BMP pictures with SDL; needs no video subsystem.
#pragma once

#include <span>
#include <string>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/bitmap_reader.h"

namespace frost {

// Both throw BitmapError with a readable reason on a missing file or one that is not a bitmap.
TBitmap decode_bitmap(std::span<const unsigned char> bytes);
TBitmap load_bitmap_file(const std::string& path);
// Writes an uncompressed 24-bit BMP.
void save_bitmap_file(const TBitmap& bitmap, const std::string& path);

// The reader the program gives the application: the two functions above.
const BitmapReader& sdl_bitmap_reader();

}  // namespace frost
