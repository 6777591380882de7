// piece_fixture.h: a running game on a board drawn as text, for the key commands; on the
// window of the keys' floor or on the program's.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/control/control_harness.h"

namespace frost::testing {

// F1, then past the first tick (which spawns the opening bonus piece); then the board is
// emptied and the piece taken away, so a test can draw its own. The game clock runs on at
// the fall interval, its next tick a whole interval away.
inline void StartGameOnEmptyBoard(auto& game) {
  game.start();
  game.key(VK_F1);
  game.run_for(game->TimerSpel->Interval());
  ASSERT_EQ(game->NewPieceNeeded, 0) << "the first tick should have spawned";
  for (int n = 1; n <= kBoardCells; ++n) EmptyCell(game->Board[n]);
  for (int k = 1; k <= kPieceBlocks; ++k) game->FallingPiece[k].image->Hide();
  game->BonusActive = 0;
  game->TimerSpel->SetInterval(game->FallInterval);  // as a normal piece's spawn leaves it
  game.cues.clear();
}

// Rows from the top, 22 characters each: '.' empty, '#' an occupied cell, '1' ... '5' a shown
// block of the piece, 'a' ... 'e' a hidden block 1 ... 5. Blocks not drawn are hidden where
// they were. Rows below the drawing are left as they are.
inline void DrawBoard(auto& game, const std::vector<std::string>& rows) {
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    ASSERT_EQ(rows[row].size(), static_cast<std::size_t>(kBoardColumns)) << "row " << row;
    for (int column = 0; column < kBoardColumns; ++column) {
      const char c = rows[row][column];
      const int n = cell_index(row, column);
      if (c == '#') FillCell(game->Board[n], game->b[2]->Picture(), skNone);
      const bool shown = c >= '1' && c <= '5';
      const bool hidden = c >= 'a' && c <= 'e';
      if (!shown && !hidden) continue;
      PieceBlock& block = game->FallingPiece[shown ? c - '0' : c - 'a' + 1];
      block.shape = 50;  // a type that never turns, whatever its drawing
      block.cell = n;
      block.image->SetLeft(column * kCellPixels);
      block.image->SetTop(row * kCellPixels);
      block.image->SetVisible(shown);
    }
  }
}

// A game that ends at its next tick: a block in the top row lands on the one below it.
inline void PlayUntilTopOut(auto& game) {
  StartGameOnEmptyBoard(game);
  DrawBoard(game, {".....1................", ".....#................"});
  game.run_for(game->TimerSpel->Interval());
  ASSERT_FALSE(game->TimerSpel->Enabled()) << "the game clock should have stopped at the top-out";
  ASSERT_TRUE(game->TimerStartMusic->Enabled());
  game.cues.clear();
}

// Where block k stands, as "cell/Left/Top".
inline std::string Where(auto& game, int k) {
  const PieceBlock& block = game->FallingPiece[k];
  return std::to_string(block.cell) + "/" + std::to_string(block.image->Left()) + "/" +
         std::to_string(block.image->Top());
}

inline std::vector<std::string> WhereAll(auto& game) {
  std::vector<std::string> all;
  for (int k = 1; k <= kPieceBlocks; ++k) all.push_back(Where(game, k));
  return all;
}

}  // namespace frost::testing
