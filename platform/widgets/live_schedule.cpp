// live_schedule.cpp: the live loop's virtual time.
#include "platform/widgets/live_schedule.h"

#include <variant>

namespace frost {
namespace {

// How long the wait before the activation may last: the activation comes at once from an
// early window, from the desktop otherwise, and the loop should not block forever on it.
constexpr std::int64_t kActivationPollMs = 1000;

}  // namespace

std::optional<Event> LiveSchedule::wait(std::optional<std::int64_t> deadline_ms) {
  if (!started_) {
    if (!activated_) return wait_before_activation();
    // Everything up to here (building the window, showing, sizing and activating it, however
    // long that took) happened at 0; the timers' first periods run from now.
    offset_ms_ = real_.now_ms();
    started_ = true;
  }
  for (;;) {
    if (held_) {
      if (deadline_ms && *deadline_ms < held_->at_ms) return timers_due(*deadline_ms);
      const Held held = *held_;
      held_.reset();
      return hand_out(held.at_ms, held.event);
    }
    std::int64_t now = virtual_now_ms();
    if (deadline_ms && *deadline_ms < now) {
      if (now - *deadline_ms > kStallMs) leave_out_stall(*deadline_ms, now);
      return timers_due(*deadline_ms);
    }
    // Due now or later: an input that comes before the deadline, or at it, goes first.
    const std::optional<std::int64_t> real_deadline =
        deadline_ms ? std::optional<std::int64_t>(*deadline_ms + offset_ms_) : std::nullopt;
    const std::optional<Event> event = source_.wait(real_deadline);
    now = virtual_now_ms();
    if (!event) {
      if (!deadline_ms) {
        virtual_.advance_to(now);
        return std::nullopt;
      }
      if (now < *deadline_ms) continue;  // woke a moment early
      if (now - *deadline_ms > kStallMs) leave_out_stall(*deadline_ms, now);
      return timers_due(*deadline_ms);
    }
    if (deadline_ms && now > *deadline_ms) {
      if (now - *deadline_ms > kStallMs) {
        // The loop itself stood still (the input was waiting meanwhile): it takes effect at
        // the deadline, before the timers due then.
        leave_out_stall(*deadline_ms, now);
        return hand_out(*deadline_ms, *event);
      }
      held_ = Held{now, *event};
      continue;
    }
    return hand_out(now, *event);
  }
}

std::optional<Event> LiveSchedule::wait_before_activation() {
  const std::optional<Event> event = source_.wait(real_.now_ms() + kActivationPollMs);
  if (!event) return std::nullopt;  // time stands at 0: no timer is due yet
  if (std::holds_alternative<ActivateEvent>(*event)) activated_ = true;
  return hand_out(0, *event);
}

void LiveSchedule::leave_out_stall(std::int64_t from_ms, std::int64_t to_ms) {
  offset_ms_ += to_ms - from_ms;
  if (on_stall_) on_stall_(from_ms, to_ms - from_ms);
}

std::optional<Event> LiveSchedule::timers_due(std::int64_t at_ms) {
  virtual_.advance_to(at_ms);
  timers_fired_at_ms_ = at_ms;
  return std::nullopt;
}

Event LiveSchedule::hand_out(std::int64_t at_ms, const Event& event) {
  // The loop reads in whole milliseconds: an input read in the very millisecond whose timers
  // have just fired came after them, and a replay puts an input at t before the timers due at
  // t. So it takes effect a millisecond later, before any timer due then.
  if (timers_fired_at_ms_ && at_ms <= *timers_fired_at_ms_) at_ms = *timers_fired_at_ms_ + 1;
  virtual_.advance_to(at_ms);
  if (on_event_) on_event_(virtual_.now_ms(), event);
  return event;
}

}  // namespace frost
