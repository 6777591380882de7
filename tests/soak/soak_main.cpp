// soak_main.cpp: frost_soak [--commands N] [--seed S] [--session N]: random play on the
// headless game, session after session, until N commands have been given; exits 1 at the
// first broken invariant and leaves the session behind as a replay file with the high-score
// file it started from.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/widgets/random.h"
#include "screens/high_score_file.h"
#include "tests/soak/random_script.h"
#include "tests/soak/soak_session.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;
using namespace frost;

namespace {

struct Options {
  std::uint64_t commands = 100000;
  std::uint32_t seed = 1;
  int session_commands = 20000;
  fs::path dat = FROST_SOAK_DAT_DIR;
};

[[noreturn]] void usage() {
  std::cerr << "usage: frost_soak [--commands N] [--seed S] [--session N] [--dat DIR]\n";
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) usage();
    const char* value = argv[++i];
    char* end = nullptr;
    const unsigned long long n = std::strtoull(value, &end, 10);
    if (arg == "--dat") {
      o.dat = value;
      continue;
    }
    if (*value == '\0' || *end != '\0') usage();
    if (arg == "--commands") o.commands = n;
    else if (arg == "--seed" && n <= 0xFFFFFFFFull) o.seed = static_cast<std::uint32_t>(n);
    else if (arg == "--session" && n >= 1 && n <= 1000000) o.session_commands = static_cast<int>(n);
    else usage();
  }
  return o;
}

// The game writes its table to the working folder: a folder of our own, with dat/ linked in.
fs::path make_home(const fs::path& dat) {
  const fs::path home = frost::testing::make_scratch_folder("frost-soak-");
  frost::testing::reach_data_from(dat, home);
  fs::current_path(home);
  return home;
}

// A table as a long session leaves it would keep out most results; now and then the next
// session starts with no file, or with one no program wrote.
void vary_high_score_file(Random& random) {
  switch (random.Draw(4)) {
    case 0: fs::remove(HighScoreFile); break;
    case 1: {
      std::ofstream file(HighScoreFile, std::ios::binary);
      for (int n = random.Draw(600); n > 0; --n) file.put(static_cast<char>(random.Draw(3) == 0 ? '\n' : random.Draw(256)));
      break;
    }
    default: break;  // the table the last session left
  }
}

std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string replay_text(const ReplayScript& script) {
  std::ostringstream text;
  soak::write_replay_file(text, script);
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  if (!fs::is_directory(options.dat / ".")) {
    std::cerr << "frost_soak: no data folder at " << options.dat << '\n';
    return 2;
  }
  const fs::path start_folder = fs::current_path();
  const fs::path home = make_home(options.dat);
  const auto started = std::chrono::steady_clock::now();

  Random seeds(options.seed);
  soak::InvariantCheck check;
  std::uint64_t commands = 0, ticks = 0, sessions = 0;
  std::int64_t virtual_ms = 0;
  int status = 0;
  while (commands < options.commands) {
    const auto seed = static_cast<std::uint32_t>(seeds.Draw(0x7FFFFFFF));
    vary_high_score_file(seeds);
    const std::string table_at_start = read_bytes(HighScoreFile);
    const ReplayScript script = soak::random_script(seed, options.session_commands);
    const soak::SessionResult result = soak::run_soak_session(script, check);
    commands += result.commands;
    ticks += result.clock_ticks;
    virtual_ms += result.virtual_ms;
    ++sessions;
    if (!result.fault.empty()) {
      // Kept as tests/replay/replay_in_scratch.sh takes them: NAME.replay, NAME.highscr.qwe.
      const std::string name = "soak-failure-" + std::to_string(seed);
      std::ofstream(start_folder / (name + ".replay")) << replay_text(script);
      if (!table_at_start.empty()) std::ofstream(start_folder / (name + ".highscr.qwe"), std::ios::binary) << table_at_start;
      std::cerr << "frost_soak: session " << sessions << " (seed " << seed << ") at " << result.virtual_ms
                << " ms: " << result.fault << "\nthe session is in " << (start_folder / name).string()
                << ".replay\n" << result.fault_dump;
      status = 1;
      break;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "frost_soak: %llu commands in %llu sessions, %llu game clock ticks, %.1f hours of play; "
      "%llu games, %llu game overs, %llu names entered, %llu looks between a landing and the next spawn; "
      "%.1f s\n",
      static_cast<unsigned long long>(commands), static_cast<unsigned long long>(sessions),
      static_cast<unsigned long long>(ticks), static_cast<double>(virtual_ms) / 3.6e6,
      static_cast<unsigned long long>(check.games_started()), static_cast<unsigned long long>(check.game_overs()),
      static_cast<unsigned long long>(check.names_entered()),
      static_cast<unsigned long long>(check.looks_between_landing_and_spawn()), seconds);
  fs::current_path(start_folder);
  fs::remove_all(home);
  return status;
}
