// wave_image.h: a sound of the library as an in-memory RIFF WAVE file for SDL_mixer.
#pragma once

#include <vector>

#include "platform/audio/sound_library.h"

namespace frost {

// RIFF header, "fmt " chunk from the sound's format, "data" chunk with its whole frames.
std::vector<unsigned char> wave_image(const LibrarySound& sound);

}  // namespace frost
