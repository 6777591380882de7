// color.h: the platform's colour values (0xRRGGBB) and its named colours.
#pragma once

#include <cstdint>

namespace frost {

using TColor = std::uint32_t;  // 0xRRGGBB

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clNavy = 0x000080;
inline constexpr TColor clBlue = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clYellow = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// The names from here on stand for roles, and some share a value with a plain colour: clBtnShadow
// equals clGray, so a comparison cannot tell them apart.
inline constexpr TColor clBtnFace = 0xC0C0C0;
inline constexpr TColor clBtnHighlight = 0xFFFFFF;
inline constexpr TColor clBtnShadow = 0x808080;
inline constexpr TColor clWindow = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x000000;  // the system's default window text

// Each reader shifts its channel down and masks off the rest: 0xC08040 gives 0xC0, 0x80 and 0x40.
// Bits above the low 24 are ignored.
constexpr std::uint8_t red_of(TColor c) { return (c >> 16) & 0xFF; }
constexpr std::uint8_t green_of(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t blue_of(TColor c) { return c & 0xFF; }
// Inverse of the three readers; the top byte stays zero, so results compare equal to the named
// colours.
constexpr TColor rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (TColor{r} << 16) | (TColor{g} << 8) | TColor{b};
}

}  // namespace frost
