// modal_in_catch.cpp: the loop's riskiest paths under the page's own flags (Asyncify, its
// list of what may wait, and JavaScript-based exceptions), run in Node.js: a timer's handler
// opens a message box and then throws, the application's error report opens a box from
// inside the catch, and each box's loop sleeps as the page's wait does, handing the stack
// back to JavaScript and taking it up again. A second handler throws while the first box is
// open and reports in a box of its own; Return closes each.
// Prints the boxes shown and a last line "modal_in_catch: ok" when all went as on desktop.
#include <emscripten.h>

#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/headless/headless_host.h"
#include "platform/widgets/timer.h"

// Inside frost, as the game's own code is: the page's Asyncify list names it so.
namespace frost {
namespace {

// Each wait sleeps a few milliseconds of real time, so every box's loop goes through an
// Asyncify sleep inside its catch block; after `quiet` empty waits a Return arrives.
class SleepingEvents final : public EventSource {
 public:
  explicit SleepingEvents(VirtualClock& clock) : clock_(clock) {}
  std::optional<Event> wait(std::optional<std::int64_t> deadline_ms) override {
    // A stack Asyncify did not instrument throughout returns from the sleep at once, without
    // its wait (and takes it up again later, wrongly): every sleep must have slept.
    const double before = emscripten_get_now();
    emscripten_sleep(2);
    if (emscripten_get_now() - before < 1) ++unslept;
    ++sleeps;
    if (++since_key_ >= kQuiet) {
      since_key_ = 0;
      return KeyDownEvent{VK_RETURN};
    }
    if (deadline_ms) clock_.advance_to(*deadline_ms);
    return std::nullopt;
  }
  int sleeps = 0;
  int unslept = 0;

 private:
  static constexpr int kQuiet = 8;
  VirtualClock& clock_;
  int since_key_ = 0;
};

}  // namespace
}  // namespace frost

using namespace frost;

int main() {
  VirtualClock clock;
  SleepingEvents events(clock);
  HeadlessHost host;
  TApplication app(clock, events, host);
  TForm form("Form", app);
  TTimer outer("Outer", app.timers());
  TTimer inner("Inner", app.timers());
  outer.SetInterval(100);
  inner.SetInterval(30);
  inner.SetEnabled(false);
  outer.OnTimer = [&](TObject*) {
    outer.SetEnabled(false);
    inner.SetEnabled(true);
    app.ShowMessage("in a handler");
    throw std::runtime_error("Files missing");
  };
  inner.OnTimer = [&](TObject*) {
    inner.SetEnabled(false);
    throw std::logic_error("inside the box");
  };
  int ticks_after = 0;
  TTimer last("Last", app.timers());
  last.SetInterval(50);
  last.OnTimer = [&](TObject*) {
    if (outer.Enabled() || inner.Enabled() || !form.ModalBoxes().empty()) return;
    if (++ticks_after == 3) form.Close();
  };
  app.Run(form);
  for (const std::string& shown : app.shown_messages()) std::printf("box: %s\n", shown.c_str());
  const bool ok = app.shown_messages() == std::vector<std::string>{"in a handler", "inside the box", "Files missing"} &&
                  form.ModalBoxes().empty() && ticks_after == 3 && events.sleeps > 0 && events.unslept == 0;
  std::printf("modal_in_catch: %s after %d sleeps (%d returned without sleeping)\n", ok ? "ok" : "FAILED", events.sleeps,
              events.unslept);
  return ok ? 0 : 1;
}
