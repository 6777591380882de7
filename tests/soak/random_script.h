// random_script.h: replay scripts of random play, for the soak test.
#pragma once

#include <cstdint>
#include <ostream>

#include "replay/replay_script.h"

namespace frost::soak {

// About `commands` key and text commands at random times, each followed by a check (a dump
// command at the same moment), plus lone checks between them so the game clock's own ticks
// are looked at too. Every key of the game is in the mix, with auto-repeat bursts, bursts
// straight after a fast drop (they hit the turn between a landing and the next spawn), long
// waits that let a game end or the music timer fire, and names typed in odd text.
ReplayScript random_script(std::uint32_t seed, int commands);

// The script as a replay file that `frostvale --replay` reads back.
void write_replay_file(std::ostream& out, const ReplayScript& script);

}  // namespace frost::soak
