// windows/window_system.cpp: SDL's video on Windows, which has no X server to guard against and
// ends the process with the window.
#include "platform/sdl/window_system.h"

#include <SDL.h>

#include <cstdio>

namespace frost {

void prepare_window_system() {
  // Without this SDL backs the window surface with a renderer's texture and presents the whole
  // window on every update; the plain framebuffer pushes only the rectangles we name.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Windows lets the click that activates a window through to the control under it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void window_destroyed() {}

void window_system_done() {}

void announce_program_failure(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace frost
