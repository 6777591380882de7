// replay_window.h: the main window a replay runs on, headless: a virtual clock, the script's
// schedule, a screen that is not there, silent sound and the file's seed.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "control/control_window.h"
#include "game/window_services.h"
#include "replay/replay_loop.h"
#include "replay/replay_schedule.h"
#include "replay/replay_script.h"
#include "replay/state_dump.h"
#include "platform/headless/headless_host.h"

namespace frost {

// Builds the window a replay runs on; the program hands in its own main window, so the replay
// engine never needs to know how that is made.
using MakeWindow = std::function<std::unique_ptr<ControlWindow>(TApplication&, WindowServices)>;

class ReplayWindow {
 public:
  // `on_dump` runs at each dump command of the script, between two handlers.
  ReplayWindow(const ReplayScript& script, const MakeWindow& make_window, std::function<void()> on_dump);

  ReplayEnding run() { return run_replay_loop(app_, *form_); }
  // The state as it stands, with the sound calls since the previous dump.
  void write_dump(std::ostream& out);
  void forget_cues() { cues_.clear(); }

  ControlWindow& form() { return *form_; }
  TApplication& app() { return app_; }
  std::int64_t now_ms() const { return clock_.now_ms(); }

 private:
  // In the order the window needs them.
  std::vector<CueCall> cues_;
  VirtualClock clock_;
  ReplaySchedule schedule_;
  HeadlessHost host_;
  TApplication app_{clock_, schedule_, host_};
  Random random_;
  std::unique_ptr<ControlWindow> form_;
};

}  // namespace frost
