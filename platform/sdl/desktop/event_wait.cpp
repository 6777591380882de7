// desktop/event_wait.cpp: SDL's timed wait, then the last stretch slept to the microsecond.
#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>
#include <utility>

namespace frost {
namespace {

// The last stretch before a deadline that is slept rather than left to SDL's wait.
constexpr std::int64_t kFineWaitUs = 2000;

}  // namespace

SdlBackend::SdlWait SdlBackend::wait_for_sdl_event(SDL_Event& event, std::optional<std::int64_t> deadline_ms) {
  if (!deadline_ms) return SDL_WaitEvent(&event) != 0 ? SdlWait::GotEvent : SdlWait::DeadlineReached;
  // SDL waits in whole milliseconds of its own, which may end a millisecond or more past
  // ours: it waits only until a millisecond or two before the deadline, and the rest is
  // slept to the microsecond, after a look for events. A tick is then late by the system's
  // wake-up time alone.
  const std::int64_t remaining_us = *deadline_ms * 1000 - clock_.now_us();
  if (remaining_us <= 0) return SDL_PollEvent(&event) != 0 ? SdlWait::GotEvent : SdlWait::DeadlineReached;
  // SDL's wait that has just ended found nothing: looking again a moment later would only cost
  // another round of SDL's input checks (the pads' devices among them), at every tick.
  const bool looked_just_now = std::exchange(waited_until_fine_wait_, false);
  if (remaining_us <= kFineWaitUs) {
    if (!looked_just_now && SDL_PollEvent(&event) != 0) return SdlWait::GotEvent;
    // Until a time, not for a span: Windows sleeps in whole milliseconds and returns at once
    // from a shorter sleep, so the sleep goes on until the time has come.
    using std::chrono::steady_clock;
    const steady_clock::time_point wake = steady_clock::now() + std::chrono::microseconds(remaining_us);
    for (auto now = steady_clock::now(); now < wake; now = steady_clock::now()) std::this_thread::sleep_for(wake - now);
    return SdlWait::DeadlineReached;
  }
  const auto timeout_ms = static_cast<int>(std::min<std::int64_t>((remaining_us - 1000) / 1000, INT_MAX));
  const std::int64_t before = clock_.now_us();
  if (SDL_WaitEventTimeout(&event, timeout_ms) != 0) return SdlWait::GotEvent;
  waited_until_fine_wait_ = true;
  // A clock that did not move (a test's) is taken at its word.
  return clock_.now_us() > before ? SdlWait::WokeEarly : SdlWait::DeadlineReached;
}

}  // namespace frost
