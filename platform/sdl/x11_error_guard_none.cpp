// x11_error_guard_none.cpp: no X server, so nothing to forgive (the browser).
#include "platform/sdl/x11_error_guard.h"

namespace frost {

void install_x11_error_guard() {}
void x11_window_destroyed() {}

}  // namespace frost
