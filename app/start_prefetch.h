// start_prefetch.h: the work of the first frame that waits for nothing of the window, done
// on threads of their own while SDL opens it: the stored pictures decoded, the font and sound
// libraries opened, fontconfig set up, the sound library file read. The form then finds them
// ready, and each step's result (or its error) where the step comes.
#pragma once

#include <atomic>
#include <exception>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/bitmap.h"
#include "platform/audio/sound_library.h"
#include "platform/widgets/bitmap_reader.h"

namespace frost {

class StartPrefetch {
 public:
  // Starts at once; `reader` must outlive this. `sound_library` is read as
  // read_sound_library_file() reads it.
  StartPrefetch(const BitmapReader& reader, std::string sound_library);
  ~StartPrefetch();  // waits for both threads
  StartPrefetch(const StartPrefetch&) = delete;
  StartPrefetch& operator=(const StartPrefetch&) = delete;

  // The picture of that name as stored_picture() gives it, errors included: from the thread
  // the first time, decoded here when asked again.
  TBitmap take(std::string_view name);
  // The sounds of that library file as read_sound_library_file() gives them, errors
  // included: read on the thread for the file named at the start, once; else read here.
  std::vector<LibrarySound> read_sound_library(const std::string& path);

 private:
  struct Decoded {
    std::map<std::string, TBitmap, std::less<>> pictures;
    std::map<std::string, std::exception_ptr, std::less<>> failures;
  };

  const BitmapReader& reader_;
  std::future<Decoded> decoding_;
  std::optional<Decoded> decoded_;  // once the first picture is asked for
  std::atomic<bool> abandoned_{false};
  std::future<void> libraries_;
  std::string sound_library_;
  std::future<std::vector<LibrarySound>> sounds_;
};

}  // namespace frost
