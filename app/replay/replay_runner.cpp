// replay_runner.cpp: building the headless main window for a replay and running it to its end.
#include "app/replay/replay_runner.h"

#include <memory>
#include <vector>

#include "app/main_form.h"
#include "app/replay/replay_loop.h"
#include "app/replay/replay_schedule.h"
#include "app/replay/state_dump.h"
#include "platform/audio/silent_output.h"
#include "platform/headless_host.h"

namespace frost {
namespace {

// Everything a replay runs on, made in the order the window needs it.
class ReplaySession {
 public:
  ReplaySession(const ReplayScript& script, std::ostream& out)
      : out_(out),
        schedule_(clock_, script.commands, [this] { dump(); }),
        host_(script.display_width, script.display_height) {
    app_.Title = "Frostvale";
    const std::uint32_t seed = script.seed;
    // The window is created at time 0; FormCreate seeds the generator from the file.
    form_ = std::make_unique<TMainForm>(app_, MainFormServices{random_, [seed] { return seed; }, open_silent_output});
    form_->DGCAudio1->set_cue_observer([this](int slot, Cue cue) { cues_.push_back({slot, cue}); });
  }

  void run() {
    if (run_replay_loop(app_, *form_, schedule_) == ReplayEnding::WindowClosed)
      out_ << "closed at " << clock_.now_ms() << '\n';
    dump();
  }

 private:
  void dump() {
    write_state_dump(out_, *form_, DumpMoment{clock_.now_ms(), random_.draws(), cues_, app_.shown_messages()});
    cues_.clear();
  }

  std::ostream& out_;
  std::vector<CueCall> cues_;
  VirtualClock clock_;
  ReplaySchedule schedule_;
  HeadlessHost host_;
  TApplication app_{clock_, schedule_, host_};
  Random random_;
  std::unique_ptr<TMainForm> form_;
};

}  // namespace

void run_replay(const ReplayScript& script, std::ostream& out) { ReplaySession(script, out).run(); }

int run_replay_file(const std::string& path, std::ostream& out, std::ostream& err) {
  ReplayScript script;
  try {
    script = read_replay_file(path);
  } catch (const ReplayError& e) {
    err << "frostvale: " << e.what() << '\n';
    return 2;
  }
  run_replay(script, out);
  out.flush();
  return 0;
}

}  // namespace frost
