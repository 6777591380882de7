// random_replays.cpp: frost_random_replays DIR COUNT [FIRST_SEED]: writes COUNT replay files of
// random play (the soak's scripts) into DIR, each covering at least two minutes, for the
// comparison of the browser build's replays with this build's.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/soak/random_script.h"

namespace {

constexpr std::int64_t kLeastSpanMs = 120000;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: frost_random_replays DIR COUNT [FIRST_SEED]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int count = std::atoi(argv[2]);
  const std::uint32_t first = argc == 4 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1;
  std::filesystem::create_directories(folder);
  for (int n = 0; n < count; ++n) {
    const std::uint32_t seed = first + static_cast<std::uint32_t>(n);
    int commands = 300;
    frost::ReplayScript script = frost::soak::random_script(seed, commands);
    // Scripts grow until they cover the span: long waits and bursts vary from seed to seed.
    while (script.commands.empty() || script.commands.back().at_ms < kLeastSpanMs) {
      commands += 150;
      script = frost::soak::random_script(seed, commands);
    }
    std::ofstream out(folder / ("random_" + std::to_string(seed) + ".replay"));
    frost::soak::write_replay_file(out, script);
    if (!out) {
      std::cerr << "frost_random_replays: cannot write into " << folder << '\n';
      return 1;
    }
  }
  return 0;
}
