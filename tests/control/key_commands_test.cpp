// key_commands_test.cpp: the keys of a game: the sideways steps against walls and blocks, the
// fast drop and its end, the pause, and the keys that must do nothing.
#include <gtest/gtest.h>

#include <array>

#include "tests/control/piece_fixture.h"
#include "tests/control/screen_probe.h"

namespace frost::testing {
namespace {

const std::string kEmpty(22, '.');

// The whole board with one drawn row at the bottom.
std::vector<std::string> WithBottomRow(const std::string& bottom) {
  std::vector<std::string> rows(kBoardRows, kEmpty);
  rows.back() = bottom;
  return rows;
}

struct StepCase {
  const char* name;
  TKey key;
  std::vector<std::string> rows;
  bool moves;
};

class SidewaysStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SidewaysStep, MovesEveryBlockOrNoneAndSoundsOnlyWhenItMoves) {
  const StepCase& c = GetParam();
  ControlHarness game;
  StartGameOnEmptyBoard(game);
  DrawBoard(game, c.rows);
  struct Place {
    int cell, left, top;
  };
  std::array<Place, kPieceBlocks + 1> before{};
  for (int k = 1; k <= kPieceBlocks; ++k) {
    const PieceBlock& block = game->FallingPiece[k];
    before[k] = {block.cell, block.image->Left(), block.image->Top()};
  }
  const int d = !c.moves ? 0 : c.key == VK_LEFT ? -1 : +1;

  game.key(c.key);

