// watch_session.cpp: the replay's own schedule and window, paced to real time, shown through
// SDL with its sound; the viewer's input steers the pacer and never reaches the game.
#include "app/watch_session.h"

#include <exception>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/output_files.h"
#include "app/watch_pacer.h"
#include "platform/audio/mixer/mixer_output.h"
#include "platform/sdl/bitmap_file.h"
#include "platform/sdl/fatal_error.h"
#include "platform/sdl/page_link.h"
#include "platform/sdl/sdl_backend.h"
#include "replay/replay_loop.h"
#include "replay/replay_runner.h"
#include "replay/state_dump.h"
#include "replay/table_folder.h"

namespace frost {
namespace {

constexpr const char* kTitle = "Frostvale";

// The SDL window as the replayed game sees it: a display of the recording's size, whatever
// the viewer's screen is, and a title that says what is playing.
class WatchHost final : public WindowHost {
 public:
  WatchHost(SdlBackend& backend, int width, int height) : backend_(backend), width_(width), height_(height) {}

  void show(TForm& form) override {
    backend_.show(form);
    // The backend makes itself the form's host; the recording's display size is ours to give.
    form.SetHost(this);
  }
  void maximize(TForm& form) override {
    if (SDL_Window* window = backend_.window()) {
      SDL_SetWindowPosition(window, 0, 0);
      SDL_SetWindowSize(window, width_, height_);
    }
    form.SetLeft(0);
    form.SetTop(0);
    form.HandleResize(width_, height_);
  }
  void set_caption(const std::string&) override { backend_.set_caption(title_); }
  void present(TForm& form) override { backend_.present(form); }
  void close() override {}  // the window stays with its last picture until the viewer is done

  void set_title(const std::string& title) {
    title_ = title;
    backend_.set_caption(title_);
  }

 private:
  SdlBackend& backend_;
  int width_, height_;
  std::string title_ = std::string(kTitle) + ": replay";
};

std::string title_of(const WatchPacer& pacer, bool finished) {
  std::string title = std::string(kTitle) + ": replay";
  if (finished) return title + " ended (any key closes)";
  title += " at " + std::to_string(pacer.speed()) + "x";
  if (pacer.paused()) title += ", paused";
  return title;
}

}  // namespace

int watch_replay(const CommandLine& line) {
  ReplayScript script;
  try {
    script = read_replay_file(line.replay_file);
  } catch (const ReplayError& e) {
    std::cerr << "frostvale: " << e.what() << '\n';
    return 2;
  }
  const std::optional<std::string>& dump_file = line.dump_on_exit;  // absolute and proved writable
  bool dumped = true;
  try {
    // A recorded session brings the table it started from; it plays on a copy of that.
    std::optional<TableFolder> scratch;
    if (script.table) scratch.emplace(*script.table);
    {
      SteadyClock real_clock;
      SdlBackend backend(real_clock, SdlBackend::StartWindow::AtFormSize, std::string(kTitle) + ": replay");
      VirtualClock clock;
      std::vector<CueCall> cues;
      ReplaySchedule schedule(clock, script.commands, [&cues] { cues.clear(); });
      WatchPacer pacer(schedule, backend, clock, real_clock);
      WatchHost host(backend, script.display_width, script.display_height);
      TApplication app(clock, pacer, host);
      app.set_measurer(&backend.measurer());
      app.set_bitmap_reader(&sdl_bitmap_reader());
      app.Title = kTitle;
      Random random;
      const std::uint32_t seed = script.seed;
      std::unique_ptr<ControlWindow> form =
          MakeMainForm(app, WindowServices{random, [seed] { return seed; }, [] { return open_mixer_output(); }});
      form->DGCAudio1->set_cue_observer([&cues](int slot, Cue cue) { cues.push_back({slot, cue}); });
      pacer.set_change_observer([&] {
        set_mixer_output_muted(pacer.speed() > 1);
        host.set_title(title_of(pacer, false));
      });
      host.set_title(title_of(pacer, false));
      // A page offers the viewer's keys as buttons; the picture keeps the recording's size.
      bool finished = false;
      keep_window_size(true);
      set_page_screen_source([&] {
        PageScreen screen;
        screen.state = finished ? "WatchEnded" : pacer.paused() ? "WatchPaused" : "Watching";
        screen.text = title_of(pacer, finished);
        screen.form_width = form->Width();
        screen.form_height = form->Height();
        screen.focus = {0, 0, screen.form_width, screen.form_height};
        return screen;
      });

      run_replay_loop(app, *form);
      finished = true;
      set_mixer_output_muted(false);
      if (dump_file) {
        std::ostringstream dump;
        write_state_dump(dump, *form, DumpMoment{clock.now_ms(), random.draws(), cues, app.shown_messages()});
        dumped = keep_output_file(*dump_file, dump.str(), "the final dump");
      }
      // The last picture stays until the viewer is done with it.
      if (!pacer.ended_by_viewer()) {
        host.set_title(title_of(pacer, true));
        for (;;) {
          host.present(*form);
          const std::optional<Event> event = backend.wait(std::nullopt);
          if (!event) continue;
          if (std::holds_alternative<KeyDownEvent>(*event) || std::holds_alternative<CloseRequestEvent>(*event)) break;
          if (std::holds_alternative<ExposeEvent>(*event)) form->InvalidateAll();
        }
      }
      set_page_screen_source(nullptr);
    }
    keep_window_size(false);
    return dumped ? 0 : 1;
  } catch (const std::exception& e) {
    set_page_screen_source(nullptr);
    keep_window_size(false);
    show_fatal_error(kTitle, e.what());
    return 1;
  }
}

}  // namespace frost
