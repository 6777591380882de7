// key_mapping.cpp: the table from SDL key codes to the platform's virtual-key codes.
#include "platform/sdl/key_mapping.h"

#include <array>
#include <utility>

namespace frost {
namespace {

// Keys whose code does not follow from a range below.
constexpr std::pair<SDL_Keycode, TKey> kNamedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},  {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL},   {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},        {SDLK_PAUSE, 19},           {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, VK_ESCAPE},    {SDLK_SPACE, VK_SPACE},     {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},         {SDLK_END, VK_END},         {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},        {SDLK_UP, VK_UP},           {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},        {SDLK_PRINTSCREEN, 44},     {SDLK_INSERT, 45},
    {SDLK_DELETE, VK_DELETE},    {SDLK_LGUI, 91},            {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93},      {SDLK_KP_MULTIPLY, 106},    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},        {SDLK_KP_DIVIDE, 111},      {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},      {SDLK_SEMICOLON, 186},      {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},           {SDLK_MINUS, 189},          {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},           {SDLK_BACKQUOTE, 192},      {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},       {SDLK_RIGHTBRACKET, 221},   {SDLK_QUOTE, 222},
};

// Keypad keys 0..9 and the decimal point without Num Lock: Insert, End, Down, Page Down,
// Left, Clear, Right, Home, Up, Page Up; the point is Delete.
constexpr std::array<TKey, 10> kKeypadCursorKeys{45, VK_END, VK_DOWN, 34, VK_LEFT, 12, VK_RIGHT, VK_HOME, VK_UP, 33};
// Digit codes run on from here: keypad 7 with Num Lock is 96 + 7 = 103.
constexpr TKey kNumpad0 = 96;
constexpr TKey kDecimal = 110;

// SDL numbers the keypad 1 to 9 with 0 after them, so 0 is tested apart from the range: SDLK_KP_7
// gives 1 + 6 = 7. A result stays within 0..9, which virtual_key relies on to index
// kKeypadCursorKeys.
std::optional<int> keypad_digit(SDL_Keycode key) {
  if (key == SDLK_KP_0) return 0;
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 1 + (key - SDLK_KP_1);
  return std::nullopt;
}

}  // namespace

// The first match wins: the ranges, then the keypad, then the table of named keys. SDL's letter
// codes are lower case and virtual keys are upper case, so SDLK_c becomes 'A' + 2 = 67, whether or
// not Shift is held.
std::optional<TKey> virtual_key(SDL_Keycode key, Uint16 modifiers) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<TKey>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<TKey>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<TKey>(VK_F1 + (key - SDLK_F1));
  const bool num_lock = (modifiers & KMOD_NUM) != 0;
  // This tests whether there is a digit, not its value, so keypad 0 takes this branch too. Keypad
  // 7 gives 103 with Num Lock and VK_HOME without.
  if (auto digit = keypad_digit(key))
    return num_lock ? static_cast<TKey>(kNumpad0 + *digit) : kKeypadCursorKeys[*digit];
  if (key == SDLK_KP_PERIOD) return num_lock ? kDecimal : VK_DELETE;
  // Several SDL keys may share a code here, as left and right Shift do, so the mapping cannot be
  // turned back into an SDL key.
  for (const auto& [sdl_key, vk] : kNamedKeys)
    if (sdl_key == key) return vk;
  return std::nullopt;
}

// The flags are independent and combine: right Ctrl with the left mouse button held gives ssCtrl |
// ssLeft. The KMOD masks cover both the left and the right key; lock keys and further mouse
// buttons add nothing.
TShiftState shift_state(Uint16 modifiers, Uint32 mouse_buttons) {
  TShiftState shift = 0;
  if (modifiers & KMOD_SHIFT) shift |= ssShift;
  if (modifiers & KMOD_ALT) shift |= ssAlt;
  if (modifiers & KMOD_CTRL) shift |= ssCtrl;
  if (mouse_buttons & SDL_BUTTON_LMASK) shift |= ssLeft;
  if (mouse_buttons & SDL_BUTTON_RMASK) shift |= ssRight;
  if (mouse_buttons & SDL_BUTTON_MMASK) shift |= ssMiddle;
  return shift;
}

}  // namespace frost
