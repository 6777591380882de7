// menu_flow.cpp: moving between the intro, a game and the high-score screen, and the timers
// that animate them.
#include "app/main_form.h"

namespace frost {

// FIXME: the menu flow arrives with its own issue.
void TMainForm::ImageStartClick(TObject*) {}
void TMainForm::ImageHighClick(TObject*) {}
void TMainForm::ImageQuitClick(TObject*) {}
void TMainForm::ImagemusicClick(TObject*) {}
void TMainForm::LabelonoffClick(TObject*) {}
void TMainForm::ButtonokClick(TObject*) {}
void TMainForm::TimerScoreTimer(TObject*) {}
void TMainForm::TimerCoolTimer(TObject*) {}
void TMainForm::TimerStartMusicTimer(TObject*) {}

}  // namespace frost
