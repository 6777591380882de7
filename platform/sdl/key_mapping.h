// key_mapping.h: SDL keys and modifiers in the platform's terms (virtual keys, shift state).
#pragma once

#include <optional>

#include <SDL.h>

#include "platform/widgets/keys.h"

namespace frost {

// The platform's virtual-key code for a key, or nothing for a key it has no code for.
// `modifiers` decides what the keypad digits are: digits with Num Lock, cursor keys without.
std::optional<TKey> virtual_key(SDL_Keycode key, Uint16 modifiers);
// Shift, Ctrl and Alt from the key modifiers, and the held buttons from an SDL button mask.
TShiftState shift_state(Uint16 modifiers, Uint32 mouse_buttons);

}  // namespace frost
