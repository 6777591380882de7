// keys.h: the virtual-key codes the game reads, and the shift state of an input event.
#pragma once

#include <cstdint>

namespace frost {

using TKey = std::uint16_t;

inline constexpr TKey VK_BACK = 8;
inline constexpr TKey VK_TAB = 9;
inline constexpr TKey VK_RETURN = 13;
inline constexpr TKey VK_SHIFT = 16;
inline constexpr TKey VK_CONTROL = 17;
inline constexpr TKey VK_MENU = 18;
inline constexpr TKey VK_ESCAPE = 27;
inline constexpr TKey VK_SPACE = 32;
inline constexpr TKey VK_END = 35;
inline constexpr TKey VK_HOME = 36;
inline constexpr TKey VK_LEFT = 37;
inline constexpr TKey VK_UP = 38;
inline constexpr TKey VK_RIGHT = 39;
inline constexpr TKey VK_DOWN = 40;
inline constexpr TKey VK_DELETE = 46;
// Digits are '0'..'9' (48..57), letters 'A'..'Z' (65..90), as on the platform.
inline constexpr TKey VK_F1 = 112;
inline constexpr TKey VK_F2 = 113;

enum ShiftFlag : std::uint8_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
};
using TShiftState = std::uint8_t;

}  // namespace frost
