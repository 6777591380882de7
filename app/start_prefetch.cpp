// start_prefetch.cpp: decoding every stored picture; opening SDL_ttf, SDL_mixer, fontconfig.
#include "app/start_prefetch.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "assets/picture_store.h"
#include "platform/audio/mixer/mixer_output.h"
#include "platform/sdl/face_lookup.h"
#include "platform/sdl/ttf_functions.h"

namespace frost {
namespace {

// Long enough for SDL to open a display on a busy machine; past it the libraries are opened
// anyway.
constexpr int kWaitForVideoMs = 2000;

// SDL keeps its error text per thread, and frees it by itself only for threads it started:
// a thread of ours that called SDL gives it back before it ends.
struct SdlThreadData {
  SdlThreadData() = default;
  SdlThreadData(const SdlThreadData&) = delete;
  SdlThreadData& operator=(const SdlThreadData&) = delete;
  ~SdlThreadData() { SDL_TLSCleanup(); }
};

}  // namespace

StartPrefetch::StartPrefetch(const BitmapReader& reader, std::string sound_library)
    : reader_(reader), sound_library_(std::move(sound_library)) {
  FaceLookup::prepare();
  decoding_ = std::async(std::launch::async, [&reader] {
    const SdlThreadData thread_data;
    Decoded decoded;
    for (const std::string& name : stored_picture_names()) {
      try {
        decoded.pictures.emplace(name, stored_picture(reader, name));
      } catch (...) {
        // Told where the form asks for the picture, as if it had been decoded there.
        decoded.failures.emplace(name, std::current_exception());
      }
    }
    return decoded;
  });
  // Both are opened by name at first use, with some twenty libraries behind them; a library
  // that cannot be opened is told where it is first used. The sound library, 5 MB, on its own.
  libraries_ = std::async(std::launch::async, [this] {
    const SdlThreadData thread_data;
    // Not before SDL has opened the display: the loader takes one library at a time, and the
    // window would wait for these. They are first wanted after it is on screen.
    for (int waited_ms = 0; SDL_WasInit(SDL_INIT_VIDEO) == 0 && waited_ms < kWaitForVideoMs; ++waited_ms) {
      if (abandoned_) return;  // the window never came: the program is ending
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    try {
      ttf();
      prepare_mixer_output();
    } catch (...) {
    }
  });
  sounds_ = std::async(std::launch::async, [this] { return read_sound_library_file(sound_library_); });
}

StartPrefetch::~StartPrefetch() {
  abandoned_ = true;
  if (decoding_.valid()) decoding_.wait();
  if (sounds_.valid()) sounds_.wait();
  if (libraries_.valid()) libraries_.wait();
}

std::vector<LibrarySound> StartPrefetch::read_sound_library(const std::string& path) {
  if (path == sound_library_ && sounds_.valid()) return sounds_.get();
  return read_sound_library_file(path);
}

TBitmap StartPrefetch::take(std::string_view name) {
  if (!decoded_) decoded_ = decoding_.get();
  if (auto found = decoded_->pictures.find(name); found != decoded_->pictures.end()) {
    TBitmap picture = std::move(found->second);
    decoded_->pictures.erase(found);
    return picture;
  }
  if (auto failed = decoded_->failures.find(name); failed != decoded_->failures.end()) {
    const std::exception_ptr failure = failed->second;
    decoded_->failures.erase(failed);
    std::rethrow_exception(failure);
  }
  return stored_picture(reader_, name);
}

}  // namespace frost
