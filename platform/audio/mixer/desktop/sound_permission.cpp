// desktop/sound_permission.cpp: the desktop's audio device plays from the start.
#include "platform/audio/mixer/sound_permission.h"

namespace frost {

bool sound_may_start() { return true; }

}  // namespace frost
