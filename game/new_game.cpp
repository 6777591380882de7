// new_game.cpp: the set-up of a new game: score, level and speed back to their start, an
// empty board, and random rows at the bottom unless the attract mode is running.
#include "game/game_window.h"

namespace frost {
namespace {

// The picture of a random bottom cell by the draw r in 1..8 (9 and 10 leave it empty).
int bottom_row_picture(int r) {
  if (r == 1) return 2;
  if (r <= 3) return 3;
  if (r <= 5) return 4;
  return 5;
}

}  // namespace

void GameWindow::NewGame() {
  Labelpause->Hide();
  NextShape = 50;
  BonusActive = 1;  // every game opens with snowballs, then the single block
  VisaPoint->SetTop(-40);
  LevelText->SetCaption("1");
  Point->SetCaption("0");
  FallInterval = kNewGameFallInterval;
  FocusControl(nullptr);
  NewPieceNeeded = 1;
  for (int n = 1; n <= kBoardCells; ++n) {
    Board[n].image->Hide();
    Board[n].image->SetTransparent(true);
    Board[n].kind = skNone;
  }
  // The attract mode draws on the board itself; it gets an empty one.
  if (TimerCool->Enabled()) return;
  for (int n = cell_index(24, 0); n <= kBoardCells; ++n) {
    const int r = 1 + random().Draw(10);
    if (r >= 9) continue;
    Board[n].image->SetPicture(b[bottom_row_picture(r)]->Picture());
    Board[n].image->Show();
    const int kind = random().Draw(20);
    if (kind >= 1 && kind <= 5) {
      Board[n].kind = static_cast<SpecialKind>(kind);
      Board[n].image->SetPicture(SpecialImage(Board[n].kind)->Picture());
    }
  }
}

void GameWindow::ShowFirstBoard() {
  SetColor(clBlack);
  SetWindowState(TWindowState::wsMaximized);
  NewGame();
  TimerSpel->SetEnabled(false);
}

}  // namespace frost
