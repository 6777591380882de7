// web/gamepad_wait.cpp: SDL's pad support starts once the page has heard a
// `gamepadconnected` event (page.js notes it); the loop's wait wakes on that event.
#include "platform/sdl/gamepad_wait.h"

#include <emscripten.h>

namespace frost {
namespace {

EM_JS(int, page_has_seen_a_pad, (), {
  return typeof window !== 'undefined' && Module.frostPadSeen ? 1 : 0;
});

}  // namespace

bool gamepads_may_start() { return page_has_seen_a_pad() != 0; }

}  // namespace frost
