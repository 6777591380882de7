// menu_flow.cpp: moving between the intro, a game and the high-score screen, and the timers
// that animate them.
#include "app/main_form.h"

namespace frost {

// Leaves a game for the intro, or ends the program from the intro.
void TMainForm::ImageQuitClick(TObject*) {
  TimerSpel->SetInterval(1000);
  TimerSpel->SetEnabled(false);
  DGCAudio1->Sound(9).Stop();
  DGCAudio1->Sound(11).Play();
  TimerStartMusic->SetEnabled(false);
  if (PanelIntro->Visible())
    Close();
  else
    PanelIntro->Show();
}

// FIXME: the rest of the menu flow arrives with its own issue.
void TMainForm::ImageStartClick(TObject*) {}
void TMainForm::ImageHighClick(TObject*) {}
void TMainForm::ImagemusicClick(TObject*) {}
void TMainForm::LabelonoffClick(TObject*) {}
void TMainForm::ButtonokClick(TObject*) {}
void TMainForm::TimerScoreTimer(TObject*) {}
void TMainForm::TimerCoolTimer(TObject*) {}
void TMainForm::TimerStartMusicTimer(TObject*) {}
void TMainForm::ToggleMusic() {}

}  // namespace frost
