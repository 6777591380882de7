// focus_pause_test.cpp: losing the keyboard focus pauses a running game as P does, and
// changes nothing on any other screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/control/piece_fixture.h"
#include "tests/control/screen_probe.h"
#include "tests/support/game_harness.h"

namespace frost::testing {
namespace {

void LoseFocus(GameHarness& game) { game.app.Dispatch(FocusLostEvent{}); }

TEST(FocusPause, ARunningGamePausesAsWithPAndStaysPausedWhenTheFocusComesBack) {
  GameHarness game;
  StartGameOnEmptyBoard(game);
  DrawBoard(game, {"......................", "..........1..........."});
  const int interval = game->TimerSpel->Interval();
  ASSERT_EQ(ScreenState(*game), "Playing");

  LoseFocus(game);

  EXPECT_EQ(ScreenState(*game), "Paused");
  EXPECT_TRUE(game->Labelpause->Visible());
  EXPECT_EQ(game->Labelpause->Caption(), "Pause (P)");
  EXPECT_EQ(game->TimerSpel->Interval(), interval) << "the pace is kept for the resume";
  const std::string before = Where(game, 1);
  game.run_for(10 * interval);
  EXPECT_EQ(Where(game, 1), before) << "the clock stopped: the piece does not fall";

  // A second loss (the focus went from one other window to the next) does not resume it,
  // nor does the window's coming back: only P does.
  LoseFocus(game);
  game.app.Dispatch(ActivateEvent{});
  EXPECT_EQ(ScreenState(*game), "Paused");
  game.key('P');
  EXPECT_EQ(ScreenState(*game), "Playing");
  game.run_for(interval);
  EXPECT_NE(Where(game, 1), before);
}

TEST(FocusPause, AFastDropPausesAndGoesOnFastAfterP) {
  GameHarness game;
  StartGameOnEmptyBoard(game);
  DrawBoard(game, {"......................", "..........1..........."});
  game.key(VK_DOWN);
  LoseFocus(game);
  EXPECT_EQ(ScreenState(*game), "Paused");
  EXPECT_EQ(game->TimerSpel->Interval(), 51);
}

struct OtherScreen {
  const char* state;
  std::function<void(GameHarness&)> reach;
};

TEST(FocusPause, EveryOtherScreenIsLeftAsItIs) {
  const OtherScreen screens[] = {
      {"Intro", [](GameHarness& game) { game.start(); }},
      {"IntroTable", [](GameHarness& game) { game.start(); game.key(VK_F2); }},
      {"Paused", [](GameHarness& game) { StartGameOnEmptyBoard(game); game.key('P'); }},
      {"NameEntry", [](GameHarness& game) { PlayUntilTopOut(game); }},
      {"ResultShown",
       [](GameHarness& game) {
         PlayUntilTopOut(game);
         // What the game-over procedure leaves when the result is only shown.
         game->Hightext->SetEnabled(false);
         game->PanelOK->Show();
         game->FocusControl(game->Buttonok);
       }},
      // Esc from a paused game: the intro, with the pause label still up underneath.
      {"Intro", [](GameHarness& game) { StartGameOnEmptyBoard(game); game.key('P'); game.key(VK_ESCAPE); }},
  };
  for (const OtherScreen& screen : screens) {
    GameHarness game;
    screen.reach(game);
    ASSERT_EQ(ScreenState(*game), screen.state);
    const std::string flags = Flags(*game);
    const TControl* focus = game->ActiveControl();
    game.cues.clear();

    LoseFocus(game);

    EXPECT_EQ(Flags(*game), flags) << "in " << screen.state;
    EXPECT_EQ(game->ActiveControl(), focus) << "in " << screen.state;
    EXPECT_TRUE(game.cues.empty()) << "in " << screen.state << ": " << CueText(game.cues);
  }
}

TEST(FocusPause, ALossBeforeTheWindowFirstActivatedDoesNothing) {
  GameHarness game;
  game.app.Start(*game);
  LoseFocus(game);
  game.app.Dispatch(ActivateEvent{});
  EXPECT_EQ(ScreenState(*game), "Intro");
  EXPECT_FALSE(game->Labelpause->Visible());
}

}  // namespace
}  // namespace frost::testing
