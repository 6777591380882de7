// replay_runner.h: a whole replay: the main window with no display and no sound device, on a
// virtual clock, driven by a replay script.
#pragma once

#include <ostream>
#include <string>

#include "replay/replay_script.h"
#include "replay/replay_window.h"

namespace frost {

// Runs `script` on the main window as the program runs it (same window, handlers, timers and
// sound slots) in the working folder, so dat/ and the high-score file are the real ones; a
// script with a starting table runs in a TableFolder instead, on that table and the working
// folder's dat/.
// Writes each dump, "closed at T" if the window closes, and the final dump to `out`.
void run_replay(const ReplayScript& script, const MakeWindow& make_window, std::ostream& out);

// `frostvale --replay FILE`: reads and checks the whole file before anything runs. Returns the
// exit status: 0, or 2 for a bad file (reported on `err` as "frostvale: FILE:LINE: ...").
int run_replay_file(const std::string& path, const MakeWindow& make_window, std::ostream& out, std::ostream& err);

}  // namespace frost
