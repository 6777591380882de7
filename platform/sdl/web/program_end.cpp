// web/program_end.cpp: the page's end. Under Asyncify main's own return reaches no one (the
// page's first call of main returned long ago, at its first wait), so the backend says it.
#include "platform/sdl/program_end.h"

#include <emscripten.h>

namespace frost {
namespace {

// Later, in a task of its own: an error report that follows at once takes the page instead.
EM_JS(void, tell_page_program_ended, (), {
  setTimeout(function() { if (typeof Module.frostEnd === 'function') Module.frostEnd(); }, 0);
});

}  // namespace

void announce_program_end() { tell_page_program_ended(); }

}  // namespace frost
