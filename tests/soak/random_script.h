// random_script.h: replay scripts of random play, for the soak test.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/widgets/geometry.h"

#include "replay/replay_script.h"

namespace frost::soak {

// About `commands` key and text commands at random times, each followed by a check (a dump
// command at the same moment), plus lone checks between them so the game clock's own ticks
// are looked at too. Every key of the game is in the mix, with auto-repeat bursts, bursts
// straight after a fast drop (they hit the turn between a landing and the next spawn), long
// waits that let a game end or the music timer fire, and names typed in odd text. Live play
// is in it too: clicks and moves at the window's controls, focus lost and gained, a resize now
// and then (and back), a stall note, and seldom a close.
ReplayScript random_script(std::uint32_t seed, int commands);

// A control the player clicks or moves over, where the window has it at the start (form
// pixels), once FormResize has centred the panels in a window of the display's size.
struct MouseTarget {
  std::string_view name;  // "Img" stands for Img2 ... Img10, which lie on top of each other
  TRect rect;
  bool hears_moves;  // a mouse-move handler listens there
};
std::vector<MouseTarget> mouse_targets(int display_width, int display_height);

// The script as a replay file that `frostvale --replay` reads back.
void write_replay_file(std::ostream& out, const ReplayScript& script);

}  // namespace frost::soak
