// start_prefetch.h: the work of the first frame that waits for nothing of the window, done
// on threads of their own while SDL opens it: the stored pictures decoded, the font and sound
// libraries opened, fontconfig set up. The form then finds them ready.
#pragma once

#include <exception>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/bitmap_reader.h"

namespace frost {

class StartPrefetch {
 public:
  // Starts at once; `reader` must outlive this.
  explicit StartPrefetch(const BitmapReader& reader);
  ~StartPrefetch();  // waits for both threads
  StartPrefetch(const StartPrefetch&) = delete;
  StartPrefetch& operator=(const StartPrefetch&) = delete;

  // The picture of that name as stored_picture() gives it, errors included: from the thread
  // the first time, decoded here when asked again.
  TBitmap take(std::string_view name);

 private:
  struct Decoded {
    std::map<std::string, TBitmap, std::less<>> pictures;
    std::map<std::string, std::exception_ptr, std::less<>> failures;
  };

  const BitmapReader& reader_;
  std::future<Decoded> decoding_;
  std::optional<Decoded> decoded_;  // once the first picture is asked for
  std::future<void> libraries_;
};

}  // namespace frost
