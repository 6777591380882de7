// dgc_sound_lib.cpp: loading TDGCSoundLib from a file or from stored bytes.
#include "platform/audio/dgc_sound_lib.h"

namespace frost {

void TDGCSoundLib::LoadFromFile(const std::string& file_name) {
  sounds_ = std::make_shared<const std::vector<LibrarySound>>(read_sound_library_file(file_name));
  file_name_ = file_name;
}

void TDGCSoundLib::LoadFromBytes(std::span<const unsigned char> bytes) {
  sounds_ = std::make_shared<const std::vector<LibrarySound>>(read_sound_library(bytes));
  file_name_.clear();
}

}  // namespace frost
