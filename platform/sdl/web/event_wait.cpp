// web/event_wait.cpp: the browser's wait: the page returns to its own event loop (an
// Asyncify sleep) until the deadline or until input arrives, whichever is first.
//
// SDL's own wait has no timed wait here and polls every millisecond, and a sleep to the
// microsecond would spin: either would keep a core busy on a page that shows nothing new.
#include "platform/sdl/sdl_backend.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/sdl/display_area.h"
#include "platform/sdl/page_hidden.h"
#include "platform/sdl/page_link.h"

namespace frost {
namespace {

// Pads tell nothing by events in the browser: SDL reads them when it is asked for events, so
// with a pad plugged in the wait looks again at about the display's rate.
constexpr int kPadPollMs = 16;

// Sleeps up to `ms` milliseconds (a negative value: without end) and wakes early on any
// input the page hears. The wake waits for the current event's other listeners (SDL's own,
// which queue the event) by a task of its own.
EM_ASYNC_JS(void, sleep_until_input, (int ms), {
  await new Promise(function(resolve) {
    if (Module.frostHalted) return;  // the page could not be loaded whole: for good
    var timer = 0;
    var done = false;
    var wake = function() { setTimeout(finish, 0); };
    var finish = function() {
      if (done) return;
      done = true;
      if (Module.frostWake === wake) Module.frostWake = null;
      if (timer) clearTimeout(timer);
      resolve();
    };
    Module.frostWake = wake;
    if (!Module.frostWakeListening) {
      Module.frostWakeListening = true;
      var onInput = function() { if (Module.frostWake) Module.frostWake(); };
      ['keydown', 'keyup', 'keypress', 'mousedown', 'mouseup', 'mousemove', 'wheel', 'touchstart',
       'touchend', 'touchmove', 'focus', 'blur', 'resize', 'gamepadconnected', 'gamepaddisconnected']
          .forEach(function(type) { window.addEventListener(type, onInput, true); });
      document.addEventListener('visibilitychange', onInput, true);
      document.addEventListener('fullscreenchange', onInput, true);
    }
    if (ms >= 0) timer = setTimeout(finish, ms);
  });
});

// A page hidden behind another tab is a window that lost the focus; SDL tells only that it
// was hidden. It may never be shown again: what must outlast it is written first.
void hidden_as_focus_lost(SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_HIDDEN) {
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    page_hidden();
  }
}

// SDL resizes only a resizable canvas, and to its own rules: the page's window size is
// followed here instead, and SDL then reports the new size as for any window.
void follow_page_size(SDL_Window* window) {
  if (window == nullptr || window_size_kept()) return;
  const TRect area = usable_display_area(0);
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (area.width != width || area.height != height) SDL_SetWindowSize(window, area.width, area.height);
}

}  // namespace

SdlBackend::SdlWait SdlBackend::wait_for_sdl_event(SDL_Event& event, std::optional<std::int64_t> deadline_ms) {
  follow_page_size(window_.get());
  gamepads_.start_when_allowed();
  if (SDL_PollEvent(&event) != 0) {
    hidden_as_focus_lost(event);
    return SdlWait::GotEvent;
  }
  int sleep_ms = -1;
  if (deadline_ms) {
    const std::int64_t remaining_us = *deadline_ms * 1000 - clock_.now_us();
    if (remaining_us <= 0) return SdlWait::DeadlineReached;
    // Rounded up: a timer in the page never wakes before its time, so no wait is spent
    // looking again and again at a deadline not yet come.
    sleep_ms = static_cast<int>(std::min<std::int64_t>((remaining_us + 999) / 1000, 1 << 30));
  }
  if (SDL_NumJoysticks() > 0) sleep_ms = sleep_ms < 0 ? kPadPollMs : std::min(sleep_ms, kPadPollMs);
  // Every event so far has been handled: what the page shows around the canvas catches up.
  report_page_screen();
  const std::int64_t before = clock_.now_us();
  sleep_until_input(sleep_ms);
  // A clock that did not move (a test's) is taken at its word.
  if (deadline_ms && clock_.now_us() == before) {
    if (SDL_PollEvent(&event) == 0) return SdlWait::DeadlineReached;
    hidden_as_focus_lost(event);
    return SdlWait::GotEvent;
  }
  return SdlWait::WokeEarly;
}

}  // namespace frost
