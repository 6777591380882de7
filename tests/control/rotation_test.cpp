// rotation_test.cpp: the Up key's quarter turn: every state's shape, the guards, occupied and
// off-board targets, and turns between a landing and the next spawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "tests/control/control_harness.h"

namespace frost::testing {
namespace {

using Cues = std::vector<ControlHarness::SoundCue>;

const Cues kTurnSound{{8, Cue::Restart}};

// Every rotation state as it looks on screen: rows from the top, digit k for block k, a dot
// for an empty cell. Blocks a type never shows are left out.
const std::map<ShapeCode, std::string> kShapes{
    {10, "12345"},        {11, "1/2/3/4/5"},    {20, "1.../2345"},    {22, "21/3./4./5."},
    {23, "5432/...1"},    {24, ".5/.4/.3/12"},  {30, "234"},          {31, "2/3/4"},
    {70, "2345/1..."},    {72, "2./3./4./51"},  {73, "...1/5432"},    {74, "15/.4/.3/.2"},
    {80, "23"},           {81, "2/3"},          {90, "1./23"},        {92, "21/3."},
    {93, "32/.1"},        {94, ".3/12"},        {100, ".4/23/1./5."}, {102, "42../.315"},
    {103, ".5/.1/32/4."}, {104, "513./..24"},   {110, "1./23/4."},    {112, "421/.3."},
    {113, ".4/32/.1"},    {114, ".3./124"},
};

int drawing_rows(const std::string& shape) {
  return 1 + static_cast<int>(std::count(shape.begin(), shape.end(), '/'));
}
// Every row of a drawing is as wide as the first.
int drawing_columns(const std::string& shape) {
  return static_cast<int>(std::min(shape.find('/'), shape.size()));
}

// Where the hidden blocks wait: the top-left cell, which the shape tests fill, so a turn that
// tested a hidden block by its cell or by its image would be refused.
constexpr int kParkedCell = 1;
constexpr int kParkedLeft = 0;
constexpr int kParkedTop = 0;

struct BlockState {
  int cell;
  int left;
  int top;
  bool shown;
  ShapeCode shape;
  friend bool operator==(const BlockState&, const BlockState&) = default;
};
using PieceState = std::array<BlockState, kPieceBlocks + 1>;

// The shown blocks as a drawing, with the board cell of the drawing's top-left corner.
struct Drawn {
  std::string shape;
  int row;
  int column;
};

class Rotation : public ::testing::Test {
 protected:
  void SetUp() override {
    game.start();
    ClearBoard();
  }

  void ClearBoard() {
    for (int n = 1; n <= kBoardCells; ++n) EmptyCell(game->Board[n]);
  }

  void Fill(int n) { FillCell(game->Board[n], game->b[1]->Picture(), skNone); }

  // Sets the piece in `state` with its drawing's top-left corner at (row, column); blocks the
  // drawing leaves out are hidden and parked.
  void Place(ShapeCode state, int row, int column) {
    for (int k = 1; k <= kPieceBlocks; ++k) {
      PieceBlock& block = game->FallingPiece[k];
      block.shape = state / 10 * 10;  // what the spawn wrote
      block.special = skNone;
      block.cell = kParkedCell;
      block.image->SetLeft(kParkedLeft);
      block.image->SetTop(kParkedTop);
      block.image->Hide();
    }
    int r = row;
    int c = column;
    for (const char ch : kShapes.at(state)) {
      if (ch == '/') {
        ++r;
        c = column;
        continue;
      }
      if (ch != '.') {
        PieceBlock& block = game->FallingPiece[ch - '0'];
        block.cell = cell_index(r, c);
        block.image->SetLeft(c * kCellPixels);
        block.image->SetTop(r * kCellPixels);
        block.image->Show();
      }
      ++c;
    }
    game->FallingPiece[1].shape = state;
  }

