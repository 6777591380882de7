// first_frame.h: what a platform does once the game's first frame is on the screen: nothing
// on the desktop, where the window shows only then; a page takes its loading screen away.
#pragma once

namespace frost {

// Called after every present that reached the screen; only the first one counts.
void announce_first_frame();

}  // namespace frost
