// game_clock.cpp: the game clock: one row per tick, the landing with its score, the lock,
// the top-row game over, and the full rows with their level and speed.
#include "game/game_window.h"

namespace frost {

void GameWindow::TimerSpelTimer(TObject*) {
  if (NewPieceNeeded == 1) SpawnPiece();

  bool can_fall = true;
  for (int k = 1; k <= kPieceBlocks; ++k) {
    PieceBlock& block = FallingPiece[k];
    if (!block.InFlight()) continue;
    if (block.image->Top() > PanelSpel->Height() - 40) {
      // The bottom row holds a normal piece up; a snowball just melts there.
      if (BonusActive == 1)
        block.image->Hide();
      else
        can_fall = false;
    } else if (Board[block.cell + kBoardColumns].Occupied()) {
      can_fall = false;
    }
  }

  if (BonusActive == 1) BonusBookkeeping();
  if (!can_fall && BonusActive == 1) can_fall = BonusStrikes();

  if (can_fall) {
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

void GameWindow::LandPiece() {
  Sound(SoundSlot::PieceLands).Restart();
  const std::int32_t level = caption_number(LevelText->Caption());
  AddToCaption(*Point, level + 3);
  // The pop-up says level + 1 although level + 3 was added: the number shown and the number
  // scored part here, and players know the game by it, so it stays.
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
      StopGameClock();
      Sound(SoundSlot::GameMusic).Stop();
      TimerStartMusic->SetEnabled(true);
      Sound(SoundSlot::GameOverTune).Restart();
      GameOver();
    }
  }
  ScanFullRows();
}

void GameWindow::StopGameClock() {
  TimerSpel->SetInterval(kNoGameInterval);
  TimerSpel->SetEnabled(false);
}

void GameWindow::ScanFullRows() {
  for (int row = 0; row < kBoardRows; ++row) {
    const int first = cell_index(row, 0);
    bool full = true;
    for (int n = first; n < first + kBoardColumns; ++n) full = full && Board[n].Occupied();
    if (!full) continue;

    Sound(SoundSlot::RowCleared).Restart();
    Sound(SoundSlot::PieceLands).Restart();
    BonusActive = 1;
    AddToCaption(*LevelText, 1);
    const std::int32_t level = caption_number(LevelText->Caption());
    AddToCaption(*Point, 100 + level);
    ShowPointsPopup(std::to_string(level + 100), f[3]->Top(), f[3]->Left());
    if (FallInterval > kFastestFallInterval) FallInterval -= kFallIntervalStep;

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
