// replay_loop.cpp: one event or one round of due timers per turn, never both.
#include "replay/replay_loop.h"

#include "replay/replay_schedule.h"
#include "platform/window_host.h"

namespace frost {

ReplayEnding run_replay_loop(TApplication& app, TForm& form, ReplaySchedule& schedule) {
  try {
    app.Start(form);
    app.Dispatch(ActivateEvent{});
    while (!form.Closed()) {
      app.host().present(form);
      // Unlike the program's own loop, no timers fire straight after an event: a command at
      // t must not let the timers due at t overtake the next command at t.
      if (const std::optional<Event> event = schedule.wait(app.timers().next_due_ms()))
        app.Dispatch(*event);
      else
        app.FireDueTimers();
    }
  } catch (const ReplayFinished&) {
    // The script may run out while message boxes are open. Their loops were left by the
    // throw, so the boxes themselves are gone; the window must not keep pointing at them.
    form.ModalBoxes().clear();
  }
  return form.Closed() ? ReplayEnding::WindowClosed : ReplayEnding::ScriptDone;
}

}  // namespace frost
