// replay_schedule.h: a replay's commands handed to the message loop at their virtual times.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "replay/replay_script.h"
#include "platform/widgets/clock.h"
#include "platform/widgets/event_source.h"

namespace frost {

// Thrown out of the loop when the script has nothing more to give. It is no std::exception
// on purpose: the handlers' error reports must not catch it, so it also leaves the loop
// of an open message box.
struct ReplayFinished {};

// The event source of a replay. Time moves only here: to the next command or to the next
// timer's due time, whichever comes first, and a command wins a tie, so commands at t run
// before the timers due at t.
class ReplaySchedule final : public EventSource {
 public:
  ReplaySchedule(VirtualClock& clock, const std::vector<ReplayCommand>& commands, std::function<void()> dump);

  // Returns the event of the next command once its time has come, or nothing once the
  // deadline has come first. "dump" commands are carried out in here and "stall" notes
  // passed over; "end", or the end of
  // the commands, throws ReplayFinished with the clock at the time of the last command.
  std::optional<Event> wait(std::optional<std::int64_t> deadline_ms) override;
  // When the next command is due; nothing once every command has been handed out.
  std::optional<std::int64_t> next_command_ms() const {
    if (next_ >= commands_.size()) return std::nullopt;
    return commands_[next_].at_ms;
  }

 private:
  VirtualClock& clock_;
  const std::vector<ReplayCommand>& commands_;
  std::function<void()> dump_;
  std::size_t next_ = 0;
};

}  // namespace frost
