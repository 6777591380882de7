// minimal_window.cpp: the start-up floor the game is measured against: a borderless window
// at the display's usable bounds, its surface filled on every window event, nothing else.
// It draws as the game does, on SDL's plain window surface: left to its default, SDL would
// back the surface with OpenGL (a software rasteriser under Xvfb) and start much slower.
#include <SDL.h>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", area.x, area.y, area.w, area.h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  if (!window) return 1;
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT) {
      SDL_Surface* surface = SDL_GetWindowSurface(window);
      if (!surface) continue;
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x30, 0x60, 0xA0));
      SDL_UpdateWindowSurface(window);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
