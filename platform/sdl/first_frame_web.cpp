// first_frame_web.cpp: the page's loading screen stays over the canvas until the intro's
// first frame is on it (platform/web/frostvale.html).
#include "platform/sdl/first_frame.h"

#include <emscripten.h>

namespace frost {
namespace {

EM_JS(void, tell_page_first_frame, (), {
  if (typeof Module.frostLoaded === 'function') Module.frostLoaded();
});

bool announced = false;

}  // namespace

void announce_first_frame() {
  if (announced) return;
  announced = true;
  tell_page_first_frame();
}

}  // namespace frost
