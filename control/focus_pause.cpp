// focus_pause.cpp: a running game pauses when the player turns to another window.
#include "app/main_form.h"

namespace frost {
namespace {

constexpr int kNoGameInterval = 1000;

}  // namespace

// Only a game whose clock runs is paused, the same way the P key pauses it. Coming back
// does not resume: the player presses P when ready. Every other screen stays as it is.
void TMainForm::FormDeactivate(TObject*) {
  const bool playing = TimerSpel->Enabled() && TimerSpel->Interval() != kNoGameInterval &&
                       !Labelpause->Visible() && !PanelIntro->Visible();
  if (playing) PauseOrResume();
}

}  // namespace frost
