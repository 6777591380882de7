// quit_test.cpp: Esc leaves a game for the intro, and ends the program from the intro.
#include <gtest/gtest.h>

#include "tests/control/control_harness.h"

namespace frost::testing {
namespace {

using Cues = std::vector<ControlHarness::SoundCue>;

TEST(Quit, EscInTheIntroStopsTheClockPlaysTheIntroMusicAndEndsTheProgram) {
  ControlHarness game;
  game.start();
  game.cues.clear();
  game.key(VK_ESCAPE);
  EXPECT_EQ(game.cues, (Cues{{9, Cue::Stop}, {11, Cue::Play}}));
  EXPECT_FALSE(game->TimerSpel->Enabled());
  EXPECT_EQ(game->TimerSpel->Interval(), 1000);
  EXPECT_TRUE(game->Closed());
}

TEST(Quit, EscDuringAGameReturnsToTheIntro) {
  ControlHarness game;
  game.start();
  // A game in progress, as far as the flags tell: intro hidden, clock running fast.
  game->PanelIntro->Hide();
  game->TimerSpel->SetInterval(51);
  game->TimerSpel->SetEnabled(true);
  game->TimerStartMusic->SetEnabled(true);
  game.key(VK_ESCAPE);
  EXPECT_TRUE(game->PanelIntro->Visible());
  EXPECT_FALSE(game->Closed());
  EXPECT_FALSE(game->TimerSpel->Enabled());
  EXPECT_EQ(game->TimerSpel->Interval(), 1000);
  EXPECT_FALSE(game->TimerStartMusic->Enabled());
}

TEST(Quit, EscNeverReachesTheWindowWhileTheOkButtonHasTheFocus) {
  ControlHarness game;
  game.start();
  game->HighPanel->Show();
  game->FocusControl(game->Buttonok);
  game.key(VK_ESCAPE);
  EXPECT_FALSE(game->Closed());
}

}  // namespace
}  // namespace frost::testing
