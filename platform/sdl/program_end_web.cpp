// program_end_web.cpp: the page's end. Under Asyncify main's own return reaches no one (the
// page's first call of main returned long ago, at its first wait), so the backend says it.
#include "platform/sdl/program_end.h"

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

void announce_program_end() { tell_page_program_ended(); }

void announce_program_failure(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  tell_page_program_failed(line.c_str());
}

}  // namespace frost
