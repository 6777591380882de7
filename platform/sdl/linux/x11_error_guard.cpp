// linux/x11_error_guard.cpp: the X error handler that forgives the late wake-up of a closed window.
#include "platform/sdl/x11_error_guard.h"

#include <atomic>
#include <csignal>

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
  // A server that drops a connection while it is being set up would otherwise end the program
  // silently on Xlib's first write to it; ignored, the write fails and the display is asked
  // again (video_start.cpp). Any other write to a closed pipe then fails where it is made.
  std::signal(SIGPIPE, SIG_IGN);
}

void x11_window_destroyed() { window_gone.store(true); }

}  // namespace frost
