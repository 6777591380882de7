// noise.cpp: hashed value noise.
#include "noise.h"

#include <cmath>

namespace frost::pictures {

// Each input is multiplied by its own large odd constant so that x, y and seed do not cancel when
// combined. Negative coordinates wrap modulo 2^64, which is well defined for unsigned values.
double lattice_hash(std::int64_t x, std::int64_t y, std::uint32_t seed) {
  std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B185EBCA87ULL ^
                    static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL ^
                    (static_cast<std::uint64_t>(seed) << 32 | seed) * 0x165667B19E3779F9ULL;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  h ^= h >> 33;
  // The top 53 bits fit a double exactly and are divided by 2^53, so the largest result is just
  // below 1.
  return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

double value_noise(double x, double y, std::uint32_t seed) {
  // Floor, not truncation, keeps tx in [0, 1) left of zero: x = -0.25 gives cell -1 and tx 0.75.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  const double tx = x - fx;
  const double ty = y - fy;
  // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
  const double sx = tx * tx * (3 - 2 * tx);
  const double sy = ty * ty * (3 - 2 * ty);
  const double top = lattice_hash(ix, iy, seed) +
                     (lattice_hash(ix + 1, iy, seed) - lattice_hash(ix, iy, seed)) * sx;
  const double bottom = lattice_hash(ix, iy + 1, seed) +
                        (lattice_hash(ix + 1, iy + 1, seed) - lattice_hash(ix, iy + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}

double fractal_noise(double x, double y, int octaves, std::uint32_t seed) {
  double sum = 0;
  double weight = 1;
  double total = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += value_noise(x, y, seed + static_cast<std::uint32_t>(octave) * 7919U) * weight;
    total += weight;
    // Turning every octave hides the lattice's rows and columns.
    const double turned_x = (x * 0.8 - y * 0.6) * 2.03;
    const double turned_y = (x * 0.6 + y * 0.8) * 2.03;
    // Both turned values must be computed from the old x and y before either is replaced.
    x = turned_x;
    y = turned_y;
    weight *= 0.5;
  }
  // Dividing by the summed weights, 1.75 for three octaves, keeps the result in [0, 1]; octaves
  // must be at least 1.
  return sum / total;
}

}  // namespace frost::pictures
