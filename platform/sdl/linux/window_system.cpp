// linux/window_system.cpp: SDL's X11 video, and the X error handler that forgives the late
// wake-up of a closed window.
#include "platform/sdl/window_system.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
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

// SDL wakes its waiting event loop by sending a message to the window over a second X
// connection. One sent just before the window is destroyed can reach the server after it,
// and the server's BadWindow reply then turns up when SDL closes that connection at exit,
// where Xlib's default handler would end the process with status 1. Installed before SDL's
// video starts: SDL chains its own handler to the one it finds and puts that one back just
// before it closes its connections. Every other X error goes on to Xlib's default handler.
void install_x11_error_guard() {
  if (installed.exchange(true)) return;
  previous_handler = XSetErrorHandler(on_x_error);
  // A server that drops a connection while it is being set up would otherwise end the program
  // silently on Xlib's first write to it; ignored, the write fails and the display is asked
  // again (video_start.cpp). Any other write to a closed pipe then fails where it is made.
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

void prepare_window_system() {
  // Without this SDL backs the window surface with an OpenGL texture and presents the whole
  // window on every update; the plain X11 framebuffer pushes only the rectangles we name.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The window manager lets the click that activates a window through to the control under it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  install_x11_error_guard();
}

// From now on a BadWindow for a sent event is that late wake-up, and harmless.
void window_destroyed() { window_gone.store(true); }

void window_system_done() {}

void announce_program_failure(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace frost
