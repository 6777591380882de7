// bonus.cpp: the bonus piece's bookkeeping and its strikes on what lies below it.
#include "game/game_window.h"

namespace frost {

void GameWindow::BonusBookkeeping() {
  // A faster interval (fast drop, late levels) stays.
  if (TimerSpel->Interval() > kBonusInterval) TimerSpel->SetInterval(kBonusInterval);
  // Both flags are worked out afresh from the images: they start as if the piece were gone, and
  // the first block still showing reverses them.
  BonusActive = 0;
  NewPieceNeeded = 1;
  for (int k = 1; k <= kPieceBlocks; ++k) {
    if (FallingPiece[k].InFlight()) {
      BonusActive = 1;
      NewPieceNeeded = 0;
      break;
    }
  }
}

bool GameWindow::BonusStrikes() {
  bool struck_any = false;
  NewPieceNeeded = 1;
  for (int k = 1; k <= kPieceBlocks; ++k) {
    PieceBlock& block = FallingPiece[k];
    if (!block.InFlight()) continue;
    const int struck_index = block.cell + kBoardColumns;
    // Board throws past 616, so no showing block may stand in the bottom row here: cell 595 would
    // ask for 617.
    BoardCell& struck = Board[struck_index];
    if (!struck.Occupied()) continue;

    Sound(SoundSlot::BonusHit).Restart();
    auto remove_for = [&](int points) {
      EmptyCell(struck);
      AddToCaption(*Point, points);
      ShowPointsPopup(std::to_string(points), struck.image->Top(), struck.image->Left());
    };
    switch (struck.kind) {
      case skNone: remove_for(50); break;
      case skS: break;  // the shield holds
      case skC: {
        // Struck cell 50 lies in row 2, so cells 45 to 66 are filled, empty ones included. A later
        // block of the piece above this row then meets skS.
        const int first = cell_index(row_of(struck_index), 0);
        for (int n = first; n < first + kBoardColumns; ++n) FillCell(Board[n], ImgS->Picture(), skS);
        break;
      }
      case skB: remove_for(500); break;
      case skHV:
      case skUN: remove_for(100); break;
    }
    // The striking block is spent whatever it hit, even a shield.
    block.image->Hide();
    struck_any = true;
    BonusActive = 1;
    NewPieceNeeded = 0;
  }
  return struck_any;
}

}  // namespace frost
