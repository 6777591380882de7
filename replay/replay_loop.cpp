// replay_loop.cpp: a replay runs in the program's own loop, on the schedule of its commands.
#include "replay/replay_loop.h"

#include "replay/replay_schedule.h"

namespace frost {

ReplayEnding run_replay_loop(TApplication& app, TForm& form) {
  try {
    app.Start(form);
    app.Dispatch(ActivateEvent{});
    // The program's own loop, with the schedule as its event source.
    app.RunUntil([] { return false; });
  } catch (const ReplayFinished&) {
    // The script may run out while message boxes are open. Their loops were left by the
    // throw, so the boxes themselves are gone; the window must not keep pointing at them.
    form.ModalBoxes().clear();
  }
  return form.Closed() ? ReplayEnding::WindowClosed : ReplayEnding::ScriptDone;
}

}  // namespace frost
