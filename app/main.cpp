// main.cpp: program entry: the game in its window, a replay with no window at all, or a
// replay watched in the window.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/live_session.h"
#include "app/main_form.h"
#include "app/output_files.h"
#include "app/watch_session.h"
#include "platform/system/memory_return.h"
#include "platform/sdl/bitmap_file.h"
#include "platform/system/system_places.h"
#include "replay/replay_runner.h"

namespace {

constexpr int kUsageError = 2;

// The window of a replay: the game's own, reading its pictures with SDL, no display needed.
std::unique_ptr<frost::ControlWindow> make_replay_window(frost::TApplication& app, frost::WindowServices services) {
  app.set_bitmap_reader(&frost::sdl_bitmap_reader());
  return frost::MakeMainForm(app, std::move(services));
}

}  // namespace

// On Windows SDL's own WinMain calls this with the arguments as UTF-8.
int main(int argc, char** argv) {
  using namespace frost;
  return_large_blocks_at_once();
  prepare_standard_output();
  CommandLine line;
  try {
    line = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const CommandLineError& e) {
    std::cerr << "frostvale: " << e.what << " (try --help)\n";
    return kUsageError;
  }
  try {
    prepare_output_files(line);
  } catch (const OutputFileError& e) {
    std::cerr << "frostvale: " << e.what << '\n';
    return kUsageError;
  }
  switch (line.mode) {
    case RunMode::Help: std::cout << kUsage; return 0;
    case RunMode::Version: std::cout << "frostvale " << FROST_VERSION << '\n'; return 0;
    case RunMode::Play: return play_live(line);
    case RunMode::Watch: return watch_replay(line);
    case RunMode::Replay:
      try {
        return run_replay_file(line.replay_file, make_replay_window, std::cout, std::cerr);
      } catch (const std::exception& e) {
        std::cerr << "frostvale: the replay failed: " << e.what() << '\n';
        return 1;
      }
  }
  return 1;
}
