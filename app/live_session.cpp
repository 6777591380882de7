// live_session.cpp: the window on SDL with its live schedule, the recorder listening to it.
#include "app/live_session.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "app/main_form.h"
#include "app/output_files.h"
#include "app/page_screen.h"
#include "app/start_prefetch.h"
#include "app/working_folder.h"
#include "assets/picture_store.h"
#include "platform/audio/mixer/mixer_output.h"
#include "platform/widgets/live_schedule.h"
#include "platform/sdl/bitmap_file.h"
#include "platform/sdl/fatal_error.h"
#include "platform/sdl/page_hidden.h"
#include "platform/sdl/page_link.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_system.h"
#include "platform/system/worker_threads.h"
#include "replay/session_recorder.h"
#include "replay/state_dump.h"

namespace frost {
namespace {

constexpr const char* kTitle = "Frostvale";
constexpr const char* kLastSession = "last-session.replay";

std::uint32_t seed_from_clock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void forget_page() {
  set_page_hidden_handler(nullptr);
  set_page_screen_source(nullptr);
  set_page_session_source(nullptr);
}

}  // namespace

int play_live(const CommandLine& line) {
  try {
    const std::optional<std::string>& record_file = line.record_file;
    const std::optional<std::string>& dump_file = line.dump_on_exit;
    enter_working_folder();

    // While SDL opens the window, mostly waiting on the display, the work of the first frame
    // that needs no window goes on beside it.
    std::optional<StartPrefetch> prefetch;
    if (worker_threads_available()) prefetch.emplace(sdl_bitmap_reader(), TMainForm::kSoundLibraryFile);

    SteadyClock real_clock;
    // FormActivate maximises the window anyway: opening it at that size at once puts it on
    // screen before the form is built, and spares the player a jump from the size the
    // window description gives it.
    SdlBackend backend(real_clock, SdlBackend::StartWindow::MaximizedAtOnce, kTitle);
    LiveSchedule schedule(real_clock, backend);
    TApplication app(schedule.clock(), schedule, backend);
    app.set_measurer(&backend.measurer());
    app.set_bitmap_reader(&sdl_bitmap_reader());
    app.Title = kTitle;
    if (const char* log = std::getenv("FROSTVALE_TICK_LOG"))  // bench/
      app.LogTimerLateness("TimerSpel", log, [&schedule](std::int64_t due_ms) { return schedule.real_us_of(due_ms); });
    backend.set_icon(prefetch ? prefetch->take("Icon") : stored_picture(sdl_bitmap_reader(), "Icon"));

    // The table is read for the recording before the window reads it for the game.
    const std::uint32_t seed = seed_from_clock();
    SessionRecorder recorder(seed, current_starting_table());
    Random random;
    WindowServices services{random, [seed] { return seed; }, [] { return open_mixer_output(); }};
    if (prefetch) {
      services.stored_picture = [&prefetch](std::string_view name) { return prefetch->take(name); };
      services.read_sound_library = [&prefetch](const std::string& path) { return prefetch->read_sound_library(path); };
    }
    TMainForm form(app, std::move(services));
    schedule.set_event_observer([&](std::int64_t at, const Event& e) { recorder.note(at, e, form); });
    schedule.set_stall_observer([&](std::int64_t at, std::int64_t ms) { recorder.note_stall(at, ms); });
    std::vector<CueCall> cues;
    if (dump_file) form.DGCAudio1->set_cue_observer([&cues](int slot, Cue cue) { cues.push_back({slot, cue}); });
    // A pad's Start starts a game from the intro and pauses one in play.
    backend.gamepads().choose_start_key([&form] { return form.PanelIntro->Visible() ? VK_F1 : TKey{'P'}; });
    // A page hidden may be closed without ending the loop: the session so far is kept then.
    set_page_hidden_handler([&] { keep_output_file(record_file.value_or(kLastSession), recorder.text(), "the session"); });
    // A page shows controls of its own for the screen, and shares the session so far.
    set_page_screen_source([&form] { return page_screen_of(form); });
    set_page_session_source([&] { return recorder.text_ending_at(app.clock().now_ms()); });
    app.Run(form);
    forget_page();

    const bool kept = keep_output_file(record_file.value_or(kLastSession), recorder.text(), "the session");
    bool dumped = true;
    if (dump_file) {
      std::ostringstream dump;
      write_state_dump(dump, form, DumpMoment{app.clock().now_ms(), random.draws(), cues, app.shown_messages()});
      dumped = keep_output_file(*dump_file, dump.str(), "the final dump");
    }
    // A data file missing or damaged: its boxes have told the player, the status and one
    // line tell whoever started the game.
    if (app.failure()) {
      announce_program_failure(std::string("frostvale: ") + *app.failure());
      return 1;
    }
    // Asked for by name, a recording or a dump that could not be written is a failure.
    return (record_file && !kept) || !dumped ? 1 : 0;
  } catch (const std::exception& e) {
    forget_page();  // its handlers knew the recorder and the form, gone with the try block
    // Nothing to run on without a window: say why instead of crashing.
    show_fatal_error(kTitle, e.what());
    return 1;
  }
}

}  // namespace frost
