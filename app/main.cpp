// main.cpp: program entry: the game in its window, or a replay with no window at all.
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "app/working_folder.h"
#include "assets/picture_store.h"
#include "platform/audio/mixer/mixer_output.h"
#include "platform/live_schedule.h"
#include "platform/sdl/bitmap_file.h"
#include "platform/sdl/fatal_error.h"
#include "platform/sdl/sdl_backend.h"
#include "replay/replay_runner.h"

namespace {

constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "Usage: frostvale [--replay FILE | --version | --help]\n"
    "\n"
    "With no option, plays the game in its window. An installed game plays in a folder of\n"
    "the user's own, $XDG_DATA_HOME/frostvale (~/.local/share/frostvale), and keeps its\n"
    "high-score table there.\n"
    "\n"
    "  --replay FILE  runs the replay FILE with no display and no sound, on virtual time,\n"
    "                 in the working folder (dat/ and highscr.qwe as in a game), and\n"
    "                 prints the state dumps it asks for and a final one\n"
    "  --version      prints the version\n"
    "  --help         shows this text\n";

std::uint32_t seed_from_clock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// The window of a replay: the game's own, reading its pictures with SDL, no display needed.
std::unique_ptr<frost::ControlWindow> make_replay_window(frost::TApplication& app, frost::WindowServices services) {
  app.set_bitmap_reader(&frost::sdl_bitmap_reader());
  return frost::MakeMainForm(app, std::move(services));
}

int play() {
  using namespace frost;
  try {
    enter_working_folder();
    SteadyClock real_clock;
    // FormActivate maximises the window anyway: opening it at that size at once puts it on
    // screen before the form is built, and spares the player a jump from the size the
    // window description gives it.
    constexpr const char* kTitle = "Frostvale";
    SdlBackend backend(real_clock, SdlBackend::StartWindow::MaximizedAtOnce, kTitle);
    LiveSchedule schedule(real_clock, backend);
    TApplication app(schedule.clock(), schedule, backend);
    app.set_measurer(&backend.measurer());
    app.set_bitmap_reader(&sdl_bitmap_reader());
    app.Title = kTitle;
    if (const char* log = std::getenv("FROSTVALE_TICK_LOG"))  // bench/
      app.LogTimerLateness("TimerSpel", log, [&schedule](std::int64_t due_ms) { return schedule.real_us_of(due_ms); });
    backend.set_icon(stored_picture(sdl_bitmap_reader(), "Icon"));
    Random random;
    TMainForm form(app, WindowServices{random, seed_from_clock, [] { return open_mixer_output(); }});
    // A pad's Start starts a game from the intro and pauses one in play.
    backend.gamepads().choose_start_key([&form] { return form.PanelIntro->Visible() ? VK_F1 : TKey{'P'}; });
    app.Run(form);
  } catch (const std::exception& e) {
    // Nothing to run on without a window or a sound device: say why instead of crashing.
    show_fatal_error("Frostvale", e.what());
    return 1;
  }
  return 0;
}

int usage_error(const std::string& what) {
  std::cerr << "frostvale: " << what << " (try --help)\n";
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return play();
  const std::string& option = args[0];
  if (option == "--help") {
    if (args.size() > 1) return usage_error("--help takes nothing after it");
    std::cout << kUsage;
    return 0;
  }
  if (option == "--version") {
    std::cout << "frostvale " << FROST_VERSION << '\n';
    return 0;
  }
  if (option == "--replay") {
    if (args.size() < 2) return usage_error("--replay needs a FILE");
    if (args.size() > 2) return usage_error("unexpected \"" + args[2] + "\" after the replay file");
    try {
      return frost::run_replay_file(args[1], make_replay_window, std::cout, std::cerr);
    } catch (const std::exception& e) {
      std::cerr << "frostvale: the replay failed: " << e.what() << '\n';
      return 1;
    }
  }
  return usage_error("unknown option \"" + option + "\"");
}
