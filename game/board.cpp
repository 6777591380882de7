// board.cpp: bounds-checked cell access and the fill, empty and move helpers.
#include "game/board.h"

#include <charconv>
#include <stdexcept>

namespace frost {

BoardCell& BoardCells::operator[](int n) {
  if (!on_board(n)) throw std::out_of_range("board index " + std::to_string(n) + " outside 1..616");
  return cells_[n];
}

const BoardCell& BoardCells::operator[](int n) const {
  if (!on_board(n)) throw std::out_of_range("board index " + std::to_string(n) + " outside 1..616");
  return cells_[n];
}

PieceBlock& FallingPieceBlocks::operator[](int k) {
  if (k < 1 || k > kPieceBlocks) throw std::out_of_range("piece block " + std::to_string(k) + " outside 1..5");
  return blocks_[k];
}

const PieceBlock& FallingPieceBlocks::operator[](int k) const {
  if (k < 1 || k > kPieceBlocks) throw std::out_of_range("piece block " + std::to_string(k) + " outside 1..5");
  return blocks_[k];
}

// Overwrites whatever the cell held, occupied or not. The picture and kind are in place before the
// image shows.
void FillCell(BoardCell& cell, const TBitmap& picture, SpecialKind kind) {
  cell.image->SetPicture(picture);
  cell.kind = kind;
  cell.image->Show();
}

void EmptyCell(BoardCell& cell) { cell.image->Hide(); }

// The destination is overwritten without a check. Unlike EmptyCell, this clears the source's kind,
// and it does so last, so moving a cell onto itself would leave it showing but with kind skNone.
void MoveBlock(BoardCell& from, BoardCell& to) {
  from.image->Hide();
  to.image->SetPicture(from.image->Picture());
  to.image->Show();
  to.kind = from.kind;
  from.kind = skNone;
}

std::int32_t caption_number(const std::string& caption) {
  std::int32_t value = 0;
  const char* first = caption.data();
  const char* last = first + caption.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character that doesn't fit, so "12a" parses as 12 but leaves end
  // short of last and is refused. A leading space or plus sign and a value beyond 32 bits fail
  // too; a minus sign is accepted.
  if (error != std::errc() || end != last || caption.empty())
    throw std::invalid_argument("'" + caption + "' is not a valid integer value");
  return value;
}

void AddToCaption(TLabel& label, std::int32_t amount) {
  // A caption that is no number throws before SetCaption, so the label keeps its text.
  label.SetCaption(std::to_string(caption_number(label.Caption()) + amount));
}

}  // namespace frost
