// desktop/fatal_error.cpp: the start-up failure message, on the terminal and in a native box.
#include "platform/sdl/fatal_error.h"

#include <SDL.h>

#include <cstdio>

namespace frost {

void show_fatal_error(const std::string& title, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
  // The loop is gone, so a blocking native box is right here; without a display it fails
  // quietly and the terminal line has said it.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace frost
