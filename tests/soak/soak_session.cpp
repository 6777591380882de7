// soak_session.cpp: the replay's own schedule and loop, with the checks in place of the dumps.
#include "tests/soak/soak_session.h"

#include <memory>
#include <sstream>
#include <vector>

#include "replay/replay_window.h"
#include "tests/support/main_window.h"

namespace frost::soak {
namespace {

// Thrown out of the loop at the first fault, past the handlers' error reports as the
// schedule's own end is.
struct FaultFound {};

class SoakSession {
 public:
  SoakSession(const ReplayScript& script, InvariantCheck& check)
      : script_(script), check_(check), window_(script, frost::testing::make_main_window, [this] { look(); }) {
    check_.new_window();
    // Count the game clock's ticks on the way to its own handler.
    TTimer* clock = window_.form().TimerSpel;
    clock->OnTimer = [this, tick = clock->OnTimer](TObject* sender) {
      ++result_.clock_ticks;
      tick(sender);
    };
  }

  SessionResult run() {
    try {
      window_.run();
      final_look_ = true;
      look();  // the last state, after the script's end or the window's closing
    } catch (const FaultFound&) {
      window_.form().ModalBoxes().clear();
    }
    result_.virtual_ms = window_.now_ms();
    return std::move(result_);
  }

 private:
  // Every key and text command is followed by a dump command at the same moment.
  void look() {
    if (!final_look_) count_commands_up_to_this_look();
    window_.forget_cues();
    result_.fault = check_.check(window_.form(), window_.app());
    if (result_.fault.empty()) return;
    std::ostringstream dump;
    window_.write_dump(dump);
    result_.fault_dump = dump.str();
    throw FaultFound{};
  }

  // The dump commands come to look() in file order; the key and text commands before each
  // one are those the window has been given.
  void count_commands_up_to_this_look() {
    const std::vector<ReplayCommand>& commands = script_.commands;
    while (cursor_ < commands.size() && commands[cursor_].action != ReplayAction::Dump) {
      ++result_.commands;
      ++cursor_;
    }
    ++cursor_;
  }

  const ReplayScript& script_;
  std::size_t cursor_ = 0;
  bool final_look_ = false;
  InvariantCheck& check_;
  SessionResult result_;
  ReplayWindow window_;
};

}  // namespace

SessionResult run_soak_session(const ReplayScript& script, InvariantCheck& check) {
  return SoakSession(script, check).run();
}

}  // namespace frost::soak
