// web/mixer_functions.cpp: SDL_mixer linked into the program, where nothing opens
// libraries at run time (the browser).
#include "platform/audio/mixer/mixer_functions.h"

namespace frost {

const MixerFunctions& mixer() {
  static const MixerFunctions functions{&Mix_OpenAudioDevice, &Mix_QuerySpec, &Mix_AllocateChannels,
                                        &Mix_HookMusic, &Mix_CloseAudio};
  return functions;
}

}  // namespace frost
