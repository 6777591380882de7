// live_session.h: the game in its window, recorded as it is played.
#pragma once

#include "app/command_line.h"

namespace frost {

// Plays until the window closes; the session is kept as a replay (in the command line's
// record file, else last-session.replay in the working folder). The command line's files are
// absolute and proved writable by then (prepare_output_files). Returns the exit status.
int play_live(const CommandLine& line);

}  // namespace frost
