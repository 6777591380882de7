// music.h: the game's music and jingles, arranged from public-domain winter tunes.
#pragma once

#include "tools/sounds/score.h"

namespace frost::sounds {

// Slot 11: "Jingle Bells" (J. Pierpont, 1857), verse and chorus, looping.
Arrangement intro_music();
// Slot 9: "Deck the Halls" (traditional Welsh), twice through, looping.
Arrangement game_music();
// Slot 2: a rising jingle as a game starts.
Arrangement game_start_jingle();
// Slot 10: a falling minor phrase at game over.
Arrangement game_over_phrase();
// Slot 12: a brass fanfare for a new high score.
Arrangement high_score_fanfare();

}  // namespace frost::sounds
