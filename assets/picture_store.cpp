// picture_store.cpp: finding and decoding a stored picture.
#include "assets/picture_store.h"

#include <stdexcept>
#include <string>

#include "assets/stored_pictures.h"
#include "platform/bitmap_file.h"

namespace frost {

TBitmap stored_picture(std::string_view name) {
  const auto bytes = find_embedded(stored_pictures(), name);
  if (bytes.empty()) throw std::logic_error("the program carries no picture named " + std::string(name));
  return decode_bitmap(bytes);
}

}  // namespace frost
