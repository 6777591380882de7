// library_names.h: the names SDL_ttf and SDL_mixer are opened by. Their sonames stay the same
// for all of SDL2; the Windows build ships the DLLs beside the program, where Windows looks first.
#pragma once

namespace frost {

#if defined(_WIN32)
inline constexpr const char* kSdlLibraryName = "SDL2.dll";
inline constexpr const char* kTtfLibraryName = "SDL2_ttf.dll";
inline constexpr const char* kMixerLibraryName = "SDL2_mixer.dll";
#else
inline constexpr const char* kSdlLibraryName = "libSDL2-2.0.so.0";
inline constexpr const char* kTtfLibraryName = "libSDL2_ttf-2.0.so.0";
inline constexpr const char* kMixerLibraryName = "libSDL2_mixer-2.0.so.0";
#endif

}  // namespace frost
