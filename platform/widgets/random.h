// random.h: the program's one random generator; every draw is uniform in 0..n-1.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace frost {

// A linear congruential engine written out in full, so one seed gives the same game on every
// platform and standard library (a replay file depends on that).
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : state_(seed) {}
  void Seed(std::uint32_t seed) { state_ = seed; }

  // A uniform integer in 0..n-1: the state steps first, then its high bits scale to n.
  int Draw(int n) {
    if (n <= 0) throw std::invalid_argument("random range must be positive");
    state_ = state_ * 134775813u + 1u;
    ++draws_;
    return static_cast<int>((static_cast<std::uint64_t>(state_) * static_cast<std::uint64_t>(n)) >> 32);
  }

  std::uint32_t state() const { return state_; }
  // Draws since the generator was made (seeding does not reset it).
  std::uint64_t draws() const { return draws_; }

 private:
  std::uint32_t state_;
  std::uint64_t draws_ = 0;
};

}  // namespace frost
