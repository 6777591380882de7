// screen_state_name.cpp: the screens by their flags. No screen variable exists: the panels,
// the game clock and the focus are the state.
#include "app/replay/screen_state_name.h"

#include <array>

#include "app/main_form.h"

namespace frost {
namespace {

enum class Focus : std::uint8_t { Window, Hightext, Buttonok, Other };
// How a screen wants Labelpause: it tells a paused game from a running one and nothing else.
enum class Pause : std::uint8_t { Ignored, Shown, Hidden };

struct ScreenFlags {
  std::string_view name;
  bool intro;       // PanelIntro visible
  bool high;        // HighPanel visible
  bool ok;          // PanelOK visible
  bool clock_on;    // TimerSpel enabled
  bool no_game;     // TimerSpel's interval is 1000
  Focus focus;
  Pause pause;
};

constexpr std::array<ScreenFlags, 6> kScreens{{
    {"Intro", true, false, true, false, true, Focus::Window, Pause::Ignored},
    {"IntroTable", true, true, true, false, true, Focus::Buttonok, Pause::Ignored},
    {"Playing", false, false, true, true, false, Focus::Window, Pause::Hidden},
    {"Paused", false, false, true, false, false, Focus::Window, Pause::Shown},
    {"NameEntry", false, true, false, false, true, Focus::Hightext, Pause::Ignored},
    {"ResultShown", false, true, true, false, true, Focus::Buttonok, Pause::Ignored},
}};

Focus focus_of(const TMainForm& form) {
  const TControl* active = form.ActiveControl();
  if (active == nullptr) return Focus::Window;
  if (active == form.Hightext) return Focus::Hightext;
  if (active == form.Buttonok) return Focus::Buttonok;
  return Focus::Other;
}

}  // namespace

std::string_view screen_state_name(const TMainForm& form) {
  const Focus focus = focus_of(form);
  const bool pause_shown = form.Labelpause->Visible();
  for (const ScreenFlags& screen : kScreens) {
    if (screen.intro != form.PanelIntro->Visible() || screen.high != form.HighPanel->Visible() ||
        screen.ok != form.PanelOK->Visible() || screen.clock_on != form.TimerSpel->Enabled() ||
        screen.no_game != (form.TimerSpel->Interval() == 1000) || screen.focus != focus)
      continue;
    if (screen.pause == Pause::Shown && !pause_shown) continue;
    if (screen.pause == Pause::Hidden && pause_shown) continue;
    return screen.name;
  }
  return "other";
}

}  // namespace frost
