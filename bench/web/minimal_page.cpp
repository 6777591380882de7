// minimal_page.cpp: the browser's start-up floor the page is measured against: SDL2 opens a
// canvas of the page's size, fills it, and waits for events, nothing else. Built with the
// game's own compiler and linker flags (cmake/web_page.cmake); minimal_page_data is the same
// program carrying the data the game has in memory before main.
#include <SDL.h>
#include <emscripten.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const int width = EM_ASM_INT({ return window.innerWidth; });
  const int height = EM_ASM_INT({ return window.innerHeight; });
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_SHOWN);
  if (!window) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x30, 0x60, 0xA0));
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  for (;;) {
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) return 0;
    emscripten_sleep(100);
  }
}
