// fake_system.h: a real clock that a test moves and inputs that arrive at its times, for the
// live loop's schedule.
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>

#include "platform/widgets/clock.h"
#include "platform/widgets/event_source.h"

namespace frost::testing {

// The real clock, moved by the fake system below: a virtual clock whose machine has been up
// a while.
inline constexpr std::int64_t kRealClockStartMs = 5000;

// Inputs arriving at real times; a test's handlers move the real clock to play a slow machine.
class FakeSystem final : public EventSource {
 public:
  explicit FakeSystem(VirtualClock& clock) : clock_(clock) {}
  // In time order; inputs of the same time in the order they were given, also when a handler
  // adds one while the loop runs.
  void arrive(std::int64_t real_ms, const Event& e) {
    const auto later = std::upper_bound(inputs_.begin(), inputs_.end(), real_ms,
                                        [](std::int64_t t, const Input& input) { return t < input.at; });
    inputs_.insert(later, {real_ms, e});
  }

  std::optional<Event> wait(std::optional<std::int64_t> deadline_ms) override {
    if (!inputs_.empty() && (!deadline_ms || inputs_.front().at <= *deadline_ms)) {
      clock_.advance_to(inputs_.front().at);
      const Event e = inputs_.front().event;
      inputs_.pop_front();
      return e;
    }
    if (!deadline_ms) throw std::logic_error("the loop waits forever");
    clock_.advance_to(*deadline_ms);
    return std::nullopt;
  }

 private:
  struct Input {
    std::int64_t at;
    Event event;
  };
  VirtualClock& clock_;
  std::deque<Input> inputs_;
};

}  // namespace frost::testing
