// screen_state.cpp: the screens by their flags.
#include "screens/screen_state.h"

#include <array>
#include <cstdint>

namespace frost {
namespace {

// The focus cut down to what the table of screens tells apart. No row asks for Other, so focus on
// any further control makes CurrentScreen answer ScreenState::Other.
enum class Focus : std::uint8_t { Window, Hightext, Buttonok, Other };
// How a screen wants Labelpause: it tells a paused game from a running one and nothing else.
enum class Pause : std::uint8_t { Ignored, Shown, Hidden };

struct ScreenFlags {
  ScreenState state;
  std::string_view name;
  bool intro;     // PanelIntro visible
  bool high;      // HighPanel visible
  bool ok;        // PanelOK visible
  bool clock_on;  // TimerSpel enabled
  // Tells a paused game from no game: the clock is off in both, but a paused one keeps a game
  // interval.
  bool no_game;   // TimerSpel's interval is kNoGameInterval
  Focus focus;
  Pause pause;
};

// No two rows agree on all of intro to focus, so at most one can match and their order is free.
// IntroTable and ResultShown differ in intro alone. A size above the row count would add a zeroed
// row that reads as Intro with an empty name.
constexpr std::array<ScreenFlags, 6> kScreens{{
    {ScreenState::Intro, "Intro", true, false, true, false, true, Focus::Window, Pause::Ignored},
    {ScreenState::IntroTable, "IntroTable", true, true, true, false, true, Focus::Buttonok, Pause::Ignored},
    {ScreenState::Playing, "Playing", false, false, true, true, false, Focus::Window, Pause::Hidden},
    {ScreenState::Paused, "Paused", false, false, true, false, false, Focus::Window, Pause::Shown},
    {ScreenState::NameEntry, "NameEntry", false, true, false, false, true, Focus::Hightext, Pause::Ignored},
    {ScreenState::ResultShown, "ResultShown", false, true, true, false, true, Focus::Buttonok, Pause::Ignored},
}};

Focus focus_of(const GameWindow& form) {
  const TControl* active = form.ActiveControl();
  // No active control means the window itself has the focus, as Intro, Playing and Paused require.
  if (active == nullptr) return Focus::Window;
  if (active == form.Hightext) return Focus::Hightext;
  if (active == form.Buttonok) return Focus::Buttonok;
  return Focus::Other;
}

}  // namespace

ScreenState CurrentScreen(const GameWindow& form) {
  const Focus focus = focus_of(form);
  const bool pause_shown = form.Labelpause->Visible();
  for (const ScreenFlags& screen : kScreens) {
    if (screen.intro != form.PanelIntro->Visible() || screen.high != form.HighPanel->Visible() ||
        screen.ok != form.PanelOK->Visible() || screen.clock_on != form.TimerSpel->Enabled() ||
        screen.no_game != (form.TimerSpel->Interval() == kNoGameInterval) || screen.focus != focus)
      continue;
    // With the clock stopped at a game interval but Labelpause hidden, Paused is refused too and
    // the result is Other.
    if (screen.pause == Pause::Shown && !pause_shown) continue;
    if (screen.pause == Pause::Hidden && pause_shown) continue;
    return screen.state;
  }
  return ScreenState::Other;
}

std::string_view ScreenStateName(ScreenState state) {
  for (const ScreenFlags& screen : kScreens)
    if (screen.state == state) return screen.name;
  // Other has no row, so it ends here, as would a new state without one.
  return "other";
}

}  // namespace frost
