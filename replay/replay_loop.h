// replay_loop.h: the message loop of a replay, from showing the window to the script's end.
#pragma once

#include <cstdint>

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"

namespace frost {

enum class ReplayEnding : std::uint8_t { ScriptDone, WindowClosed };

// Shows and activates `form` (its creation is the caller's), then runs the application's loop
// until the script is done or the window has closed. The application must take its events
// from a ReplaySchedule, which ends the loop with ReplayFinished.
ReplayEnding run_replay_loop(TApplication& app, TForm& form);

}  // namespace frost
