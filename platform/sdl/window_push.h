// window_push.h: shows the changed rectangles of the window surface. On the desktop SDL
// pushes exactly those; in a page SDL 2.26.5 copies the whole canvas on every present, so the
// page pushes the rectangles itself, and takes its loading screen away at the first.
#pragma once

#include <SDL.h>

#include <vector>

namespace frost {

// 0 on success, as SDL_UpdateWindowSurfaceRects; `rects` lie inside `surface`.
int push_to_window(SDL_Window* window, SDL_Surface* surface, const std::vector<SDL_Rect>& rects);

}  // namespace frost
