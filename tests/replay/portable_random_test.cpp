// portable_random_test.cpp: the generator's draws are fixed by its formula, on every platform.
#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/random.h"

namespace frost {
namespace {

// Worked by hand from state = state * 134775813 + 1 (mod 2^32), draw = (state * n) >> 32:
//   state 134775814  -> 1347758140 >> 32  = 0
//   state 3698175007 -> 36981750070 >> 32 = 8
//   state 870078620  -> 8700786200 >> 32  = 2
//   state 1172187917 -> 11721879170 >> 32 = 2
//   state 2884733762 -> 28847337620 >> 32 = 6
TEST(PortableRandom, SeedOneDrawsTheHandComputedValues) {
  Random random;
  random.Seed(1);
  std::vector<int> draws;
  std::vector<std::uint32_t> states;
  for (int i = 0; i < 5; ++i) {
    draws.push_back(random.Draw(10));
    states.push_back(random.state());
  }
  EXPECT_EQ(draws, (std::vector<int>{0, 8, 2, 2, 6}));
  EXPECT_EQ(states, (std::vector<std::uint32_t>{134775814u, 3698175007u, 870078620u, 1172187917u, 2884733762u}));
  EXPECT_EQ(random.draws(), 5u);
}

TEST(PortableRandom, EveryDrawStaysInItsRangeAndTheCountGoesOnAcrossSeeding) {
  Random random(0);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(random.Draw(1), 0);
    const int d = random.Draw(616);
    ASSERT_GE(d, 0);
    ASSERT_LT(d, 616);
  }
  // 1298181734 * 134775813 + 1 = 0xFFFFFFFF (mod 2^32): the highest state gives n - 1, never n.
  random.Seed(1298181734u);
  EXPECT_EQ(random.Draw(616), 615);
  EXPECT_EQ(random.state(), 0xFFFFFFFFu);
  EXPECT_EQ(random.draws(), 2001u) << "seeding does not reset the count the dump shows";
  EXPECT_THROW(random.Draw(0), std::invalid_argument);
}

}  // namespace
}  // namespace frost
