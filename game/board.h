// board.h: the playfield model: 616 cells shown by image controls, the falling piece of five
// blocks, piece and marker codes, and the few values the game rules share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/game_clock_modes.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace frost {

inline constexpr int kBoardColumns = 22;
inline constexpr int kBoardRows = 28;
inline constexpr int kBoardCells = kBoardColumns * kBoardRows;  // 616
inline constexpr int kCellPixels = 20;
inline constexpr int kPieceBlocks = 5;

// 10 x type + orientation: 0 is the bonus piece, 10 ... 110 the eleven types as they spawn.
using ShapeCode = std::int32_t;

enum SpecialKind : std::int32_t {
  skNone = 0,  // plain block
  skS = 1,     // absorbs a bonus strike
  skC = 2,     // a strike fills its row
  skB = 3,     // worth 500 points
  skHV = 4,    // wanders left and right
  skUN = 5,    // wanders up and down
};

// Cell n (1-based) lies in row (n - 1) / 22 from the top and column (n - 1) % 22.
constexpr int cell_index(int row, int column) { return row * kBoardColumns + column + 1; }
constexpr int row_of(int n) { return (n - 1) / kBoardColumns; }
constexpr int column_of(int n) { return (n - 1) % kBoardColumns; }
constexpr bool on_board(int n) { return n >= 1 && n <= kBoardCells; }

struct BoardCell {
  TImage* image = nullptr;  // owned by the window
  SpecialKind kind = skNone;  // counts only while the cell is occupied

  // The image's visibility is the truth: a hidden cell is empty whatever its kind says.
  bool Occupied() const { return image->Visible(); }
};

// Cells 1..616. Reading any other index is a fault in a rule, so it throws instead of
// reading a neighbour's memory.
class BoardCells {
 public:
  BoardCell& operator[](int n);
  const BoardCell& operator[](int n) const;
  // Occupied, for an index that may lie off the board (off the board counts as empty).
  bool OccupiedAt(int n) const { return on_board(n) && cells_[n].Occupied(); }

 private:
  std::array<BoardCell, kBoardCells + 1> cells_{};  // index 0 unused
};

struct PieceBlock {
  ShapeCode shape = 0;
  std::int32_t cell = 0;  // may point off the board while the block is hidden
  TImage* image = nullptr;  // f1 ... f5, owned by the window
  SpecialKind special = skNone;

  // A block belongs to the piece in flight exactly while its image shows.
  bool InFlight() const { return image->Visible(); }
};

// Blocks 1..5 in their fixed order.
class FallingPieceBlocks {
 public:
  PieceBlock& operator[](int k);
  const PieceBlock& operator[](int k) const;

 private:
  std::array<PieceBlock, kPieceBlocks + 1> blocks_{};  // index 0 unused
};

// The values the game clock, the keyboard and the new-game set-up share; one instance,
// held by the main window.
struct GameModel {
  BoardCells Board;
  FallingPieceBlocks FallingPiece;
  std::uint8_t NewPieceNeeded = 0;  // 1: the next tick spawns
  std::uint8_t BonusActive = 0;     // 1: the piece in flight, or the next one, is a bonus piece
  std::int32_t FallInterval = kNewGameFallInterval;  // ms per row while falling normally
  ShapeCode NextShape = 50;         // shown in the preview
};

// Cell changes. Filling copies the picture; emptying leaves the kind behind on purpose,
// since only an occupied cell's kind counts.
void FillCell(BoardCell& cell, const TBitmap& picture, SpecialKind kind);
void EmptyCell(BoardCell& cell);
void MoveBlock(BoardCell& from, BoardCell& to);

// The number shown by a label such as Point or LevelText; throws if it is not a number.
std::int32_t caption_number(const std::string& caption);
// Score and level are kept as the text of their labels: read, add, write back.
void AddToCaption(TLabel& label, std::int32_t amount);

}  // namespace frost
