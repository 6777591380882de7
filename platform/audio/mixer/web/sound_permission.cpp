// web/sound_permission.cpp: a browser lets a page's audio run only after the player's first
// gesture, and SDL's audio context stays suspended until then. Sounds cued before it are
// dropped: the intro's music, which its timer starts again whenever it is not playing, then
// begins from its beginning with the first key or click, and no effect cued while the page
// was silent bursts out with it.
#include "platform/audio/mixer/sound_permission.h"

#include <emscripten.h>

namespace frost {
namespace {

// The audio context may still be resuming when the game hears the gesture's key: the
// page's own note of that key (page.js) counts as well, so a game started by the first
// key has its music. Where the browser lets sound play at once, the context runs at once.
EM_JS(int, page_sound_allowed, (), {
  if (typeof window === 'undefined') return 1;
  if (Module.frostGestureSeen) return 1;
  var audio = Module.SDL2 && Module.SDL2.audioContext;
  return audio && audio.state === 'running' ? 1 : 0;
});

}  // namespace

bool sound_may_start() { return page_sound_allowed() != 0; }

}  // namespace frost
