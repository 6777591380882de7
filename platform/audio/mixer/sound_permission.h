// sound_permission.h: whether a cued sound may start now. A desktop plays sound at any time; a
// page only once the player has pressed a key or clicked in it.
#pragma once

namespace frost {

// False while the platform would hold a sound back: the sound is then dropped, as if it had
// already ended, rather than kept for a burst of stale cues when sound becomes possible.
bool sound_may_start();

}  // namespace frost
