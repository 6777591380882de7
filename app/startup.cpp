// startup.cpp: the window's creation and first activation: binding the board, laying out the
// grid, then the sound library, the black maximised window and a fresh board.
#include "app/main_form.h"

namespace frost {

void TMainForm::FormCreate(TObject*) {
  LoadHighScores();
  random().Seed(services_.clock_seed());

  VisaPoint->SetTop(-40);
  VisaPoint->SetFontSize(20);

  for (int k = 1; k <= kPieceBlocks; ++k) {
    FallingPiece[k].image = f[k];
    f[k]->SetTransparent(true);
  }
  for (int n = 1; n <= kBoardCells; ++n) Board[n].image = Image[n];

  for (int row = 0; row < kBoardRows; ++row) {
    for (int column = 0; column < kBoardColumns; ++column) {
      TImage* cell = Board[cell_index(row, column)].image;
      cell->SetPicture(b[1]->Picture());
      cell->Hide();
      cell->SetLeft(column * kCellPixels);
      cell->SetTop(row * kCellPixels);
    }
  }
}

void TMainForm::FormActivate(TObject*) {
  // Each sound step is guarded by itself: a broken library file still lets the player be
  // attached, and the window closes after telling the player why.
  GuardedSoundStep(&TMainForm::LoadSoundLibrary);
  GuardedSoundStep(&TMainForm::AttachSoundLibrary);
  SetColor(clBlack);
  SetWindowState(TWindowState::wsMaximized);
  NewGame();
  TimerSpel->SetEnabled(false);
}

void TMainForm::GuardedSoundStep(void (TMainForm::*step)()) {
  try {
    (this->*step)();
  } catch (const std::exception& e) {
    // The box's text is fixed; the reason, naming the file, goes out once the window is gone.
    Application().note_failure(e.what());
    Application().ShowMessage("SFX-error. Reinstall!");
    Close();
  }
}

}  // namespace frost
