// invariants_test.cpp: the soak's checks must see the faults they are there for, and a
// board read off the board must reach them as a message box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/game_harness.h"
#include "tests/soak/invariants.h"

namespace frost::testing {
namespace {

// F1 and the first tick, which spawns: a game running with a piece in flight.
void StartGame(GameHarness& game, soak::InvariantCheck& check) {
  game.start();
  ASSERT_EQ(check.check(*game, game.app), "");
  game.key(VK_F1);
  // One full interval lets the timer fire once, which spawns the piece.
  game.run_for(game->TimerSpel->Interval());
  ASSERT_TRUE(game->FallingPiece[1].InFlight());
  // This look takes the step from Intro to Playing: it counts the game and stores score 0 and
  // level 1, which later looks compare with.
  ASSERT_EQ(check.check(*game, game.app), "");
}

TEST(SoakInvariants, AGameOfRealPlayPassesEveryLook) {
  GameHarness game;
  soak::InvariantCheck check;
  StartGame(game, check);
  // Ends when the table panel shows, or after 400 steps of 120 ms, 48 seconds of game time. The
  // look inside the body still sees the step that brought the panel up, so the game over is
  // counted.
  for (int n = 0; n < 400 && !game->HighPanel->Visible(); ++n) {
    game.key(n % 3 == 0 ? VK_UP : n % 3 == 1 ? VK_LEFT : VK_DOWN);
    game.run_for(120);
    ASSERT_EQ(check.check(*game, game.app), "") << "after step " << n;
  }
  EXPECT_EQ(check.games_started(), 1u);
  EXPECT_EQ(check.game_overs(), 1u) << "the fast drops should have filled the board";
}

TEST(SoakInvariants, ABoardIndexOffTheBoardEndsAsAMessageBoxTheCheckReports) {
  GameHarness game;
  soak::InvariantCheck check;
  StartGame(game, check);
  // Block 1 stands away from the left wall, so Left looks beside its cell: at Board[0].
  PieceBlock& block = game->FallingPiece[1];
  block.image->SetLeft(5 * kCellPixels);
  block.cell = 1;
  game.key(VK_LEFT);
  ASSERT_EQ(game.app.shown_messages().size(), 1u);
  EXPECT_EQ(game.app.shown_messages()[0], "board index 0 outside 1..616");
  // The moved block no longer matches its cell either, but check() looks at message boxes first.
  EXPECT_EQ(check.check(*game, game.app), "a message box was shown: \"board index 0 outside 1..616\"");
}

struct Fault {
  const char* name;
  std::function<void(TMainForm&)> make;
  const char* report;
};

TEST(SoakInvariants, EachFaultIsReported) {
  // Each entry trips one test in check(). A left of -kCellPixels is still a multiple of the cell
  // size, so only the sign gives it away; a top of kBoardRows cells is caught as one row too many.
  const Fault faults[] = {
      {"a block left of the playfield", [](TMainForm& f) { f.f[1]->SetLeft(-kCellPixels); },
       "off the playfield grid"},
      {"a block below the bottom row", [](TMainForm& f) { f.f[1]->SetTop(kBoardRows * kCellPixels); },
       "off the playfield grid"},
      {"a block between two cells", [](TMainForm& f) { f.f[1]->SetTop(f.f[1]->Top() + 7); },
       "off the playfield grid"},
      {"a block away from its cell", [](TMainForm& f) { f.FallingPiece[1].cell += 1; }, "but its cell is"},
      {"the score falls", [](TMainForm& f) { f.Point->SetCaption("-1"); }, "the score fell from 0 to -1"},
      {"the level falls", [](TMainForm& f) { f.LevelText->SetCaption("0"); }, "the level fell from 1 to 0"},
      {"a running game under the intro", [](TMainForm& f) { f.PanelIntro->Show(); },
       "match none of the six screens"},
      {"the table over a running game", [](TMainForm& f) { f.HighPanel->Show(); },
       "match none of the six screens"},
  };
  for (const Fault& fault : faults) {
    GameHarness game;
    soak::InvariantCheck check;
    StartGame(game, check);
    // No time runs between the fault and the look, so the game can't move the piece or rewrite a
    // caption first.
    fault.make(*game);
    EXPECT_THAT(check.check(*game, game.app), ::testing::HasSubstr(fault.report)) << fault.name;
  }
}

TEST(SoakInvariants, ANewGameMayStartFromZeroAgain) {
  GameHarness game;
  soak::InvariantCheck check;
  StartGame(game, check);
  game->Point->SetCaption("900");
  game->LevelText->SetCaption("7");
  // Stores 900 and 7 as the numbers the next look compares with.
  ASSERT_EQ(check.check(*game, game.app), "");
  game.key(VK_ESCAPE);
  // This look must see the intro. Without it the check would go from Playing to Playing and report
  // the new game's score as a fall from 900.
  ASSERT_EQ(check.check(*game, game.app), "");
  game.key(VK_F1);
  EXPECT_EQ(check.check(*game, game.app), "");
  EXPECT_EQ(check.games_started(), 2u);
}

}  // namespace
}  // namespace frost::testing
