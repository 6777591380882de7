// bonus_test.cpp: snowballs striking what lies below them, melting at the bottom, and their
// speed.
#include "tests/game/rules_fixture.h"

namespace frost::testing {
namespace {

using Cues = std::vector<GameFloorHarness::SoundCue>;

// A bonus piece with block 1 in (row, 5) and blocks 3 and 5 high above open columns.
void bonus_piece_at(GameWindow& form, int row) {
  // Block 1 is the one that strikes. Blocks 3 and 5 start at cells 30 and 10, far from any floor.
  // Blocks 2 and 4 get negative numbers, outside the board's 1 to 616, so they take no cell.
  set_piece(form, 0, {cell_index(row, 5), -7, cell_index(1, 7), -9, cell_index(0, 9)});
  form.BonusActive = 1;
}

struct StrikeCase {
  char struck;             // the board letter below block 1
  const char* row_after;   // row 21 afterwards
  const char* score;
  const char* popup;       // nullptr: no pop-up
};

TEST_F(RulesTest, EachKindAnswersAStrikeInItsOwnWay) {
  const StrikeCase cases[] = {
      {'#', "......................", "50", "50"},
      {'S', ".....S................", "0", nullptr},
      {'C', "SSSSSSSSSSSSSSSSSSSSSS", "0", nullptr},
      {'B', "......................", "500", "500"},
      {'H', "......................", "100", "100"},
      {'U', "......................", "100", "100"},
  };
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(std::string("struck ") + c.struck);
    // All cases share one game. The score goes back to 0 because the expected scores are per
    // strike, not running totals, and the pop-up is parked at -40 so that a case without one can
    // be told by its unchanged top.
    clear_board(*game);
    game->Point->SetCaption("0");
    game->VisaPoint->SetCaption("");
    game->VisaPoint->SetTop(-40);
    game.cues.clear();
    std::string row(22, '.');
    // Column 5 of row 21 is cell 468, directly below block 1 at cell 446.
    row[5] = c.struck;
    // The lone block in row 22 is a witness: it must still be there after the strike, also when
    // the row above it is filled or emptied.
    lay_rows(*game, 21, {row, "#....................."});
    bonus_piece_at(*game, 20);

    tick();

    EXPECT_EQ(board_rows(*game, 21, 22), (std::vector<std::string>{c.row_after, "#....................."}))
        << "the rows beside the struck one are untouched";
    EXPECT_EQ(score(), c.score);
    if (c.popup) {
      EXPECT_EQ(game->VisaPoint->Caption(), c.popup);
      // A cell is 20 pixels square, so row 21 and column 5 give top 420 and left 100.
      EXPECT_EQ(game->VisaPoint->Top(), 21 * 20) << "the pop-up stands at the struck cell";
      EXPECT_EQ(game->VisaPoint->Left(), 5 * 20);
    } else {
      EXPECT_EQ(game->VisaPoint->Top(), -40) << "no pop-up";
    }
    EXPECT_FALSE(game->f[1]->Visible()) << "the striking snowball melts";
    EXPECT_EQ(game->FallingPiece[3].cell, cell_index(2, 7)) << "the others fall on in the same tick";
    // Blocks 3 and 5 are still falling, so the bonus piece stays active and no new piece is asked
    // for.
    EXPECT_EQ(game->BonusActive, 1);
    EXPECT_EQ(game->NewPieceNeeded, 0);
    EXPECT_EQ(game.cues, (Cues{{4, Cue::Restart}}));
  }
}

TEST_F(RulesTest, AShieldRowFromAStrikeWaitsForTheNextNormalLanding) {
  lay_rows(*game, 27, {".....C................"});
  bonus_piece_at(*game, 26);
  tick();
  EXPECT_EQ(board_rows(*game, 27, 27)[0], std::string(22, 'S'));
  EXPECT_EQ(level(), "1") << "not cleared by the strike";
  // A plain piece landing on it runs the row scan, which clears and scores the shield row.
  game->BonusActive = 0;
  // Block 1 stands at the left end of row 26 on the full row 27, so this tick lands it. The other
  // four blocks are off the board and add nothing to the scan.
  set_piece(*game, 50, {cell_index(26, 0), -2, -3, -4, -5});
  tick();
  EXPECT_EQ(level(), "2");
  EXPECT_EQ(board_rows(*game, 27, 27)[0], "#.....................") << "the landed block dropped into the cleared row";
}

TEST_F(RulesTest, ASnowballInTheBottomRowMeltsWithoutHoldingTheOthersUp) {
  // Block 3 reaches row 27 while block 1, in row 26, rests on a block and block 5 is free.
  lay_rows(*game, 27, {".....#................"});
  // Block 5 starts at cell 538, in row 24, and a fall of one row adds 22, giving cell 560 in row
  // 25. The score of 50 comes from block 1 alone; melting at the bottom earns nothing.
  set_piece(*game, 0, {cell_index(26, 5), -7, cell_index(27, 7), -9, cell_index(24, 9)});
  game->BonusActive = 1;
  tick();
  EXPECT_FALSE(game->f[3]->Visible()) << "melted at the bottom";
  EXPECT_FALSE(game->f[1]->Visible()) << "struck the block below it";
  EXPECT_FALSE(game->Board[cell_index(27, 5)].Occupied());
  EXPECT_EQ(score(), "50");
  EXPECT_TRUE(game->f[5]->Visible());
  EXPECT_EQ(game->FallingPiece[5].cell, cell_index(25, 9)) << "block 5 falls on alone";
}

TEST_F(RulesTest, SnowballsOverAnEmptyBoardMeltBlockByBlockAndScoreNothing) {
  game->LayOutPiece(0);
  game->BonusActive = 1;
  std::vector<int> melted;
  // Ends when the bonus piece is over, with 40 ticks as a limit in case it never is.
  for (int t = 0; t < 40 && game->BonusActive == 1; ++t) {
    tick();
    // Visibility is polled after every tick and find keeps a block from being listed twice. Blocks
    // that vanish in the same tick are listed as 1, 3, 5, so 3 ahead of 1 in the result proves
    // that 3 melted in an earlier tick.
    for (int k : {1, 3, 5})
      if (!game->f[k]->Visible() && std::find(melted.begin(), melted.end(), k) == melted.end()) melted.push_back(k);
  }
  EXPECT_EQ(melted, (std::vector<int>{3, 1, 5}));
  EXPECT_EQ(score(), "0");
  EXPECT_EQ(game->NewPieceNeeded, 1) << "the next tick spawns";
  for (int n = 1; n <= kBoardCells; ++n) EXPECT_FALSE(game->Board[n].Occupied()) << "a bonus piece never locks";
}

TEST_F(RulesTest, AfterTheLastStrikeOneTickPassesBeforeTheNextSpawn) {
  lay_rows(*game, 11, {".....#................"});
  // Block 1 is the only one on the board, so its strike leaves nothing to fall. The first tick
  // handles the strike; the second finds the piece finished, clears BonusActive and asks for the
  // next one.
  set_piece(*game, 0, {cell_index(10, 5), -7, -8, -9, -10});
  game->BonusActive = 1;
  tick();
  EXPECT_FALSE(game->f[1]->Visible());
  EXPECT_EQ(game->NewPieceNeeded, 0);
  tick();
  EXPECT_EQ(game->BonusActive, 0);
  EXPECT_EQ(game->NewPieceNeeded, 1);
}

TEST_F(RulesTest, SnowballsFallAtLeastEveryHundredAndFiftyMilliseconds) {
  // The tick caps the interval at 150 and leaves shorter ones alone: 350 becomes 150, 40 stays 40.
  // The first element is spelled std::pair because the type of the list is deduced from it.
  for (const auto& [interval, expected] : {std::pair{350, 150}, {150, 150}, {40, 40}, {51, 51}}) {
    game->TimerSpel->SetInterval(interval);
    // Laid out again for each interval, since the tick before has moved the piece. Block 1 in row
    // 5 is well above the bottom.
    bonus_piece_at(*game, 5);
    tick();
    EXPECT_EQ(game->TimerSpel->Interval(), expected) << "from " << interval;
  }
}

}  // namespace
}  // namespace frost::testing
