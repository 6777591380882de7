// dgc_sound_lib.cpp: loading TDGCSoundLib from a file or from stored bytes.
#include "platform/audio/dgc_sound_lib.h"

namespace frost {

// Every load obtains a complete vector from a reader and replaces the members afterwards; the
// one-argument form supplies the reader that opens the file itself.
void TDGCSoundLib::LoadFromFile(const std::string& file_name) { LoadFromFile(file_name, read_sound_library_file); }

void TDGCSoundLib::LoadFromFile(const std::string& file_name,
                                const std::function<std::vector<LibrarySound>(const std::string&)>& read) {
  // The read comes first, so its exception leaves the old sounds paired with the old name.
  sounds_ = std::make_shared<const std::vector<LibrarySound>>(read(file_name));
  file_name_ = file_name;
}

void TDGCSoundLib::LoadFromBytes(std::span<const unsigned char> bytes) {
  sounds_ = std::make_shared<const std::vector<LibrarySound>>(read_sound_library(bytes));
  file_name_.clear();
}

}  // namespace frost
