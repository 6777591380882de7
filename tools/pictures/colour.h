// colour.h: an RGB colour for drawing, with the mixing rules the pictures share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace frost::pictures {

// Channels on the 0..255 scale, kept as doubles so gradients and blends do not band
// before the final rounding into a pixel.
struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

constexpr Rgb hex(std::uint32_t rgb) {
  return {static_cast<double>((rgb >> 16) & 0xFF), static_cast<double>((rgb >> 8) & 0xFF),
          static_cast<double>(rgb & 0xFF)};
}

inline Rgb mix(Rgb from, Rgb to, double amount) {
  return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
          from.b + (to.b - from.b) * amount};
}

inline Rgb scaled(Rgb c, double factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

inline Rgb shifted(Rgb c, double amount) { return {c.r + amount, c.g + amount, c.b + amount}; }

inline std::uint8_t to_channel(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// The canvas stores pixels as 0x00RRGGBB words (Cairo's RGB24 layout).
inline std::uint32_t pack(Rgb c) {
  return (std::uint32_t{to_channel(c.r)} << 16) | (std::uint32_t{to_channel(c.g)} << 8) |
         std::uint32_t{to_channel(c.b)};
}

inline Rgb unpack(std::uint32_t word) { return hex(word & 0xFFFFFF); }

// Transparency key of every tile: the game lets the background through wherever a tile
// is exactly this colour.
inline constexpr std::uint32_t pure_white = 0xFFFFFF;
inline constexpr std::uint32_t pure_red = 0xFF0000;
inline constexpr std::uint32_t pure_black = 0x000000;

}  // namespace frost::pictures