  // Moves the whole piece down as the game clock does, hidden blocks included.
  void Fall(int rows) {
    for (int k = 1; k <= kPieceBlocks; ++k) {
      PieceBlock& block = game->FallingPiece[k];
      block.cell += rows * kBoardColumns;
      block.image->SetTop(block.image->Top() + rows * kCellPixels);
    }
  }

  PieceState Piece() const {
    PieceState state{};
    for (int k = 1; k <= kPieceBlocks; ++k) {
      const PieceBlock& block = game.form->FallingPiece[k];
      state[k] = {block.cell, block.image->Left(), block.image->Top(), block.InFlight(), block.shape};
    }
    return state;
  }

  Drawn Drawing() const {
    int top = kBoardRows, left = kBoardColumns, bottom = -1, right = -1;
    for (int k = 1; k <= kPieceBlocks; ++k) {
      const PieceBlock& block = game.form->FallingPiece[k];
      if (!block.InFlight()) continue;
      top = std::min(top, row_of(block.cell));
      bottom = std::max(bottom, row_of(block.cell));
      left = std::min(left, column_of(block.cell));
      right = std::max(right, column_of(block.cell));
    }
    std::vector<std::string> grid(bottom - top + 1, std::string(right - left + 1, '.'));
    for (int k = 1; k <= kPieceBlocks; ++k) {
      const PieceBlock& block = game.form->FallingPiece[k];
      if (block.InFlight()) grid[row_of(block.cell) - top][column_of(block.cell) - left] = char('0' + k);
    }
    std::string shape;
    for (const std::string& line : grid) shape += (shape.empty() ? "" : "/") + line;
    return {shape, top, left};
  }

  // Empty when every shown block lies on the board with its image on its own cell.
  std::string MisplacedBlocks() const {
    std::string out;
    for (int k = 1; k <= kPieceBlocks; ++k) {
      const PieceBlock& block = game.form->FallingPiece[k];
      if (!block.InFlight()) continue;
      if (!on_board(block.cell) || block.image->Left() != kCellPixels * column_of(block.cell) ||
          block.image->Top() != kCellPixels * row_of(block.cell))
        out += "block " + std::to_string(k) + " cell " + std::to_string(block.cell) + " at (" +
               std::to_string(block.image->Left()) + ", " + std::to_string(block.image->Top()) + "); ";
    }
    return out;
  }

  std::vector<int> ShownCells() const {
    std::vector<int> cells;
    for (int k = 1; k <= kPieceBlocks; ++k)
      if (game.form->FallingPiece[k].InFlight()) cells.push_back(game.form->FallingPiece[k].cell);
    return cells;
  }

  // Turns once and reports whether anything about the piece changed.
  bool Turn() {
    game.cues.clear();
    const PieceState before = Piece();
    game->RotatePiece();
    return Piece() != before;
  }

