// replay_window.h: the main window a replay runs on, headless: a virtual clock, the script's
// schedule, a screen that is not there, silent sound and the file's seed.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "app/main_form.h"
#include "app/replay/replay_loop.h"
#include "app/replay/replay_schedule.h"
#include "app/replay/replay_script.h"
#include "app/replay/state_dump.h"
#include "platform/headless_host.h"

namespace frost {

class ReplayWindow {
 public:
  // `on_dump` runs at each dump command of the script, between two handlers.
  ReplayWindow(const ReplayScript& script, std::function<void()> on_dump);

  ReplayEnding run() { return run_replay_loop(app_, *form_, schedule_); }
  // The state as it stands, with the sound calls since the previous dump.
  void write_dump(std::ostream& out);
  void forget_cues() { cues_.clear(); }

  TMainForm& form() { return *form_; }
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
  std::unique_ptr<TMainForm> form_;
};

}  // namespace frost
