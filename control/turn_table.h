// turn_table.h: TurnTable, the quarter turn of every rotation state: the state it leads to,
// the position that forbids it, and a fixed move for each of the five blocks.
#pragma once

#include <array>
#include <optional>

#include "game/board.h"

namespace frost {

// How far one block moves in a turn. Rows grow downward, columns to the right.
struct BlockMove {
  int drow = 0;
  int dcol = 0;
  // A block its type never shows (types 30 and 80) has no move of its own: it takes block 2's
  // new cell, so the piece stays bunched together for the next turn.
  bool takes_block2_cell = false;

  constexpr int cell_change() const { return kBoardColumns * drow + dcol; }
};

inline constexpr BlockMove kWithBlock2{0, 0, true};

// The turn is refused when one block's image Left is below or above a bound, or one block's
// cell index is below a bound. A missing bound never refuses.
struct TurnGuard {
  int left_block;
  std::optional<int> left_below;
  std::optional<int> left_above;
  int cell_block;
  std::optional<int> cell_below;
};

struct TurnRow {
  ShapeCode from;
  ShapeCode to;
  TurnGuard guard;
  std::array<BlockMove, kPieceBlocks> moves;  // blocks 1..5 at [0]..[4]
};

inline constexpr int kTurnStates = 26;

// One row per rotation state; a shape that never turns (0, 40, 50, 60) has none.
extern const std::array<TurnRow, kTurnStates> TurnTable;

// The row that turns a piece in state `from`, or nullptr when that state never turns.
const TurnRow* turn_row(ShapeCode from);

}  // namespace frost