  ControlHarness game;
};

int Left(const FallingPieceBlocks& piece, int k) { return piece[k].image->Left(); }
int Cell(const FallingPieceBlocks& piece, int k) { return piece[k].cell; }

struct TurnCase {
  ShapeCode from;
  ShapeCode to;
  int drow;  // how far the drawing's top-left corner moves
  int dcol;
  bool (*refused)(const FallingPieceBlocks&);  // the position in which the turn is refused
};

using P = const FallingPieceBlocks&;

const TurnCase kTurns[] = {
    {10, 11, -4, +2, [](P p) { return Cell(p, 1) < 88; }},
    {11, 10, +4, -2, [](P p) { return Left(p, 3) < 40 || Left(p, 3) > 380; }},
    {20, 22, -2, +2, [](P p) { return Left(p, 1) > 400 || Cell(p, 1) < 44; }},
    {22, 23, +2, -2, [](P p) { return Left(p, 1) < 60 || Left(p, 1) > 400 || Cell(p, 1) < 44; }},
    {23, 24, -3, +1, [](P p) { return Left(p, 1) < 20 || Cell(p, 1) < 44; }},
    {24, 20, +2, -1, [](P p) { return Left(p, 1) < 20 || Left(p, 1) > 380 || Cell(p, 1) < 44; }},
    {30, 31, -2, +1, [](P p) { return Cell(p, 2) < 44; }},
    {31, 30, +2, -1, [](P p) { return Left(p, 3) < 20 || Left(p, 3) > 400; }},
    {70, 72, -3, +2, [](P p) { return Left(p, 1) > 400 || Cell(p, 2) < 66; }},
    {72, 73, +1, -2, [](P p) { return Left(p, 1) < 60 || Left(p, 1) > 400 || Cell(p, 1) < 44; }},
    {73, 74, -2, +1, [](P p) { return Left(p, 1) < 20 || Cell(p, 1) < 44; }},
    {74, 70, +3, -1, [](P p) { return Left(p, 1) < 20 || Left(p, 1) > 380 || Cell(p, 1) < 44; }},
    {80, 81, -2, +1, [](P p) { return Cell(p, 2) < 44; }},
    {81, 80, +2, -1, [](P p) { return Left(p, 3) < 20 || Left(p, 3) > 400; }},
    {90, 92, -2, +2, [](P p) { return Left(p, 1) > 360 || Cell(p, 1) < 44; }},
    {92, 93, +2, 0, [](P p) { return Left(p, 1) < 40 || Left(p, 1) > 400 || Cell(p, 1) < 44; }},
    {93, 94, -1, -1, [](P p) { return Left(p, 1) < 40 || Cell(p, 1) < 44; }},
    {94, 90, 0, -1, [](P p) { return Left(p, 1) < 20 || Left(p, 1) > 400 || Cell(p, 1) < 44; }},
    {100, 102, 0, +1, [](P p) { return Left(p, 1) > 340 || Cell(p, 2) < 66; }},
    {102, 103, 0, +1, [](P p) { return Left(p, 1) < 40 || Left(p, 1) > 400 || Cell(p, 1) < 44; }},
    {103, 104, +1, -2, [](P p) { return Left(p, 1) < 60 || Cell(p, 1) < 44; }},
    {104, 100, 0, 0, [](P p) { return Left(p, 1) < 20 || Left(p, 1) > 400 || Cell(p, 1) < 44; }},
    {110, 112, -2, +1, [](P p) { return Left(p, 1) > 360 || Cell(p, 1) < 44; }},
    {112, 113, +1, +1, [](P p) { return Left(p, 1) < 40 || Left(p, 1) > 400 || Cell(p, 1) < 44; }},
    {113, 114, 0, -1, [](P p) { return Left(p, 1) < 40 || Cell(p, 1) < 44; }},
    {114, 110, 0, -1, [](P p) { return Left(p, 1) < 20 || Left(p, 1) > 400 || Cell(p, 1) < 44; }},
};

TEST_F(Rotation, EveryStateTurnsIntoTheDrawingOfTheNextInOpenSpace) {
  for (const TurnCase& turn : kTurns) {
    SCOPED_TRACE(std::to_string(turn.from) + " -> " + std::to_string(turn.to));
    ClearBoard();
    Fill(kParkedCell);
    Place(turn.from, 12, 8);
    const PieceState before = Piece();
    ASSERT_TRUE(Turn());
    EXPECT_EQ(game.cues, kTurnSound);
    const Drawn after = Drawing();
    EXPECT_EQ(after.shape, kShapes.at(turn.to));
    EXPECT_EQ(after.row, 12 + turn.drow);
    EXPECT_EQ(after.column, 8 + turn.dcol);
    EXPECT_EQ(MisplacedBlocks(), "");
    const PieceState now = Piece();
    EXPECT_EQ(now[1].shape, turn.to);
    for (int k = 2; k <= kPieceBlocks; ++k) EXPECT_EQ(now[k].shape, before[k].shape) << "block " << k;
    for (int k = 1; k <= kPieceBlocks; ++k) {
      if (now[k].shown) continue;
      EXPECT_EQ(now[k].left, kParkedLeft) << "hidden block " << k << " was moved";
      EXPECT_EQ(now[k].top, kParkedTop) << "hidden block " << k << " was moved";
      // The line types keep their unseen blocks with block 2.
      if (turn.from / 10 == 3 || turn.from / 10 == 8) {
        EXPECT_EQ(now[k].cell, now[2].cell) << "block " << k;
      }
    }
  }
}

TEST_F(Rotation, UnseenBlocksOfTheLTypeMoveTheirCellsWithoutTheirImages) {
  Place(92, 12, 8);
  ASSERT_TRUE(Turn());
  // 92 -> 93 moves blocks 4 and 5 one column left: from the parked cell 1 off the board.
  EXPECT_EQ(game->FallingPiece[4].cell, kParkedCell - 1);
  EXPECT_EQ(game->FallingPiece[5].cell, kParkedCell - 1);
}

struct CycleCase {
  ShapeCode spawn;
  int turns;
  int rows_moved;  // down is positive
};

TEST_F(Rotation, AFullCycleFromTheSpawnPlaceEndsWhereTheTableTakesIt) {
  // The line types of three and two come back to their cells because they lie down exactly
  // where they stood up from.
  const CycleCase cases[] = {{10, 2, 0},  {20, 4, -1}, {30, 2, 0},   {70, 4, -1},
                             {80, 2, 0},  {90, 4, -1}, {100, 4, +1}, {110, 4, -1}};
  for (const CycleCase& cycle : cases) {
    SCOPED_TRACE(cycle.spawn);
    game->LayOutPiece(cycle.spawn);
    Fall(10);
    std::vector<int> expected = ShownCells();
    for (int& cell : expected) cell += cycle.rows_moved * kBoardColumns;
    for (int t = 0; t < cycle.turns; ++t) ASSERT_TRUE(Turn()) << "turn " << t + 1;
    EXPECT_EQ(ShownCells(), expected);
    EXPECT_EQ(game->FallingPiece[1].shape, cycle.spawn);
    EXPECT_EQ(MisplacedBlocks(), "");
  }
}

struct PlacedCase {
  const char* what;
  ShapeCode state;
  int row;  // the drawing's top-left corner
  int column;
  bool turns;
};

TEST_F(Rotation, GuardsRefuseAtTheirEdges) {
  const PlacedCase cases[] = {
      {"line, block 1 in row 3", 10, 3, 5, false},
      {"line, block 1 in row 4", 10, 4, 5, true},
      {"standing line, block 3 in column 1", 11, 10, 1, false},
      {"standing line, block 3 in column 2", 11, 10, 2, true},
      {"standing line, block 3 in column 19", 11, 10, 19, true},
      {"standing line, block 3 in column 20", 11, 10, 20, false},
      {"20, block 1 in row 1", 20, 1, 6, false},
      {"20, block 1 in row 2", 20, 2, 6, true},
      {"22, block 1 in column 20", 22, 10, 19, true},
      {"22, block 1 in column 21, where 23 would fit", 22, 10, 20, false},
      {"30, block 2 in row 1", 30, 1, 6, false},
      {"30, block 2 in row 2", 30, 2, 6, true},
      {"31, block 3 in column 0", 31, 10, 0, false},
      {"31, block 3 in column 1", 31, 10, 1, true},
      {"31, block 3 in column 20", 31, 10, 20, true},
      {"31, block 3 in column 21", 31, 10, 21, false},
      {"31, bottom block in row 27: it lies down in row 27", 31, 25, 6, true},
      {"74, block 1 in row 1, where 70 would fit", 74, 1, 6, false},
      {"74, block 1 in row 2", 74, 2, 6, true},
      {"80, block 2 in row 1", 80, 1, 6, false},
      {"80, block 2 in row 2", 80, 2, 6, true},
      {"81, bottom block in row 26", 81, 25, 6, true},
      {"92, block 1 in column 1, where 93 would fit", 92, 10, 0, false},
      {"92, block 1 in column 2", 92, 10, 1, true},
      {"92, block 1 in column 20", 92, 10, 19, true},
      {"92, block 1 in column 21", 92, 10, 20, false},
      {"100, block 1 in row 2", 100, 0, 6, false},
      {"100, block 1 in row 3, where 102 would fit", 100, 1, 6, false},
      {"100, block 1 in row 4", 100, 2, 6, true},
      {"110, block 1 in column 18", 110, 10, 18, true},
      {"110, block 1 in column 19", 110, 10, 19, false},
  };
  for (const PlacedCase& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.state, c.row, c.column);
    EXPECT_EQ(Turn(), c.turns);
    EXPECT_EQ(game.cues, c.turns ? kTurnSound : Cues{});
    EXPECT_EQ(MisplacedBlocks(), "");
  }
}

TEST_F(Rotation, TurnsTheGuardsLetOffTheBoardAreRefusedSilently) {
  const PlacedCase cases[] = {
      {"74 -> 70, top row 24: block 1 to row 28", 74, 24, 6, false},
      {"92 -> 93, bottom row 26", 92, 25, 6, false},
      {"92 -> 93, bottom row 27", 92, 26, 6, false},
      {"102 -> 103, bottom row 26", 102, 25, 6, false},
      {"102 -> 103, bottom row 27", 102, 26, 6, false},
      {"104 -> 100, bottom row 26", 104, 25, 6, false},
      {"104 -> 100, bottom row 27", 104, 26, 6, false},
      {"112 -> 113, bottom row 26", 112, 25, 6, false},
      {"112 -> 113, bottom row 27", 112, 26, 6, false},
      {"114 -> 110, bottom row 27", 114, 26, 6, false},
      {"73 -> 74, block 1 in cell 44: blocks 1 and 5 to row -1", 73, 1, 18, false},
      {"81 -> 80, bottom block in row 27", 81, 26, 6, false},
      {"23 -> 24, top row 0 with block 1 in cell 44", 23, 0, 18, false},
      {"23 -> 24, top row 1", 23, 1, 6, false},
      {"23 -> 24, top row 2", 23, 2, 6, false},
      {"93 -> 94, block 1 in cell 44: block 3 to row -1", 93, 0, 20, false},
  };
  for (const PlacedCase& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.state, c.row, c.column);
    bool changed = true;
    EXPECT_NO_THROW(changed = Turn());
    EXPECT_FALSE(changed);
    EXPECT_EQ(game.cues, Cues{});
  }
}

