// linux/window_system.cpp: SDL's X11 video, and the X error handler that forgives the late
// wake-up of a closed window.
#include "platform/sdl/window_system.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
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

// With no session bus named and none at its usual place, libdbus would start one for SDL's
// video by forking a helper from this process, whose own threads are busy decoding pictures
// and opening libraries as the window opens; a child forked then can hang before it runs the
// helper, and SDL's start waits for it for good (seen on a machine without dbus-launch, where
// the helper could never have started anyway). A bus that is not there is then said outright,
// and SDL goes on without one, as it does wherever none can be reached.
void name_no_session_bus_where_none_is() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    struct stat info{};
    if (::stat((std::string(runtime) + "/bus").c_str(), &info) == 0) return;
  }
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/frostvale-no-session-bus", 0);
}

}  // namespace

void prepare_window_system() {
  name_no_session_bus_where_none_is();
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
