// random.h: the program's one random generator; every draw is uniform in 0..n-1.
#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

namespace frost {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // A uniform integer in 0..n-1.
  int Draw(int n) {
    if (n <= 0) throw std::invalid_argument("random range must be positive");
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace frost
