// window_services.h: what the window takes from outside, so that a test or a replay can give
// it a fixed seed and a silent sound output.
#pragma once

#include <cstdint>
#include <functional>

#include <string_view>

#include "platform/audio/dgc_audio.h"
#include "platform/audio/sound_library.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/random.h"

namespace frost {

struct WindowServices {
  Random& random;
  // The seed FormCreate gives the generator: the clock in the game, a constant in tests.
  std::function<std::uint32_t()> clock_seed;
  // Opens the sound output: the mixer in the game, a silent one in most tests.
  TDGCAudio::OutputFactory open_audio;
  // The stored picture of that name, when something other than the window decodes them
  // (the game, on a thread of its own while the window opens); empty: the window does.
  std::function<TBitmap(std::string_view)> stored_picture = {};
  // Reads the sound library file when FormActivate loads it (the game gives the file read
  // meanwhile on another thread); empty: read_sound_library_file, then and there.
  std::function<std::vector<LibrarySound>(const std::string&)> read_sound_library = {};
};

}  // namespace frost
