// random_stream.h: a seeded generator for textures, the same numbers on every machine.
#pragma once

#include <cstdint>

namespace frost::pictures {

// SplitMix64: tiny, fast and fully specified, so a redrawn picture is bit-identical
// (std:: distributions are not portable between library versions).
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

  double between(double low, double high) { return low + (high - low) * unit(); }

  int below(int count) { return static_cast<int>(unit() * count); }

 private:
  std::uint64_t state_;
};

}  // namespace frost::pictures
