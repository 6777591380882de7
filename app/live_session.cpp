// live_session.cpp: the window on SDL with its live schedule, the recorder listening to it.
#include "app/live_session.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "app/main_form.h"
#include "app/start_prefetch.h"
#include "app/working_folder.h"
#include "assets/picture_store.h"
#include "platform/audio/mixer/mixer_output.h"
#include "platform/live_schedule.h"
#include "platform/sdl/bitmap_file.h"
#include "platform/sdl/fatal_error.h"
#include "platform/sdl/page_hidden.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/stored_file.h"
#include "platform/worker_threads.h"
#include "platform/system_places.h"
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

// A name given on the command line means the folder it was given in, not the game's.
std::string absolute_path(const std::string& name) {
  return utf8_from_path(std::filesystem::absolute(path_from_utf8(name)));
}

// Written whole or not at all; a failure is told, and the game's end is not held up by it.
bool keep_file(const std::string& path, const std::string& bytes, const char* what) {
  try {
    replace_file(path, path + ".part", bytes);
    return true;
  } catch (const std::exception& e) {
    std::cerr << "frostvale: cannot keep " << what << " in " << path << ": " << e.what() << '\n';
    return false;
  }
}

}  // namespace

int play_live(const CommandLine& line) {
  try {
    const std::optional<std::string> record_file =
        line.record_file ? std::optional<std::string>(absolute_path(*line.record_file)) : std::nullopt;
    const std::optional<std::string> dump_file =
        line.dump_on_exit ? std::optional<std::string>(absolute_path(*line.dump_on_exit)) : std::nullopt;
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
    set_page_hidden_handler([&] { keep_file(record_file.value_or(kLastSession), recorder.text(), "the session"); });
    app.Run(form);
    set_page_hidden_handler(nullptr);

    const bool kept = keep_file(record_file.value_or(kLastSession), recorder.text(), "the session");
    if (dump_file) {
      std::ostringstream dump;
      write_state_dump(dump, form, DumpMoment{app.clock().now_ms(), random.draws(), cues, app.shown_messages()});
      keep_file(*dump_file, dump.str(), "the final dump");
    }
    // Asked for by name, a recording that could not be written is a failure.
    return (record_file && !kept) ? 1 : 0;
  } catch (const std::exception& e) {
    set_page_hidden_handler(nullptr);  // it knew the recorder, gone with the try block
    // Nothing to run on without a window or a sound device: say why instead of crashing.
    show_fatal_error(kTitle, e.what());
    return 1;
  }
}

}  // namespace frost
