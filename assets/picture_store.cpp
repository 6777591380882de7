// picture_store.cpp: finding and decoding a stored picture.
#include "assets/picture_store.h"

#include <stdexcept>
#include <string>

#include "assets/stored_pictures.h"
#include "platform/system/system_places.h"

namespace frost {

TBitmap stored_picture(const BitmapReader& reader, std::string_view name) {
  const auto bytes = find_embedded(stored_pictures(), name);
  if (bytes.empty()) throw std::logic_error("the program carries no picture named " + std::string(name));
  TBitmap picture = reader.decode(bytes);
  // The stored files are read once, when the form is built, and then only the decoded copy in
  // the control is used. Their pages (8 MB for the two full-window backgrounds alone) would
  // otherwise stay resident for the whole run.
  release_program_pages(bytes);
  return picture;
}

std::vector<std::string> stored_picture_names() {
  std::vector<std::string> names;
  for (const EmbeddedFile& file : stored_pictures()) names.emplace_back(file.name);
  return names;
}

}  // namespace frost
