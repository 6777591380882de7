// rotate_piece.cpp: turning the piece in flight by the turn table.
#include <array>
#include <optional>

#include "control/control_window.h"
#include "control/turn_table.h"

namespace frost {
namespace {

bool guard_refuses(const TurnGuard& guard, const FallingPieceBlocks& piece) {
  const int left = piece[guard.left_block].image->Left();
  if (guard.left_below && left < *guard.left_below) return true;
  if (guard.left_above && left > *guard.left_above) return true;
  return guard.cell_below && piece[guard.cell_block].cell < *guard.cell_below;
}

// The cell a shown block turns into, or nothing when that lies off the board. It is judged
// by the row and column where the block's image stands: an index plus a move can wrap into
// the neighbouring row and still name a cell, and the guards let a few turns past the top
// and the bottom of the board.
std::optional<int> turn_target(const PieceBlock& block, const BlockMove& move) {
  const int row = block.image->Top() / kCellPixels + move.drow;
  const int column = block.image->Left() / kCellPixels + move.dcol;
  if (row < 0 || row >= kBoardRows || column < 0 || column >= kBoardColumns) return std::nullopt;
  return cell_index(row, column);
}

}  // namespace

void ControlWindow::RotatePiece() {
  const TurnRow* turn = turn_row(FallingPiece[1].shape);
  if (turn == nullptr) return;  // the square, the single block, the plus and the snowballs
  if (guard_refuses(turn->guard, FallingPiece)) return;

  // Only the Board counts: a cell the piece itself covers now is free unless the Board holds
  // a block there too (as it does between a landing and the next spawn).
  std::array<int, kPieceBlocks + 1> new_cell{};
  for (int k = 1; k <= kPieceBlocks; ++k) {
    const PieceBlock& block = FallingPiece[k];
    const BlockMove& move = turn->moves[k - 1];
    if (!block.InFlight()) {
      // Nobody reads a hidden block's cell, so it may run off the board.
      new_cell[k] = block.cell + move.cell_change();
      continue;
    }
    const std::optional<int> target = turn_target(block, move);
    if (!target || Board[*target].Occupied()) return;
    new_cell[k] = *target;
  }

  Sound(SoundSlot::Turn).Restart();
  for (int k = 1; k <= kPieceBlocks; ++k) {
    PieceBlock& block = FallingPiece[k];
    const bool follows_block2 = !block.InFlight() && turn->moves[k - 1].takes_block2_cell;
    block.cell = follows_block2 ? new_cell[2] : new_cell[k];
  }
  // A hidden block's image stays where it was.
  for (int k = 1; k <= kPieceBlocks; ++k) {
    PieceBlock& block = FallingPiece[k];
    if (!block.InFlight()) continue;
    const TImage& place = *Board[block.cell].image;
    block.image->SetLeft(place.Left());
    block.image->SetTop(place.Top());
  }
  FallingPiece[1].shape = turn->to;
}

}  // namespace frost
