// sdl_error.cpp: formats SDL's last error for our exceptions.
#include "platform/sdl/sdl_error.h"

#include <SDL.h>

namespace frost {

std::string sdl_reason(const std::string& what) {
  const char* reason = SDL_GetError();
  if (reason == nullptr || *reason == '\0') return what;
  return what + ": " + reason;
}

}  // namespace frost
