// windows/library_names.cpp: the DLLs shipped beside the program, where Windows looks first.
#include "platform/sdl/library_names.h"

namespace frost {

const char* const kSdlLibraryName = "SDL2.dll";
const char* const kTtfLibraryName = "SDL2_ttf.dll";
const char* const kMixerLibraryName = "SDL2_mixer.dll";

}  // namespace frost
