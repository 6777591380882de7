// x11_error_guard.cpp: the X error handler that forgives the late wake-up of a closed window.
#include "platform/sdl/x11_error_guard.h"

#include <atomic>

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace frost {
namespace {

using XErrorHandlerFunction = int (*)(Display*, XErrorEvent*);

XErrorHandlerFunction previous_handler = nullptr;
std::atomic<bool> installed{false};
std::atomic<bool> window_gone{false};

int on_x_error(Display* display, XErrorEvent* error) {
  if (window_gone.load() && error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace

void install_x11_error_guard() {
  if (installed.exchange(true)) return;
  previous_handler = XSetErrorHandler(on_x_error);
}

void x11_window_destroyed() { window_gone.store(true); }

}  // namespace frost
