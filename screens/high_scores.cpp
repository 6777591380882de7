// high_scores.cpp: the high-score table, its file, the name entry and the rank highlight.
#include "app/main_form.h"

namespace frost {

// FIXME: the high-score table arrives with its own issue; until then the list keeps the
// dots of the window description and no file is read or written.
void TMainForm::LoadHighScores() {}
void TMainForm::GameOver() {}
void TMainForm::SaveHighScores() {}
void TMainForm::HightextKeyDown(TObject*, TKey&, TShiftState) {}
void TMainForm::TimerHighTimer(TObject*) {}

}  // namespace frost
