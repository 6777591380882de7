// screen_probe.h: reading the screen state back from the window's flags, and the sound cues
// in a short form, so a test can print what the player would see after each step.
#pragma once

#include <string>
#include <vector>

#include "tests/control/control_harness.h"

namespace frost::testing {

using Cues = std::vector<SoundCue>;

// The screen state that the panels, the game clock and the focus add up to, or "other" when
// they match no state at all (which is a fault wherever a test expects a state).
inline std::string ScreenState(const ControlWindow& form) {
  const bool intro = form.PanelIntro->Visible();
  const bool high = form.HighPanel->Visible();
  const bool ok = form.PanelOK->Visible();
  const bool clock_on = form.TimerSpel->Enabled();
  const bool no_game = form.TimerSpel->Interval() == 1000;
  const TControl* focus = form.ActiveControl();
  const bool window = focus == nullptr;
  const bool button = focus == form.Buttonok;
  const bool edit = focus == form.Hightext;

  if (intro && !high && ok && !clock_on && no_game && window) return "Intro";
  if (intro && high && ok && !clock_on && no_game && button) return "IntroTable";
  if (!intro && !high && ok && !no_game && window) {
    if (clock_on && !form.Labelpause->Visible()) return "Playing";
    if (!clock_on && form.Labelpause->Visible()) return "Paused";
  }
  if (!intro && high && !ok && !clock_on && no_game && edit) return "NameEntry";
  if (!intro && high && ok && !clock_on && no_game && button) return "ResultShown";
  return "other";
}

// "R7 S9 P11": the cue's letter and its slot; a run of one cue shows as "P11*10".
inline std::string CueText(const Cues& cues, std::size_t from = 0) {
  std::string text;
  for (std::size_t i = from; i < cues.size();) {
    std::size_t run = 1;
    while (i + run < cues.size() && cues[i + run] == cues[i]) ++run;
    if (!text.empty()) text += ' ';
    text += cue_name(cues[i].cue)[0] + std::to_string(cues[i].slot);
    if (run > 1) text += '*' + std::to_string(run);
    i += run;
  }
  return text;
}

// The flags a step changes, in one line: the state, the game clock (on or off, interval),
// the attract and music timers, and the pause label.
inline std::string Flags(const ControlWindow& form) {
  auto on = [](bool v) { return std::string(v ? "on" : "off"); };
  return ScreenState(form) + " | TimerSpel " + on(form.TimerSpel->Enabled()) + " " +
         std::to_string(form.TimerSpel->Interval()) + " | TimerCool " + on(form.TimerCool->Enabled()) +
         " | TimerStartMusic " + on(form.TimerStartMusic->Enabled()) + " | pause " +
         on(form.Labelpause->Visible());
}

}  // namespace frost::testing
