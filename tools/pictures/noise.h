// noise.h: smooth lattice noise, the raw material of frost, stone and wood textures.
#pragma once

#include <cstdint>

namespace frost::pictures {

// Hash of a lattice point, uniform in [0, 1).
double lattice_hash(std::int64_t x, std::int64_t y, std::uint32_t seed);

// Value noise in [0, 1], smooth between lattice points one unit apart.
double value_noise(double x, double y, std::uint32_t seed);

// Sum of octaves of value noise, each twice as fine and half as strong; in [0, 1].
double fractal_noise(double x, double y, int octaves, std::uint32_t seed);

}  // namespace frost::pictures
