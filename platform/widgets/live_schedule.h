// live_schedule.h: the live window's time, kept by the same rules a replay keeps. The loop's
// clock is virtual: it stands at 0 until the window has been created, shown and activated,
// then follows the real clock, except that a timer's tick happens at the time it was due and
// a long stall is left out of it. An input takes effect at the moment the loop reads it:
// every timer due before then fires first, those due at that very moment after it. So a
// recording of the inputs at their virtual times replays to the same game, whatever the
// machine's speed was.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/widgets/clock.h"
#include "platform/widgets/event_source.h"

namespace frost {

class LiveSchedule final : public EventSource {
 public:
  // A tick later than this is no hiccup but a stall (a busy machine, a laptop asleep): the
  // time is left out of the game instead of firing every missed tick at once.
  static constexpr std::int64_t kStallMs = 1000;

  LiveSchedule(const Clock& real_clock, EventSource& source) : real_(real_clock), source_(source) {}

  // The loop's clock: give it to the application.
  const Clock& clock() const { return virtual_; }

  std::optional<Event> wait(std::optional<std::int64_t> deadline_ms) override;

  // Sees every event handed to the loop, with the virtual time it takes effect at.
  using EventObserver = std::function<void(std::int64_t at_ms, const Event&)>;
  void set_event_observer(EventObserver observer) { on_event_ = std::move(observer); }
  // Sees every stall left out: at the virtual time it happened, how long it was.
  using StallObserver = std::function<void(std::int64_t at_ms, std::int64_t stalled_ms)>;
  void set_stall_observer(StallObserver observer) { on_stall_ = std::move(observer); }

  // The real time, in microseconds of the real clock, at which a virtual moment came.
  std::int64_t real_us_of(std::int64_t virtual_ms) const { return (virtual_ms + offset_ms_) * 1000; }

 private:
  std::optional<Event> wait_before_activation();
  std::int64_t virtual_now_ms() const { return real_.now_ms() - offset_ms_; }
  void leave_out_stall(std::int64_t from_ms, std::int64_t to_ms);
  // Returned when the timers due at at_ms are to fire.
  std::optional<Event> timers_due(std::int64_t at_ms);
  Event hand_out(std::int64_t at_ms, const Event& event);

  const Clock& real_;
  EventSource& source_;
  VirtualClock virtual_;
  bool activated_ = false;  // the activation has been handed out
  bool started_ = false;    // the virtual clock follows the real one
  std::int64_t offset_ms_ = 0;  // real minus virtual
  // An input read while a timer due before it had yet to fire.
  struct Held {
    std::int64_t at_ms;
    Event event;
  };
  std::optional<Held> held_;
  std::optional<std::int64_t> timers_fired_at_ms_;  // the latest round of timers handed out
  EventObserver on_event_;
  StallObserver on_stall_;
};

}  // namespace frost
