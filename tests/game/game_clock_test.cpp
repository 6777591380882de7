// game_clock_test.cpp: falling, landing, locking, full rows, level and speed, and the top-row
// game over.
#include "tests/game/rules_fixture.h"

#include <algorithm>

namespace frost::testing {
namespace {

using Cues = std::vector<GameFloorHarness::SoundCue>;

// The last of the board's 28 rows, counted from 0. A shown block here has nothing left to fall
// into, so the next tick locks it.
constexpr int kBottom = 27;

// A seed whose first draw does not make a bonus piece.
std::uint32_t seed_without_bonus() {
  // Each candidate seed gets a fresh generator because only the first draw matters: 0 or 1 out of
  // Draw(10) makes a bonus piece. The caller must seed the game right before the spawn, so that
  // the bonus check uses up exactly this draw.
  std::uint32_t seed = 1;
  while (Random(seed).Draw(10) < 2) ++seed;
  return seed;
}

// A tick adds 22 to each block's cell and 20 pixels to its image's Top, shown or hidden. Block 1
// goes from row 5 at 100 to row 6 at 120, and hidden block 5 from cell 640 to 662, though the
// board ends at 616. The score stays 0 because nothing has landed.
TEST_F(RulesTest, APieceFallsOneRowWithItsHiddenBlocks) {
  set_piece(*game, 90, {cell_index(5, 6), cell_index(6, 6), cell_index(6, 7), -cell_index(6, 8), -640});
  tick();
  EXPECT_EQ(game->FallingPiece[1].cell, cell_index(6, 6));
  EXPECT_EQ(game->f[1]->Top(), 120);
  EXPECT_EQ(game->FallingPiece[5].cell, 662) << "a hidden block's cell moves along, even off the board";
  EXPECT_EQ(game->f[5]->Top(), row_of(640) * 20 + 20);
  EXPECT_EQ(score(), "0");
}

// Only block 1 is shown, so it alone is locked and the hidden blocks leave no trace on the board.
// Hidden block 3 still counts for the pop-up, which takes its position: cell 640 lies in row 29,
// 580 pixels down.
TEST_F(RulesTest, ASingleBlockLandingAtLevelOneScoresFourAndSaysTwo) {
  set_piece(*game, 50, {cell_index(kBottom, 5), -cell_index(kBottom, 6), -640, -641, -642});
  // Differs from the level's own 350, so the reset of the interval at landing can be seen.
  game->TimerSpel->SetInterval(51);
  tick();
  EXPECT_EQ(score(), "4");
  EXPECT_EQ(game->VisaPoint->Caption(), "2");
  EXPECT_EQ(game->VisaPoint->Top(), game->f[3]->Top()) << "the pop-up stands at block 3, shown or not";
  EXPECT_EQ(game->VisaPoint->Left(), game->f[3]->Left());
  EXPECT_TRUE(game->TimerScore->Enabled());
  EXPECT_EQ(game->NewPieceNeeded, 1);
  EXPECT_EQ(game->TimerSpel->Interval(), 350) << "landing ends the fast drop";
  EXPECT_EQ(board_rows(*game, kBottom, kBottom)[0], ".....#................");
  EXPECT_TRUE(game->Board[cell_index(kBottom, 5)].image->Picture() == game->b[4]->Picture());
  EXPECT_TRUE(game->f[1]->Visible()) << "the piece's images stay over their copies until the next spawn";
  EXPECT_EQ(game.cues, (Cues{{3, Cue::Restart}}));
}

// One supported block is enough to lock the whole piece: column 6 rests on the block in row 11,
// while column 7 has an empty cell below it and stays in row 10 all the same.
TEST_F(RulesTest, APieceRestingOnABlockLocksWhereItIs) {
  lay_rows(*game, 11, {"......B..............."});
  set_piece(*game, 80, {-1, cell_index(10, 6), cell_index(10, 7), -4, -5});
  // Must follow set_piece, which resets each block's special to skNone. The locked cell then has
  // to carry the kind over to the board.
  game->FallingPiece[2].special = skC;
  tick();
  EXPECT_EQ(board_rows(*game, 10, 11), (std::vector<std::string>{"......C#..............", "......B..............."}));
}

// The upright pair fills column 0 of both rows. Each cleared row raises the level first and then
// scores 100 plus the new level, and takes 10 off the fall interval: 350, 340, 330. The pop-up
// keeps the last amount only, and the cues show one pair of sounds per row after the landing's
// own.
TEST_F(RulesTest, TwoRowsInOneLandingScoreEachWithTheLevelItRaised) {
  lay_rows(*game, 26, {".#####################", ".#####################"});
  set_piece(*game, 81, {-1, cell_index(26, 0), cell_index(27, 0), -4, -5});
  tick();
  EXPECT_EQ(score(), "209") << "4, then 102 at level 2, then 103 at level 3";
  EXPECT_EQ(level(), "3");
  EXPECT_EQ(game->VisaPoint->Caption(), "103");
  EXPECT_EQ(game->FallInterval, 330);
  EXPECT_EQ(game->BonusActive, 1) << "the next piece is a bonus piece";
  EXPECT_EQ(board_rows(*game, 26, 27), (std::vector<std::string>{"......................", "......................"}));
  EXPECT_EQ(game.cues, (Cues{{3, Cue::Restart}, {1, Cue::Restart}, {3, Cue::Restart}, {1, Cue::Restart}, {3, Cue::Restart}}));
}

TEST_F(RulesTest, AClearedRowDropsEverythingAboveItButRowZero) {
  lay_rows(*game, 0, {
      "#....................H",  // row 0 stays
      ".S..................U.",
      "......................",
      "C.........#...........",
  });
  // Row 27 lacks only column 0, which the piece fills. The lone block in row 26 shows that the
  // drop reaches down to the row just above the cleared one.
  lay_rows(*game, 26, {"..........#...........", ".#####################"});
  set_piece(*game, 50, {cell_index(27, 0), -2, -3, -4, -5});
  tick();
  EXPECT_EQ(board_rows(*game, 0, 4), (std::vector<std::string>{
      "#....................H",
      "......................",
      ".S..................U.",
      "......................",
      "C.........#...........",
  }));
  EXPECT_EQ(board_rows(*game, 26, 27), (std::vector<std::string>{"......................", "..........#..........."}));
  // A moved marker keeps its picture and its kind.
  EXPECT_TRUE(game->Board[cell_index(2, 1)].image->Picture() == game->ImgS->Picture());
}

TEST_F(RulesTest, TheSpeedNeverGoesBelowForty) {
  // Each pair is the interval before and after one cleared row: a step of 10 down to 40, where it
  // stays.
  for (const auto& [before, after] : {std::pair{60, 50}, {50, 40}, {40, 40}}) {
    game->FallInterval = before;
    game->NewPieceNeeded = 0;  // as left by the landing before
    game->BonusActive = 0;
    lay_rows(*game, 27, {".#####################"});
    set_piece(*game, 50, {cell_index(27, 0), -2, -3, -4, -5});
    tick();
    EXPECT_EQ(game->FallInterval, after) << "from " << before;
  }
}

// Columns 0 and 21 are the two ends of the top row, cells 1 and 22, and 9 lies between them. The
// game over stops the fall timer and asks for no new piece, so each round must first put back the
// timers, the board and the cues.
TEST_F(RulesTest, ABlockLockedInTheTopRowEndsTheGame) {
  for (int column : {0, 21, 9}) {
    SCOPED_TRACE("column " + std::to_string(column));
    clear_board(*game);
    game->TimerSpel->SetInterval(350);
    game->TimerSpel->SetEnabled(true);
    game->TimerStartMusic->SetEnabled(false);
    game.cues.clear();
    // One block right under the piece makes it lock in row 0. The views passed on point into a
    // temporary string, which lives until lay_rows returns.
    lay_rows(*game, 1, {std::string(22, '.').replace(column, 1, "#")});
    set_piece(*game, 50, {cell_index(0, column), -2, -3, -4, -5});
    tick();
    EXPECT_EQ(game->NewPieceNeeded, 0);
    EXPECT_FALSE(game->TimerSpel->Enabled());
    EXPECT_EQ(game->TimerSpel->Interval(), 1000);
    EXPECT_TRUE(game->TimerStartMusic->Enabled());
    // Must be an ASSERT: the next line reads three cues, which would run past the end of a shorter
    // list.
    ASSERT_GE(game.cues.size(), 3u);
    EXPECT_EQ(Cues(game.cues.begin(), game.cues.begin() + 3), (Cues{{3, Cue::Restart}, {9, Cue::Stop}, {10, Cue::Restart}}));
    EXPECT_TRUE(game->Board[cell_index(0, column)].Occupied());
  }
}

TEST_F(RulesTest, AnotherTopRowBlockOfTheSamePieceDoesNotEndTheGameTwice) {
  lay_rows(*game, 1, {"#####................."});
  // Cells 1 to 5 are columns 0 to 4 of row 0, each with a block below, so five blocks could each
  // report the end of the game. The sound in slot 10 counts how often it was reported.
  set_piece(*game, 10, {1, 2, 3, 4, 5});
  tick();
  int jingles = 0;
  for (const auto& c : game.cues) jingles += (c.slot == 10);
  EXPECT_EQ(jingles, 1);
  EXPECT_EQ(board_rows(*game, 0, 0)[0], "#####.................") << "every block is still locked";
}

TEST_F(RulesTest, APieceSpawnedOverTheStackLandsAtOnce) {
  // Type 70 has no block in row 0: it lands in rows 1 and 2 and the game goes on.
  lay_rows(*game, 3, {"......#..............."});
  // Type 70 spawns in cells 29 to 32 and 51: four blocks in row 1 and one in row 2, column 6,
  // right above the block laid in row 3. A single tick both spawns and lands it.
  game->NextShape = 70;
  game->NewPieceNeeded = 1;
  game.random.Seed(seed_without_bonus());
  tick();
  // The blocks' markers are drawn at random: compare where blocks are, not what they show.
  auto rows = board_rows(*game, 1, 2);
  for (auto& row : rows) std::replace_if(row.begin(), row.end(), [](char c) { return c != '.'; }, '#');
  EXPECT_EQ(rows, (std::vector<std::string>{"......####............", "......#..............."}));
  EXPECT_TRUE(game->TimerSpel->Enabled());
  EXPECT_EQ(game->NewPieceNeeded, 1);

  // A type-10 line over a block lands in row 0 in its first tick and ends the game.
  clear_board(*game);
  lay_rows(*game, 1, {".......#.............."});
  // Type 10 spawns in cells 6 to 10, columns 5 to 9 of row 0, so its middle block stands on the
  // one at column 7.
  game->NextShape = 10;
  game->NewPieceNeeded = 1;
  game.random.Seed(seed_without_bonus());
  tick();
  EXPECT_FALSE(game->TimerSpel->Enabled());
  EXPECT_EQ(game->TimerSpel->Interval(), 1000);
}

}  // namespace
}  // namespace frost::testing
