// desktop/window_push.cpp: SDL's own push of the changed rectangles.
#include "platform/sdl/window_push.h"

namespace frost {

int push_to_window(SDL_Window* window, SDL_Surface*, const std::vector<SDL_Rect>& rects) {
  return SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace frost
