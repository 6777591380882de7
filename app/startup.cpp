// startup.cpp: the window's creation and first activation: binding the board, laying out the
// grid, then the sound library, the black maximised window and a fresh board.
#include "app/main_form.h"

namespace frost {

void TMainForm::FormCreate(TObject*) {
  LoadHighScores();
  random().Seed(services_.clock_seed());
  LayOutPlayfield();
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
  } catch (const std::exception&) {
    Application().ShowMessage("SFX-error. Reinstall!");
    Close();
  }
}

}  // namespace frost
