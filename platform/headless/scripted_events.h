// scripted_events.h: an event source for tests: queued events and pauses on a virtual clock.
#pragma once

#include <deque>
#include <variant>

#include "platform/widgets/clock.h"
#include "platform/widgets/event_source.h"

namespace frost {

class ScriptedEvents final : public EventSource {
 public:
  explicit ScriptedEvents(VirtualClock& clock) : clock_(clock) {}

  void push(const Event& e) { script_.push_back(e); }
  // Lets virtual time pass before the next queued event; timers tick meanwhile.
  void pause(std::int64_t ms) { script_.push_back(Pause{ms}); }

  // With nothing queued a message box would wait forever: the script then presses Enter,
  // which closes it, and counts that.
  std::optional<Event> wait(std::optional<std::int64_t> deadline_ms) override;
  int auto_answers() const { return auto_answers_; }

 private:
  struct Pause {
    std::int64_t ms;
  };
  VirtualClock& clock_;
  std::deque<std::variant<Event, Pause>> script_;
  int auto_answers_ = 0;
};

}  // namespace frost
