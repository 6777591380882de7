// window_harness.h: one window in one object for tests: on a virtual clock, a screen that is
// not there, scripted input, a fixed random seed and silent sound whose cues are recorded.
// `Window` is made from the application and its services: the program's own (game_harness.h)
// or a window of the rules' floors (test_window.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/window_services.h"
#include "platform/widgets/application.h"
#include "platform/audio/silent_output.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/scripted_events.h"

namespace frost::testing {

inline constexpr std::uint32_t kTestSeed = 20261220;

struct SoundCue {
  int slot;
  Cue cue;
  friend bool operator==(const SoundCue&, const SoundCue&) = default;
};

template <class Window>
class WindowHarness {
 public:
  // The window reads its pictures with `reader` while it is built.
  WindowHarness(int display_width, int display_height, const BitmapReader& reader)
      : host(display_width, display_height) {
    app.Title = "Frostvale";
    app.set_bitmap_reader(&reader);
    form = std::make_unique<Window>(
        app, WindowServices{random, [] { return kTestSeed; }, [this] {
                              auto output = std::make_unique<SilentOutput>();
                              silent_output = output.get();
                              return std::unique_ptr<AudioOutput>(std::move(output));
                            }});
    form->DGCAudio1->set_cue_observer([this](int slot, Cue cue) { cues.push_back({slot, cue}); });
  }

  // Shows the window and lets it activate, as the message loop would at start.
  void start() {
    app.Start(*form);
    app.Dispatch(ActivateEvent{});
  }

  // Lets virtual time pass, firing every timer at the moment it is due.
  void run_for(std::int64_t ms) {
    const std::int64_t end = clock.now_ms() + ms;
    while (true) {
      const auto next = app.timers().next_due_ms();
      if (!next || *next > end) break;
      clock.advance_to(*next);
      app.FireDueTimers();
    }
    clock.advance_to(end);
  }

  void key(TKey k, TShiftState shift = 0) { app.Dispatch(KeyDownEvent{k, shift}); }
  void type(const std::string& text) { app.Dispatch(TextInputEvent{text}); }

  Window& operator*() { return *form; }
  Window* operator->() { return form.get(); }

  VirtualClock clock;
  ScriptedEvents events{clock};
  HeadlessHost host;
  TApplication app{clock, events, host};
  Random random{kTestSeed};
  SilentOutput* silent_output = nullptr;  // owned by the player
  using SoundCue = testing::SoundCue;
  std::vector<SoundCue> cues;  // every cue since the window was made, in order
  std::unique_ptr<Window> form;
};

}  // namespace frost::testing
