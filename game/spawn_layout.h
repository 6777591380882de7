// spawn_layout.h: where each piece type appears: the five blocks' cells, which of them
// show, and the picture every block of the type wears.
#pragma once

#include <array>
#include <optional>

#include "game/board.h"

namespace frost {

struct SpawnBlock {
  int row;
  int column;
  bool shown;
  int cell() const { return cell_index(row, column); }
  int left() const { return column * kCellPixels; }
  int top() const { return row * kCellPixels; }
};

struct SpawnRow {
  ShapeCode shape;
  int picture;  // n of the piece picture bn
  std::array<SpawnBlock, kPieceBlocks> blocks;  // blocks 1..5 at [0]..[4]
};

// The row of a ShapeCode at spawn (0, 10, ..., 110); nothing for any other code.
std::optional<SpawnRow> spawn_row(ShapeCode shape);

}  // namespace frost
