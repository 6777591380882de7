// watch_session.h: a replay played in the window at real speed, for a person to watch.
#pragma once

#include "app/command_line.h"

namespace frost {

// Plays the command line's replay file in the window with its sound; returns the exit status
// (2 for a bad file, as --replay).
int watch_replay(const CommandLine& line);

}  // namespace frost
