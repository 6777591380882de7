// dgc_sound_lib.h: TDGCSoundLib, the ordered list of sounds the player is built from.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/sound_library.h"

namespace frost {

class TDGCSoundLib {
 public:
  // Reads the whole file and replaces every sound; remembers the name so the player can
  // read it again after losing the audio device. Throws SoundLibraryError; on failure the
  // library keeps the sounds and the file name it had.
  void LoadFromFile(const std::string& file_name);
  // The same with the file read already, by `read` (read_sound_library_file or one that gives
  // its result, read meanwhile on another thread).
  void LoadFromFile(const std::string& file_name,
                    const std::function<std::vector<LibrarySound>(const std::string&)>& read);

  // Replaces every sound from a library image held in memory (the stored sounds of the
  // window definition). There is no file to read again afterwards.
  void LoadFromBytes(std::span<const unsigned char> bytes);

  const std::vector<LibrarySound>& sounds() const { return *sounds_; }
  // The sounds as one set that outlives a later load for whoever still plays them.
  const std::shared_ptr<const std::vector<LibrarySound>>& shared_sounds() const { return sounds_; }
  int Count() const { return static_cast<int>(sounds_->size()); }
  // Empty until a file has been read.
  const std::string& FileName() const { return file_name_; }

 private:
  // Never null. A load makes a new set rather than changing this one: voices made from the
  // old set may go on reading it from the audio thread until they are attached anew.
  std::shared_ptr<const std::vector<LibrarySound>> sounds_ = std::make_shared<const std::vector<LibrarySound>>();
  std::string file_name_;
};

}  // namespace frost
