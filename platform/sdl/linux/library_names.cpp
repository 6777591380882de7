// linux/library_names.cpp: the sonames, as the loader finds them in the system's folders.
#include "platform/sdl/library_names.h"

namespace frost {

const char* const kSdlLibraryName = "libSDL2-2.0.so.0";
const char* const kTtfLibraryName = "libSDL2_ttf-2.0.so.0";
const char* const kMixerLibraryName = "libSDL2_mixer-2.0.so.0";

}  // namespace frost
