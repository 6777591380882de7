// soak_session.cpp: the replay's own schedule and loop, with the checks in place of the dumps.
#include "tests/soak/soak_session.h"

#include <memory>
#include <sstream>
#include <vector>

#include "app/main_form.h"
#include "app/replay/replay_loop.h"
#include "app/replay/replay_schedule.h"
#include "app/replay/state_dump.h"
#include "platform/audio/silent_output.h"
#include "platform/headless_host.h"

namespace frost::soak {
namespace {

// Thrown out of the loop at the first fault, past the handlers' error reports as the
// schedule's own end is.
struct FaultFound {};

class SoakSession {
 public:
  SoakSession(const ReplayScript& script, InvariantCheck& check)
      : script_(script),
        check_(check),
        schedule_(clock_, script.commands, [this] { look(); }),
        host_(script.display_width, script.display_height) {
    check_.new_window();
    app_.Title = "Frostvale";
    const std::uint32_t seed = script.seed;
    form_ = std::make_unique<TMainForm>(app_, MainFormServices{random_, [seed] { return seed; }, open_silent_output});
    form_->DGCAudio1->set_cue_observer([this](int slot, Cue cue) { cues_.push_back({slot, cue}); });
    // Count the game clock's ticks on the way to its own handler.
    form_->TimerSpel->OnTimer = [this, tick = form_->TimerSpel->OnTimer](TObject* sender) {
      ++result_.clock_ticks;
      tick(sender);
    };
  }

  SessionResult run() {
    try {
      run_replay_loop(app_, *form_, schedule_);
      final_look_ = true;
      look();  // the last state, after the script's end or the window's closing
    } catch (const FaultFound&) {
      form_->ModalBoxes().clear();
    }
    result_.virtual_ms = clock_.now_ms();
    return std::move(result_);
  }

 private:
  // Every key and text command is followed by a dump command at the same moment.
  void look() {
    if (!final_look_) count_commands_up_to_this_look();
    cues_.clear();
    result_.fault = check_.check(*form_, app_);
    if (result_.fault.empty()) return;
    std::ostringstream dump;
    write_state_dump(dump, *form_, DumpMoment{clock_.now_ms(), random_.draws(), cues_, app_.shown_messages()});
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
  std::vector<CueCall> cues_;
  VirtualClock clock_;
  ReplaySchedule schedule_;
  HeadlessHost host_;
  TApplication app_{clock_, schedule_, host_};
  Random random_;
  std::unique_ptr<TMainForm> form_;
};

}  // namespace

SessionResult run_soak_session(const ReplayScript& script, InvariantCheck& check) {
  return SoakSession(script, check).run();
}

}  // namespace frost::soak
