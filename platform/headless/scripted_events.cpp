// scripted_events.cpp: replaying a test's script on the virtual clock.
#include "platform/headless/scripted_events.h"

namespace frost {

std::optional<Event> ScriptedEvents::wait(std::optional<std::int64_t> deadline_ms) {
  while (!script_.empty()) {
    if (auto* pause = std::get_if<Pause>(&script_.front())) {
      const std::int64_t end = clock_.now_ms() + pause->ms;
      if (deadline_ms && *deadline_ms < end) {
        pause->ms = end - *deadline_ms;
        clock_.advance_to(*deadline_ms);
        return std::nullopt;  // a timer is due inside the pause
      }
      clock_.advance_to(end);
      script_.pop_front();
      continue;
    }
    Event e = std::get<Event>(script_.front());
    script_.pop_front();
    return e;
  }
  ++auto_answers_;
  return KeyDownEvent{VK_RETURN, 0};
}

}  // namespace frost
