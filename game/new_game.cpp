// new_game.cpp: the set-up of a new game.
#include "app/main_form.h"

namespace frost {

// FIXME: the new-game set-up (score, level, speed, random bottom rows) arrives with its own
// issue; until then a new game leaves the board as the window was created.
void TMainForm::NewGame() {}

}  // namespace frost
