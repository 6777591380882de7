// replay_window.cpp: building the headless main window of a replay.
#include "replay/replay_window.h"

#include "platform/audio/silent_output.h"

namespace frost {

ReplayWindow::ReplayWindow(const ReplayScript& script, const MakeWindow& make_window,
                           std::function<void()> on_dump)
    : schedule_(clock_, script.commands, std::move(on_dump)),
      host_(script.display_width, script.display_height) {
  app_.Title = "Frostvale";
  const std::uint32_t seed = script.seed;
  // The window is created at time 0; FormCreate seeds the generator from the file.
  form_ = make_window(app_, WindowServices{random_, [seed] { return seed; }, open_silent_output});
  form_->DGCAudio1->set_cue_observer([this](int slot, Cue cue) { cues_.push_back({slot, cue}); });
}

void ReplayWindow::write_dump(std::ostream& out) {
  write_state_dump(out, *form_, DumpMoment{clock_.now_ms(), random_.draws(), cues_, app_.shown_messages()});
  cues_.clear();
}

}  // namespace frost
