// rules_fixture.cpp: text boards and hand-placed pieces for the rule tests.
#include "tests/game/rules_fixture.h"

#include "game/spawn_layout.h"

namespace frost::testing {

// Translates between text and the window's board, and places pieces directly, so that tests can
// skip spawning and falling. lay_rows and board_rows use the same letters, so a board written with
// one reads back the same with the other. Cells are numbered from 1, row by row, and both pictures
// and kinds are set, since the rules use both. A bad row or letter ends only lay_rows: the calling
// test goes on with the rows laid so far.
void lay_rows(GameWindow& form, int first_row, const std::vector<std::string_view>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), static_cast<std::size_t>(kBoardColumns)) << "row " << r;
    for (int c = 0; c < kBoardColumns; ++c) {
      BoardCell& cell = form.Board[cell_index(first_row + static_cast<int>(r), c)];
      const char ch = rows[r][c];
      switch (ch) {
        case '.': EmptyCell(cell); cell.kind = skNone; break;
        case '#': FillCell(cell, form.b[1]->Picture(), skNone); break;
        case 'S': FillCell(cell, form.ImgS->Picture(), skS); break;
        case 'C': FillCell(cell, form.ImgC->Picture(), skC); break;
        case 'B': FillCell(cell, form.ImgB->Picture(), skB); break;
        case 'H': FillCell(cell, form.IMGHV->Picture(), skHV); break;
        case 'U': FillCell(cell, form.IMGUN->Picture(), skUN); break;
        default: FAIL() << "unknown board character " << ch;
      }
    }
  }
}

std::vector<std::string> board_rows(const GameWindow& form, int first_row, int last_row) {
  // Indexed by kind, with the plain block at place 0; the order must follow the values of the
  // kinds.
  static constexpr char kKindLetters[] = "#SCBHU";
  std::vector<std::string> rows;
  for (int r = first_row; r <= last_row; ++r) {
    std::string row;
    for (int c = 0; c < kBoardColumns; ++c) {
      const BoardCell& cell = form.Board[cell_index(r, c)];
      row += cell.Occupied() ? kKindLetters[cell.kind] : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

void clear_board(GameWindow& form) {
  // Cell numbers start at 1, so entry 0 of the array is left alone.
  for (int n = 1; n <= kBoardCells; ++n) {
    EmptyCell(form.Board[n]);
    form.Board[n].kind = skNone;
  }
}

void set_piece(GameWindow& form, ShapeCode shape, const std::array<int, 5>& cells) {
  // Drops the last digit of the code to find the table row: 81 takes the picture of 80.
  const int picture = spawn_row(shape - shape % 10).value().picture;
  for (int k = 1; k <= kPieceBlocks; ++k) {
    PieceBlock& block = form.FallingPiece[k];
    // The sign only says shown or hidden: -640 becomes cell 640 with its image placed but not
    // visible.
    const int cell = cells[k - 1] > 0 ? cells[k - 1] : -cells[k - 1];
    block.shape = shape;
    block.cell = cell;
    block.special = skNone;
    block.image->SetPicture(form.b[picture]->Picture());
    block.image->SetLeft(column_of(cell) * kCellPixels);
    block.image->SetTop(row_of(cell) * kCellPixels);
    block.image->SetVisible(cells[k - 1] > 0);
  }
}

}  // namespace frost::testing
