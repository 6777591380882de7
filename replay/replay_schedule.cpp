// replay_schedule.cpp: commands and timers merged on one virtual clock.
#include "replay/replay_schedule.h"

namespace frost {

// Feeds a replay's commands to the message loop as events while moving the virtual clock. Each
// wait call picks up at next_ and runs until an event, the deadline or the end of the script stops
// it. The clock and the command list are held by reference, so both must outlive the schedule.
ReplaySchedule::ReplaySchedule(VirtualClock& clock, const std::vector<ReplayCommand>& commands,
                               std::function<void()> dump)
    : clock_(clock), commands_(commands), dump_(std::move(dump)) {}

std::optional<Event> ReplaySchedule::wait(std::optional<std::int64_t> deadline_ms) {
  while (next_ < commands_.size()) {
    const ReplayCommand& command = commands_[next_];
    // With a deadline of 500, a command at 501 stays unread for the next call, while one at 500 is
    // handed out now.
    if (deadline_ms && *deadline_ms < command.at_ms) {
      clock_.advance_to(*deadline_ms);
      return std::nullopt;
    }
    clock_.advance_to(command.at_ms);
    // Counted before the switch, since most cases leave by return or throw and would otherwise
    // repeat.
    ++next_;
    switch (command.action) {
      case ReplayAction::Key: return KeyDownEvent{command.key, 0};
      case ReplayAction::Text: return TextInputEvent{command.text};
      case ReplayAction::Dump: dump_(); break;
      case ReplayAction::End: throw ReplayFinished{};
      case ReplayAction::MouseMove: return MouseMoveEvent{command.x, command.y, 0};
      case ReplayAction::MouseDown: return MouseButtonEvent{command.x, command.y, true, 0};
      case ReplayAction::MouseUp: return MouseButtonEvent{command.x, command.y, false, 0};
      case ReplayAction::FocusLost: return FocusLostEvent{};
      case ReplayAction::FocusGained: return ActivateEvent{};
      case ReplayAction::Resize: return ResizeEvent{command.x, command.y};
      case ReplayAction::Close: return CloseRequestEvent{};
      // Virtual time already leaves the stalled real time out; the note is for the reader.
      case ReplayAction::Stall: break;
    }
  }
  throw ReplayFinished{};
}

}  // namespace frost
