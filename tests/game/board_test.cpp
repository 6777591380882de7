// board_test.cpp: cell arithmetic, bounds and the fill, empty and move helpers.
#include <gtest/gtest.h>

#include "game/board.h"
#include "tests/game/game_floor_harness.h"

namespace frost::testing {
namespace {

// The index is row * 22 + column + 1, counting from 1. The last cell, row 27 and column 21, is 594
// + 21 + 1 = 616.
TEST(Board, IndexArithmeticFollowsRowsOfTwentyTwo) {
  EXPECT_EQ(cell_index(0, 0), 1);
  EXPECT_EQ(cell_index(0, 21), 22);
  EXPECT_EQ(cell_index(1, 0), 23);
  EXPECT_EQ(cell_index(27, 21), 616);
  // Neighbours by index, not on the board: 22 ends row 0, 23 starts row 1.
  EXPECT_NE(row_of(22), row_of(23));
  EXPECT_EQ(column_of(22), 21);
  EXPECT_EQ(column_of(23), 0);
}

TEST(Board, ReadingOutsideTheBoardIsRefused) {
  GameFloorHarness game;
  // The ends of the two rows just off the board: -21 and 0 would be row -1, 617 and 638 would be
  // row 28. Board[n] throws for them, while OccupiedAt answers false.
  for (int n : {0, -21, 617, 638}) {
    EXPECT_THROW(game->Board[n], std::out_of_range) << n;
    EXPECT_FALSE(game->Board.OccupiedAt(n)) << n;
  }
  // The blocks of a piece are numbered 1 to 5, so 0 and 6 are the nearest wrong indexes.
  EXPECT_THROW(game->FallingPiece[0], std::out_of_range);
  EXPECT_THROW(game->FallingPiece[6], std::out_of_range);
}

TEST(Board, AHiddenCellIsEmptyWhateverItsKind) {
  GameFloorHarness game;
  BoardCell& cell = game->Board[100];
  // Setting the kind alone does not occupy the cell; FillCell below does.
  cell.kind = skB;
  EXPECT_FALSE(cell.Occupied());
  FillCell(cell, game->ImgB->Picture(), skB);
  EXPECT_TRUE(cell.Occupied());
  EmptyCell(cell);
  EXPECT_FALSE(cell.Occupied());
  EXPECT_EQ(cell.kind, skB) << "emptying leaves the kind behind";
}

TEST(Board, MovingABlockCarriesItsPictureAndKind) {
  GameFloorHarness game;
  // Cells 50 and 72 are 22 apart: column 5 in rows 2 and 3, a move of one row down.
  BoardCell& from = game->Board[50];
  BoardCell& to = game->Board[72];
  FillCell(from, game->IMGHV->Picture(), skHV);
  MoveBlock(from, to);
  EXPECT_FALSE(from.Occupied());
  EXPECT_EQ(from.kind, skNone);
  EXPECT_TRUE(to.Occupied());
  EXPECT_EQ(to.kind, skHV);
  EXPECT_EQ(to.image->Picture(), game->IMGHV->Picture());
}

TEST(Board, CaptionsAreNumbersOrAnError) {
  EXPECT_EQ(caption_number("0"), 0);
  EXPECT_EQ(caption_number("1250"), 1250);
  EXPECT_EQ(caption_number("-7"), -7);
  // The last text is a well-formed number too large for a 32-bit int; it must raise the same
  // invalid_argument as the malformed ones, not out_of_range.
  for (const char* bad : {"", "12a", " 1", "99999999999"}) EXPECT_THROW(caption_number(bad), std::invalid_argument) << bad;
}

TEST(PointsPopup, ReplacesTheCaptionPlacesTheLabelAndStartsItsTimer) {
  GameFloorHarness game;
  // The arguments after the text are top, then left.
  game->ShowPointsPopup("500", 300, 120);
  EXPECT_EQ(game->VisaPoint->Caption(), "500");
  EXPECT_EQ(game->VisaPoint->Top(), 300);
  EXPECT_EQ(game->VisaPoint->Left(), 120);
  EXPECT_EQ(game->VisaPoint->Font().Size(), 20);
  EXPECT_TRUE(game->TimerScore->Enabled());
}

}  // namespace
}  // namespace frost::testing
