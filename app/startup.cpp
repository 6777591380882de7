// startup.cpp: the window's creation, activation and resize: the table, the seed and the
// playfield; then the sound library, the black maximised window and a fresh board; then the
// panels centred. The steps are the floors' own, so a test window takes the same ones.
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
  ShowFirstBoard();
}

void TMainForm::FormResize(TObject*) { CentrePanels(); }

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
