// game_clock.cpp: the game clock: spawning, falling, landing, rows and the game's end.
#include "app/main_form.h"

namespace frost {

// FIXME: the game clock arrives with its own issue; TimerSpel only runs during a game.
void TMainForm::TimerSpelTimer(TObject*) {}

}  // namespace frost
