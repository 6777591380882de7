// replay_corpus.cpp: frost_replay_corpus DIR COUNT [SEED]: writes COUNT random replay files
// (DIR/random-NNN.replay) for comparing two builds of the game: each one is the soak's random
// play, runs at least two minutes of game time from an empty high-score table and ends a game
// on the way. Scripts that fall short are passed over.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/widgets/random.h"
#include "screens/high_score_file.h"
#include "tests/soak/random_script.h"
#include "tests/soak/soak_session.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;
using namespace frost;

namespace {

constexpr std::int64_t kLeastPlayMs = 2 * 60 * 1000;
constexpr int kCommandsPerScript = 600;
constexpr int kMostTries = 100;  // per file wanted

[[noreturn]] void usage() {
  std::cerr << "usage: frost_replay_corpus DIR COUNT [SEED]\n";
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) usage();
  const fs::path out = fs::absolute(argv[1]);
  const int count = std::atoi(argv[2]);
  const auto first_seed = static_cast<std::uint32_t>(argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 1);
  if (count <= 0) usage();
  fs::create_directories(out);

  const fs::path home = frost::testing::make_scratch_folder("frost-corpus-");
  frost::testing::reach_data_from(FROST_SOAK_DAT_DIR, home);
  fs::current_path(home);

  Random seeds(first_seed);
  int written = 0;
  for (int tries = 0; written < count && tries < count * kMostTries; ++tries) {
    const auto seed = static_cast<std::uint32_t>(seeds.Draw(0x7FFFFFFF));
    const ReplayScript script = soak::random_script(seed, kCommandsPerScript);
    std::error_code error;
    fs::remove(HighScoreFile, error);  // every file starts, as it is replayed, with no table
    soak::InvariantCheck check;
    const soak::SessionResult result = soak::run_soak_session(script, check);
    if (!result.fault.empty()) {
      std::cerr << "frost_replay_corpus: seed " << seed << " breaks a rule: " << result.fault << '\n';
      return 1;
    }
    if (result.virtual_ms < kLeastPlayMs || check.game_overs() == 0) continue;
    char name[32];
    std::snprintf(name, sizeof name, "random-%03d.replay", written);
    std::ofstream file(out / name, std::ios::binary);
    soak::write_replay_file(file, script);
    ++written;
  }
  fs::current_path(out);
  fs::remove_all(home);
  std::cout << "frost_replay_corpus: " << written << " replay files in " << out.string() << '\n';
  return written == count ? 0 : 1;
}
