// window_probe.cpp: starts a program under the current X display and reports, from the
// X server's side, when its first top-level window was mapped (and at what size) and when
// the pixel at the display's centre took the value it keeps from then on: the first frame.
//   window_probe SECONDS PROGRAM [ARGS...]
// Prints one line: mapped_ms=... map_size=WxH display=WxH first_frame_ms=... pid=...
// and leaves the program running when --keep is given first (the pid is printed for it).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Sample {
  double ms;
  unsigned long pixel;
};

// A window may be gone by the time we ask about it (a short-lived one of the program's, or
// one of a program before it). Xlib's default handler would end the probe there and leave
// the measured program running with nobody to stop it; the answer is simply not counted.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  bool keep = false;
  if (argc > 1 && std::strcmp(argv[1], "--keep") == 0) keep = true, first = 2;
  if (argc - first < 2) {
    std::fprintf(stderr, "usage: window_probe [--keep] SECONDS PROGRAM [ARGS...]\n");
    return 2;
  }
  const double seconds = std::atof(argv[first]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_probe: no X display\n");
    return 1;
  }
  XSetErrorHandler(ignore_x_error);
  const Window root = DefaultRootWindow(display);
  const int screen_w = DisplayWidth(display, DefaultScreen(display));
  const int screen_h = DisplayHeight(display, DefaultScreen(display));
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  // What the centre shows before the program: the first frame is a change from it.
  XImage* before = XGetImage(display, root, screen_w / 2, screen_h / 2, 1, 1, AllPlanes, ZPixmap);
  const unsigned long background = before ? XGetPixel(before, 0, 0) : 0;
  if (before) XDestroyImage(before);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[first + 1], argv + first + 1);
    _exit(127);
  }

  double mapped_ms = -1;
  int map_w = 0, map_h = 0;
  std::vector<Sample> samples;
  while (ms_since(start) < seconds * 1000) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && mapped_ms < 0) {
        mapped_ms = ms_since(start);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xmap.window, &attributes)) map_w = attributes.width, map_h = attributes.height;
      }
    }
    if (mapped_ms >= 0) {
      XImage* image = XGetImage(display, root, screen_w / 2, screen_h / 2, 1, 1, AllPlanes, ZPixmap);
      if (image) {
        samples.push_back({ms_since(start), XGetPixel(image, 0, 0)});
        XDestroyImage(image);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  // The first frame: from this sample on the centre kept its final value, and it is not
  // what the screen showed before the window came.
  double first_frame_ms = -1;
  if (!samples.empty() && samples.back().pixel != background) {
    std::size_t i = samples.size();
    while (i > 0 && samples[i - 1].pixel == samples.back().pixel) --i;
    first_frame_ms = samples[i].ms;
  }
  std::printf("mapped_ms=%.1f map_size=%dx%d display=%dx%d first_frame_ms=%.1f pid=%d\n", mapped_ms, map_w, map_h,
              screen_w, screen_h, first_frame_ms, static_cast<int>(child));
  std::fflush(stdout);
  if (!keep) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  }
  XCloseDisplay(display);
  return mapped_ms < 0 ? 1 : 0;
}
