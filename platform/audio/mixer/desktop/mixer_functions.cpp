// desktop/mixer_functions.cpp: SDL_mixer opened by name (platform/sdl/library_names.h).
#include "platform/audio/mixer/mixer_functions.h"

#include "platform/audio/audio_error.h"
#include "platform/sdl/library_names.h"
#include "platform/sdl/shared_library.h"

namespace frost {

namespace {

// Looks up the SDL_mixer functions by name on first use and hands out the same filled table from
// then on, with a loading failure turned into AudioError.
MixerFunctions open_mixer() {
  try {
    // Static, because the pointers in the returned table lead into this library and must outlive
    // the call.
    static const SharedLibrary library(kMixerLibraryName);
    MixerFunctions f{};
    library.bind(f.OpenAudioDevice, "Mix_OpenAudioDevice");
    library.bind(f.QuerySpec, "Mix_QuerySpec");
    library.bind(f.AllocateChannels, "Mix_AllocateChannels");
    library.bind(f.HookMusic, "Mix_HookMusic");
    library.bind(f.CloseAudio, "Mix_CloseAudio");
    return f;
  } catch (const SharedLibraryError& e) {
    throw AudioError(std::string("Cannot open the audio device: ") + e.what());
  }
}

}  // namespace

const MixerFunctions& mixer() {
  // Simultaneous first callers wait for one initialisation; if it throws, the next call tries
  // again.
  static const MixerFunctions functions = open_mixer();
  return functions;
}

}  // namespace frost
