// game_clock.cpp: the game clock: one row per tick, the landing with its score, the lock,
// the top-row game over, and the full rows with their level and speed.
#include "app/main_form.h"

namespace frost {

void TMainForm::TimerSpelTimer(TObject*) {
  if (NewPieceNeeded == 1) SpawnPiece();

  int CanFall = 1;
  for (int k = 1; k <= kPieceBlocks; ++k) {
    PieceBlock& block = FallingPiece[k];
    if (!block.InFlight()) continue;
    if (block.image->Top() > PanelSpel->Height() - 40) {
      // The bottom row holds a normal piece up; a snowball just melts there.
      if (BonusActive == 1)
        block.image->Hide();
      else
        CanFall = 0;
    } else if (Board[block.cell + kBoardColumns].Occupied()) {
      CanFall = 0;
    }
  }

  if (BonusActive == 1) BonusBookkeeping();
  if (CanFall == 0 && BonusActive == 1) BonusStrikes(CanFall);

  if (CanFall == 1) {
    // Hidden blocks move along, so the piece keeps its shape for the turn table.
    for (int k = 1; k <= kPieceBlocks; ++k) {
      PieceBlock& block = FallingPiece[k];
      block.image->SetTop(block.image->Top() + kCellPixels);
      block.cell += kBoardColumns;
    }
  } else {
    LandPiece();
  }
  WanderMarkers();
}

void TMainForm::LandPiece() {
  DGCAudio1->Sound(3).Restart();
  const std::int32_t level = caption_number(LevelText->Caption());
  AddToCaption(*Point, level + 3);
  // The pop-up says level + 1 although level + 3 was added: the design shows it so.
  ShowPointsPopup(std::to_string(level + 1), f[3]->Top(), f[3]->Left());
  NewPieceNeeded = 1;
  TimerSpel->SetInterval(FallInterval);  // also ends a fast drop

  // The piece's own images stay on top of their copies until the next spawn.
  for (int k = 1; k <= kPieceBlocks; ++k) {
    const PieceBlock& block = FallingPiece[k];
    if (!block.InFlight()) continue;
    FillCell(Board[block.cell], block.image->Picture(), block.special);
    if (block.cell <= kBoardColumns && NewPieceNeeded == 1) {
      NewPieceNeeded = 0;  // so the other top-row blocks do not end the game again
      TimerSpel->SetInterval(1000);
      TimerSpel->SetEnabled(false);
      DGCAudio1->Sound(9).Stop();
      TimerStartMusic->SetEnabled(true);
      DGCAudio1->Sound(10).Restart();
      GameOver();
    }
  }
  ScanFullRows();
}

void TMainForm::ScanFullRows() {
  for (int row = 0; row < kBoardRows; ++row) {
    const int first = cell_index(row, 0);
    bool full = true;
    for (int n = first; n < first + kBoardColumns; ++n) full = full && Board[n].Occupied();
    if (!full) continue;

    DGCAudio1->Sound(1).Restart();
    DGCAudio1->Sound(3).Restart();
    BonusActive = 1;
    AddToCaption(*LevelText, 1);
    const std::int32_t level = caption_number(LevelText->Caption());
    AddToCaption(*Point, 100 + level);
    ShowPointsPopup(std::to_string(level + 100), f[3]->Top(), f[3]->Left());
    if (FallInterval > 40) FallInterval -= 10;

    for (int n = first; n < first + kBoardColumns; ++n) {
      EmptyCell(Board[n]);
      Board[n].kind = skNone;
    }
    // Everything from row 1 down to the cleared row drops by one; row 0 stays where it is.
    for (int m = first - 1; m >= cell_index(1, 0); --m)
      if (Board[m].Occupied()) MoveBlock(Board[m], Board[m + kBoardColumns]);
  }
}

}  // namespace frost
