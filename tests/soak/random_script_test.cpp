// random_script_test.cpp: a failed soak session is kept as a replay file; that file must
// give `frostvale --replay` the very same session.
#include <gtest/gtest.h>

#include <sstream>

#include "replay/replay_script.h"
#include "tests/soak/random_script.h"

namespace frost::testing {
namespace {

TEST(SoakScript, AWrittenSessionReadsBackCommandForCommand) {
  for (const std::uint32_t seed : {1u, 7u, 4000000000u}) {
    const ReplayScript script = soak::random_script(seed, 3000);
    std::ostringstream file;
    soak::write_replay_file(file, script);
    ReplayScript read = parse_replay(file.str(), "soak.replay");
    for (ReplayCommand& command : read.commands) command.line = 0;
    EXPECT_EQ(read.seed, seed);
    ASSERT_EQ(read.commands.size(), script.commands.size()) << "seed " << seed;
    for (std::size_t i = 0; i < script.commands.size(); ++i) {
      const ReplayCommand& want = script.commands[i];
      const ReplayCommand& got = read.commands[i];
      ASSERT_EQ(got, want) << "seed " << seed << ", command " << i << ": at " << got.at_ms << " key " << got.key
                           << " text \"" << got.text << "\", written at " << want.at_ms << " key " << want.key
                           << " text \"" << want.text << '"';
    }
  }
}

TEST(SoakScript, TheSameSeedMakesTheSameSession) {
  EXPECT_EQ(soak::random_script(5, 500).commands, soak::random_script(5, 500).commands);
  EXPECT_NE(soak::random_script(5, 500).commands, soak::random_script(6, 500).commands);
}

}  // namespace
}  // namespace frost::testing
