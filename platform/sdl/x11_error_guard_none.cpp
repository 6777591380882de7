// x11_error_guard_none.cpp: where there is no X11 (Windows, the browser) there is nothing to guard.
#include "platform/sdl/x11_error_guard.h"

namespace frost {

void install_x11_error_guard() {}
void x11_window_destroyed() {}

}  // namespace frost
