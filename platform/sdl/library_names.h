// library_names.h: the names SDL_ttf and SDL_mixer are opened by. Their sonames stay the same
// for all of SDL2; the Windows build ships the DLLs beside the program, where Windows looks first.
#pragma once

namespace frost {

extern const char* const kSdlLibraryName;
extern const char* const kTtfLibraryName;
extern const char* const kMixerLibraryName;

}  // namespace frost
