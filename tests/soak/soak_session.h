// soak_session.h: one random script played on a fresh main window through the replay loop.
#pragma once

#include <cstdint>
#include <string>

#include "replay/replay_script.h"
#include "tests/soak/invariants.h"

namespace frost::soak {

struct SessionResult {
  std::uint64_t commands = 0;     // key and text commands handed to the window
  std::uint64_t clock_ticks = 0;  // TimerSpel ticks
  std::int64_t virtual_ms = 0;
  std::string fault;              // empty: every check held
  std::string fault_dump;         // the state dump at the fault
};

// Runs `script` headless on a virtual clock in the working folder, exactly as
// `frostvale --replay` does, and runs the invariants at every dump command of the script.
// Stops at the first fault. `check` carries the counts from session to session.
SessionResult run_soak_session(const ReplayScript& script, InvariantCheck& check);

}  // namespace frost::soak
