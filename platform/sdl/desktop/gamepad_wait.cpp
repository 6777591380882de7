// desktop/gamepad_wait.cpp: the desktop looks for pads from the start.
#include "platform/sdl/gamepad_wait.h"

namespace frost {

bool gamepads_may_start() { return true; }

}  // namespace frost