  for (int k = 1; k <= kPieceBlocks; ++k) {
    const PieceBlock& block = game->FallingPiece[k];
    EXPECT_EQ(block.cell, before[k].cell + d) << "block " << k;
    EXPECT_EQ(block.image->Left(), before[k].left + 20 * d) << "block " << k;
    EXPECT_EQ(block.image->Top(), before[k].top) << "block " << k;
  }
  EXPECT_EQ(game.cues, c.moves ? (Cues{{7, Cue::Restart}}) : Cues{});
  EXPECT_TRUE(game.app.shown_messages().empty()) << "the step raised: " << game.app.shown_messages().front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SidewaysStep,
    ::testing::Values(
        StepCase{"LeftWithRoom", VK_LEFT, {kEmpty, ".....1234.....e......."}, true},
        // Blocks 2 to 4 could go, block 1 stands in column 0: all or nothing.
        StepCase{"LeftWithABlockInColumnZero", VK_LEFT, {"1.....................", ".234.................."}, false},
        // Cell 1 has no cell 0 beside it: the wall is asked before the board.
        StepCase{"LeftFromCellOne", VK_LEFT, {"1..2..................", kEmpty}, false},
        // The first block is stopped and the later ones are free: the first still counts.
        StepCase{"LeftWithTheFirstBlockBesideAnOccupiedCell", VK_LEFT, {"....#1234.............", kEmpty}, false},
        StepCase{"LeftWithTheLastBlockBesideAnOccupiedCell", VK_LEFT, {".....1234.............", "....#5................"}, false},
        StepCase{"RightWithRoom", VK_RIGHT, {"......12.3............", kEmpty}, true},
        StepCase{"RightWithABlockAtLeft420", VK_RIGHT, {"....................12", ".....3................"}, false},
        StepCase{"RightBesideAnOccupiedCell", VK_RIGHT, {"......12#.............", kEmpty}, false},
        // Cell 616 has no cell 617 beside it.
        StepCase{"RightFromCell616", VK_RIGHT, WithBottomRow(".....................1"), false},
        // Hidden blocks hold nothing up and go along, past the edge of the board if need be.
        StepCase{"LeftWithAHiddenBlockInColumnZero", VK_LEFT, {"c12...................", kEmpty}, true},
        StepCase{"LeftWithAHiddenBlockBesideAnOccupiedCell", VK_LEFT, {"#d.12.................", kEmpty}, true},
        StepCase{"RightWithHiddenBlocksInColumn21", VK_RIGHT, {"...................12e", "....................#d"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SidewaysStep, MovesAnImageFromWhereItStandsNotFromItsCell) {
  ControlHarness game;
  StartGameOnEmptyBoard(game);
  DrawBoard(game, {".....12...............", kEmpty});
  // A turn leaves a hidden block's image behind while its cell moves on.
  PieceBlock& hidden = game->FallingPiece[5];
  hidden.cell = 10;
  hidden.image->SetLeft(300);
  hidden.image->SetTop(77);
  game.key(VK_RIGHT);
  EXPECT_EQ(hidden.cell, 11);
  EXPECT_EQ(hidden.image->Left(), 320);
  EXPECT_EQ(hidden.image->Top(), 77);
}

TEST(SidewaysStep, AHeldKeyRepeatsUntilTheWallAndShiftChangesNothing) {
  ControlHarness game;
  StartGameOnEmptyBoard(game);
  DrawBoard(game, {"...1..................", "...2..................", kEmpty});
  for (int repeat = 0; repeat < 6; ++repeat) game.key(VK_LEFT, repeat % 2 ? ssShift : ssCtrl);
  EXPECT_EQ(Where(game, 1), "1/0/0");
  EXPECT_EQ(Where(game, 2), "23/0/20");
  EXPECT_EQ(game.cues, (Cues{{7, Cue::Restart}, {7, Cue::Restart}, {7, Cue::Restart}}));
}

// A single block in open air, falling one row per tick.
class FastDrop : public ::testing::Test {
 protected:
  void SetUp() override {
    StartGameOnEmptyBoard(game);
    DrawBoard(game, {kEmpty, kEmpty, kEmpty, "..........1..........."});
  }
  int top() const { return game.form->FallingPiece[1].image->Top(); }

  ControlHarness game;
};

TEST_F(FastDrop, DownTicksEvery51MsFromTheKeyOnAndSoundsSlot7) {
  game.key(VK_DOWN);
  EXPECT_EQ(game->TimerSpel->Interval(), 51);
  EXPECT_EQ(game.cues, (Cues{{7, Cue::Restart}}));
  game.run_for(50);
  EXPECT_EQ(top(), 60);
  game.run_for(1);
  EXPECT_EQ(top(), 80);
  game.run_for(51);
  EXPECT_EQ(top(), 100);
}

TEST_F(FastDrop, DownWithTheFallIntervalAt40SlowsThePieceDown) {
  game->FallInterval = 40;
  game->TimerSpel->SetInterval(40);  // as the spawn leaves it
  game.key(VK_DOWN);
  game.run_for(40);
  EXPECT_EQ(top(), 60) << "the 40 ms tick should have been pushed back to 51 ms";
  game.run_for(11);
  EXPECT_EQ(top(), 80);
}

TEST_F(FastDrop, DownAgainDuringAFastDropDoesNothing) {
  game.key(VK_DOWN);
  game.run_for(30);
  game.key(VK_DOWN);
  EXPECT_EQ(game.cues, (Cues{{7, Cue::Restart}})) << "a second Down should be silent";
  game.run_for(21);
  EXPECT_EQ(top(), 80) << "a second Down should not restart the 51 ms period";
}

TEST_F(FastDrop, UpEndsItWithSlot8AndTheNextTickComesAFallIntervalLater) {
  game.key(VK_DOWN);
  game.run_for(20);
  game.key(VK_UP);
  EXPECT_EQ(game->TimerSpel->Interval(), 350);
  EXPECT_EQ(game.cues, (Cues{{7, Cue::Restart}, {8, Cue::Restart}}));
  EXPECT_EQ(Where(game, 1), "77/200/60") << "ending the fast drop does not turn the piece";
  game.run_for(349);
  EXPECT_EQ(top(), 60);
  game.run_for(1);
  EXPECT_EQ(top(), 80);
}

TEST_F(FastDrop, APauseKeepsItAndTheResumeWaitsOneWholeInterval) {
  game.key(VK_DOWN);
  game.run_for(40);
  game.key('P');
  EXPECT_EQ(ScreenState(*game), "Paused");
  EXPECT_EQ(game->TimerSpel->Interval(), 51);
  game.run_for(3000);
  EXPECT_EQ(top(), 60);
  game.key('P');
  EXPECT_EQ(ScreenState(*game), "Playing");
  game.run_for(50);
  EXPECT_EQ(top(), 60);
  game.run_for(1);
  EXPECT_EQ(top(), 80);
  EXPECT_EQ(game.cues, (Cues{{7, Cue::Restart}})) << "pausing and resuming are silent";
}

TEST_F(FastDrop, APauseStopsOnlyTheGameClock) {
  game->ShowPointsPopup("4", 300, 100);
  game.key('P', ssShift);
  game.run_for(100);
  EXPECT_EQ(game->VisaPoint->Top(), 230) << "the pop-up floats on during a pause";
  EXPECT_TRUE(game->TimerScore->Enabled());
}

TEST_F(FastDrop, WhilePausedOnlyPAndEscDoAnything) {
  game.key('P');
  for (TKey key : {VK_LEFT, VK_RIGHT, VK_DOWN, VK_UP, VK_F1, VK_F2, VK_RETURN, TKey{'Q'}}) game.key(key);
  EXPECT_EQ(Where(game, 1), "77/200/60");
  EXPECT_EQ(game->TimerSpel->Interval(), 350);
  EXPECT_TRUE(game.cues.empty());
  EXPECT_EQ(ScreenState(*game), "Paused");
}

TEST_F(FastDrop, EscWhilePausedLeavesThePauseLabelUntilTheNextGame) {
  game.key('P');
  game.key(VK_ESCAPE);
  EXPECT_EQ(ScreenState(*game), "Intro");
  EXPECT_TRUE(game->Labelpause->Visible());
  game.key('P');
  EXPECT_TRUE(game->Labelpause->Visible()) << "P in the intro should do nothing";
  EXPECT_FALSE(game->TimerSpel->Enabled());
  game.key(VK_F1);
  EXPECT_FALSE(game->Labelpause->Visible());
  EXPECT_EQ(ScreenState(*game), "Playing");
}

TEST_F(FastDrop, KeysOfTheOtherScreenDoNothing) {
  // F1 and F2 belong to the intro.
  game.key(VK_F1);
  game.key(VK_F2);
  EXPECT_EQ(ScreenState(*game), "Playing");
  EXPECT_FALSE(game->HighPanel->Visible());
  EXPECT_TRUE(game.cues.empty());
  // Left, Right, Down and P belong to a game.
  game.key(VK_ESCAPE);
  game.cues.clear();
  for (TKey key : {VK_LEFT, VK_RIGHT, VK_DOWN, TKey{'P'}}) game.key(key);
  EXPECT_EQ(Where(game, 1), "77/200/60");
  EXPECT_EQ(game->TimerSpel->Interval(), 1000);
  EXPECT_FALSE(game->Labelpause->Visible());
  EXPECT_TRUE(game.cues.empty());
  EXPECT_EQ(ScreenState(*game), "Intro");
}

// With the interval at 1000 no game runs, whatever the pause label shows.
TEST(PauseKey, DoesNothingWhileNoGameRuns) {
  for (const bool label : {false, true}) {
    SCOPED_TRACE(label ? "label shown" : "label hidden");
    ControlHarness game;
    game.start();
    game->PanelIntro->Hide();  // as after a game over
    game->Labelpause->SetVisible(label);
    game.key('P');
    EXPECT_FALSE(game->TimerSpel->Enabled());
    EXPECT_EQ(game->Labelpause->Visible(), label);
  }
}

}  // namespace
}  // namespace frost::testing