// The places 0 to `last` that lie within six of either end, and one in the middle:
// every guard and every edge of the board bites within that band.
bool near_an_end(int place, int last) { return place <= 5 || place >= last - 5 || place == last / 2; }

// Every state in every place near the board's edges where it fits on an empty board: the turn
// is made exactly when the guard allows it and the next state's drawing fits on the board
// where the turn puts it.
TEST_F(Rotation, OnAnEmptyBoardOnlyTheGuardOrTheBoardsEdgeRefusesATurn) {
  std::vector<std::string> faults;
  for (const TurnCase& turn : kTurns) {
    const std::string& from = kShapes.at(turn.from);
    const std::string& to = kShapes.at(turn.to);
    const int last_row = kBoardRows - drawing_rows(from);
    const int last_column = kBoardColumns - drawing_columns(from);
    for (int row = 0; row <= last_row; ++row) {
      if (!near_an_end(row, last_row)) continue;
      for (int column = 0; column <= last_column; ++column) {
        if (!near_an_end(column, last_column)) continue;
        const std::string where =
            std::to_string(turn.from) + " at (" + std::to_string(row) + ", " + std::to_string(column) + "): ";
        Place(turn.from, row, column);
        const int to_row = row + turn.drow;
        const int to_column = column + turn.dcol;
        const bool fits = to_row >= 0 && to_row + drawing_rows(to) <= kBoardRows && to_column >= 0 &&
                          to_column + drawing_columns(to) <= kBoardColumns;
        const bool allowed = fits && !turn.refused(game->FallingPiece);
        bool changed = false;
        try {
          changed = Turn();
        } catch (const std::exception& e) {
          faults.push_back(where + e.what());
          continue;
        }
        if (changed != allowed) faults.push_back(where + (changed ? "turned" : "refused"));
        if (game.cues != (changed ? kTurnSound : Cues{})) faults.push_back(where + "wrong sound");
        if (!changed) continue;
        if (const std::string misplaced = MisplacedBlocks(); !misplaced.empty()) {
          faults.push_back(where + misplaced);
        } else if (const Drawn drawn = Drawing(); drawn.shape != to || drawn.row != to_row) {
          faults.push_back(where + "turned into " + drawn.shape + " at row " + std::to_string(drawn.row));
        }
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

TEST_F(Rotation, AnyOccupiedTargetRefusesTheTurn) {
  for (const TurnCase& turn : kTurns) {
    SCOPED_TRACE(std::to_string(turn.from) + " -> " + std::to_string(turn.to));
    ClearBoard();
    Place(turn.from, 12, 8);
    ASSERT_TRUE(Turn());
    const std::vector<int> targets = ShownCells();
    for (const int target : targets) {
      ClearBoard();
      Fill(target);
      Place(turn.from, 12, 8);
      EXPECT_FALSE(Turn()) << "target cell " << target;
      EXPECT_EQ(game.cues, Cues{});
    }
  }
}

TEST_F(Rotation, TheSquareTheSingleBlockThePlusAndTheSnowballsNeverTurn) {
  for (const ShapeCode shape : {40, 50, 60, 0}) {
    SCOPED_TRACE(shape);
    game->LayOutPiece(shape);
    Fall(10);
    EXPECT_FALSE(Turn());
    EXPECT_EQ(game.cues, Cues{});
  }
}

// After the tick that lands a piece its images still show over their copies on the Board.
class TurnAfterLanding : public Rotation {
 protected:
  void Land(ShapeCode state, int row, int column) {
    game->BonusActive = 0;
    game->NewPieceNeeded = 0;
    Place(state, row, column);
    game->TimerSpelTimer(nullptr);
    ASSERT_EQ(game->NewPieceNeeded, 1) << "the piece did not land";
  }
};

TEST_F(TurnAfterLanding, MovesTheImagesAndLeavesTheCopiesOnTheBoard) {
  Fill(cell_index(23, 8));
  Land(90, 21, 8);  // 1. / 23 above the filled cell
  const std::vector<int> landed = ShownCells();
  ASSERT_TRUE(Turn());  // 90 -> 92 lands on none of the piece's own cells
  EXPECT_EQ(game.cues, kTurnSound);
  EXPECT_EQ(Drawing().shape, kShapes.at(92));
  EXPECT_EQ(MisplacedBlocks(), "");
  for (const int n : landed) EXPECT_TRUE(game->Board[n].Occupied()) << "copy in cell " << n;
  for (const int n : ShownCells()) EXPECT_FALSE(game->Board[n].Occupied()) << "cell " << n;

  game->TimerSpelTimer(nullptr);  // spawns a new piece at the top, which falls one row
  EXPECT_EQ(game->FallingPiece[1].shape % 10, 0);
  EXPECT_EQ(MisplacedBlocks(), "");
  for (const int n : ShownCells()) EXPECT_LE(row_of(n), 4) << "cell " << n;
}

TEST_F(TurnAfterLanding, TheLandedPiecesOwnCopiesBlockItsTurn) {
  Fill(cell_index(23, 8));
  Land(20, 21, 8);  // 20 -> 22 sends block 5 into block 4's cell
  EXPECT_FALSE(Turn());
  EXPECT_EQ(game.cues, Cues{});
}

}  // namespace
}  // namespace frost::testing
