// mixer_functions.h: the SDL_mixer functions the output uses, from the library opened at
// first use.
#pragma once

#include <SDL_mixer.h>

namespace frost {

struct MixerFunctions {
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_HookMusic) HookMusic;
  decltype(&Mix_CloseAudio) CloseAudio;
};

// Opens SDL_mixer the first time; throws AudioError when it cannot be opened or lacks one
// of them.
const MixerFunctions& mixer();

}  // namespace frost
