// state_dump.h: the replay's picture of the game in text: flags, timers, values, the board.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/cue.h"

namespace frost {

class ScreensWindow;

struct CueCall {
  int slot = 0;
  Cue cue = Cue::Play;
};

// What the dump needs beyond the window itself.
struct DumpMoment {
  std::int64_t at_ms = 0;
  std::uint64_t draws = 0;                  // random draws since the window was made
  const std::vector<CueCall>& cues;         // sound calls since the previous dump
  const std::vector<std::string>& messages; // every message box shown so far
};

// One item a line, in a fixed order, starting "dump at T"; the layout is what replay
// fixtures compare, so a change here changes every expected dump.
void write_state_dump(std::ostream& out, const ScreensWindow& form, const DumpMoment& moment);

}  // namespace frost
