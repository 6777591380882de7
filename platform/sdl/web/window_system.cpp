// web/window_system.cpp: SDL's video in a page's canvas, and the page's end. Under Asyncify
// main's own return reaches no one (the page's first call of main returned long ago, at its
// first wait), so the backend says it.
#include "platform/sdl/window_system.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace frost {
namespace {

// Later, in a task of its own: an error report that follows at once takes the page instead.
EM_JS(void, tell_page_program_ended, (), {
  setTimeout(function() { if (typeof Module.frostEnd === 'function') Module.frostEnd(); }, 0);
});

// At once: the page's ordinary end, still waiting for its turn, then finds it said.
EM_JS(void, tell_page_program_failed, (const char* line), {
  if (typeof Module.frostFailed === 'function') Module.frostFailed(UTF8ToString(line));
});

}  // namespace

void prepare_window_system() {
  // Without this SDL backs the canvas with a renderer's texture and presents the whole window
  // on every update; the plain framebuffer pushes only the rectangles we name.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL would hand the browser a turn after every present, unwinding the whole stack each
  // time; the loop's wait already returns to the browser between frames.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
}

void window_destroyed() {}

void window_system_done() { tell_page_program_ended(); }

void announce_program_failure(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  tell_page_program_failed(line.c_str());
}

}  // namespace frost
