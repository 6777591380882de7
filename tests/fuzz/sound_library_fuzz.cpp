// sound_library_fuzz.cpp: libFuzzer target for the sound library reader.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/sound_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const std::vector<frost::LibrarySound> sounds = frost::read_sound_library(std::span(data, size));
    // What the reader lets through must be what the player can take.
    for (const frost::LibrarySound& sound : sounds) frost::check_playable_format(sound, sound.name);
  } catch (const frost::SoundLibraryError&) {
    // A refused file is the expected answer to most inputs.
  }
  return 0;
}
