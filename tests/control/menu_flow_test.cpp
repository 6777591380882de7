// menu_flow_test.cpp: the start command, the table over the intro and its OK button, and the
// music switch.
#include <gtest/gtest.h>

#include "tests/control/piece_fixture.h"
#include "tests/control/screen_probe.h"

namespace frost::testing {
namespace {

// Drives the form through key presses, direct handler calls and simulated time, then checks its
// timers, panels and board, the screen state and the recorded sound cues. Cues pile up as time
// runs, so the list is cleared before a step whose sounds are compared. Keys go to whatever has
// the focus, so a focused OK button keeps F1 and Esc from the window.
TEST(StartCommand, TheFirstTickComesAfterThePreviousGamesIntervalThenTheNewGamesOwn) {
  ControlHarness game;
  game.start();
  game->FallInterval = 40;  // where a long game leaves it
  game.key(VK_F1);
  // The clock took the old 40 before FallInterval went back to 350, so the first tick is due at 40
  // ms: none after 39, one after 1 more.
  EXPECT_EQ(game->TimerSpel->Interval(), 40);
  EXPECT_EQ(game->FallInterval, 350);
  game.run_for(39);
  EXPECT_EQ(game->NewPieceNeeded, 1) << "no tick yet";
  game.run_for(1);
  EXPECT_EQ(game->NewPieceNeeded, 0) << "the first tick spawns";
  EXPECT_EQ(game->TimerSpel->Interval(), 150) << "the opening bonus piece's cap of the new 350";
}

TEST(StartCommand, StopsTheAttractModeBeforeTheSetUpSoTheGameGetsItsRandomRows) {
  ControlHarness game;
  game.start();
  game.run_for(20000);  // the attract pattern covers the board
  auto shown_in_rows = [&](int first_row, int last_row) {
    int shown = 0;
    for (int n = cell_index(first_row, 0); n <= cell_index(last_row, kBoardColumns - 1); ++n)
      shown += game->Board[n].Occupied();
    return shown;
  };
  // Without this, the check for empty rows after F1 would also pass on a board that never showed a
  // pattern.
  ASSERT_GT(shown_in_rows(0, 23), 0);
  game.cues.clear();

  game.key(VK_F1);

  EXPECT_EQ(shown_in_rows(0, 23), 0) << "the attract pattern should be gone";
  EXPECT_GT(shown_in_rows(24, 27), 0) << "a started game has its random bottom rows";
  EXPECT_EQ(game.cues, (Cues{{10, Cue::Stop}, {11, Cue::Stop}, {2, Cue::Play}}));
  EXPECT_FALSE(game->TimerCool->Enabled());
  EXPECT_FALSE(game->TimerStartMusic->Enabled());
  EXPECT_FALSE(game->HighPanel->Visible());
  EXPECT_EQ(ScreenState(*game), "Playing");
}

TEST(StartCommand, DoesNothingWhileANameIsBeingEntered) {
  ControlHarness game;
  game.start();
  // The hidden PanelOK is the only thing that holds the start back here; the intro and its attract
  // mode are still on.
  game->PanelOK->Hide();
  game.cues.clear();
  game->ImageStartClick(game->ImageStart);
  EXPECT_TRUE(game->PanelIntro->Visible());
  EXPECT_TRUE(game->TimerCool->Enabled());
  EXPECT_FALSE(game->TimerSpel->Enabled());
  EXPECT_TRUE(game.cues.empty());
}

TEST(HighScoreTable, F2ShowsItOverTheIntroAndOnlyOkTakesItAway) {
  ControlHarness game;
  game.start();
  game.key(VK_F2);
  EXPECT_EQ(ScreenState(*game), "IntroTable");
  // With OK focused these keys do not reach the window, where F1 would start a game and Esc would
  // end the program.
  for (TKey key : {VK_F1, VK_F2, VK_ESCAPE, VK_LEFT, TKey{'P'}}) game.key(key);
  EXPECT_EQ(ScreenState(*game), "IntroTable");
  EXPECT_FALSE(game->Closed());
  game.cues.clear();
  game.key(VK_SPACE);
  EXPECT_EQ(ScreenState(*game), "Intro");
  EXPECT_TRUE(game.cues.empty()) << "OK over the intro changes no sound";
  EXPECT_TRUE(game->TimerCool->Enabled()) << "the attract mode goes on";
}

TEST(HighScoreTable, OkAfterAGameGoesBackToTheIntro) {
  ControlHarness game;
  PlayUntilTopOut(game);
  // What the game-over procedure leaves when the result is only shown, not entered.
  game->PanelOK->Show();
  game->HighPanel->Show();
  game->FocusControl(game->Buttonok);
  ASSERT_EQ(ScreenState(*game), "ResultShown");

  game.key(VK_RETURN);

  EXPECT_EQ(ScreenState(*game), "Intro");
  EXPECT_EQ(game.cues, (Cues{{10, Cue::Stop}, {9, Cue::Stop}, {11, Cue::Play}}));
  EXPECT_FALSE(game->TimerStartMusic->Enabled());
  // Unlike OK over the intro, this way back leaves the attract mode off, so music 11 is played
  // just once.
  EXPECT_FALSE(game->TimerCool->Enabled());
}

struct SwitchCase {
  const char* caption;
  bool game_running;
  Cues cues;
  const char* caption_after;
};

// Switching off stops sound 9 with or without a game; switching on restarts it only while a game
// runs. Each case runs once per click handler on a fresh harness, so no caption or cue carries
// over.
TEST(MusicSwitch, TheCaptionIsItsStateAndTheGameMusicFollowsIt) {
  const SwitchCase cases[] = {
      {"ON / off", false, {{9, Cue::Stop}}, "on / OFF"},
      {"ON / off", true, {{9, Cue::Stop}}, "on / OFF"},
      {"on / OFF", false, {}, "ON / off"},
      {"on / OFF", true, {{9, Cue::Restart}}, "ON / off"},
  };
  for (const SwitchCase& c : cases) {
    for (const bool by_label : {false, true}) {
      SCOPED_TRACE(std::string(c.caption) + (c.game_running ? ", game running" : ", no game") +
                   (by_label ? ", label" : ", image"));
      ControlHarness game;
      game.start();
      game->LabelOnOff->SetCaption(c.caption);
      // The running clock is what marks a game as on; the intro is still showing.
      game->TimerSpel->SetEnabled(c.game_running);
      game.cues.clear();
      if (by_label)
        game->LabelonoffClick(game->LabelOnOff);
      else
        game->ImagemusicClick(game->Imagemusic);
      EXPECT_EQ(game.cues, c.cues);
      EXPECT_EQ(game->LabelOnOff->Caption(), c.caption_after);
    }
  }
}

}  // namespace
}  // namespace frost::testing
