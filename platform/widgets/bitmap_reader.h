// bitmap_reader.h: reading BMP pictures, from whoever can decode them. The widget layer knows
// no file format: the program hands the application a reader, as it hands it a text measurer.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "platform/widgets/bitmap.h"

namespace frost {

struct BitmapError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class BitmapReader {
 public:
  virtual ~BitmapReader() = default;
  // Both throw BitmapError with a readable reason on a missing file or one that is not a
  // bitmap.
  virtual TBitmap decode(std::span<const unsigned char> bytes) const = 0;
  virtual TBitmap load_file(const std::string& path) const = 0;
};

}  // namespace frost
