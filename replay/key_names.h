// key_names.h: the key names a replay file may use, and the virtual-key codes they stand for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/keys.h"

namespace frost {

// F1 F2 Escape Left Right Up Down P Return Space Backspace Delete Home End, A-Z and 0-9.
// Case matters: "a" and "f1" are not names.
std::optional<TKey> key_from_name(std::string_view name);

// The word a replay file writes for `key`: its name where it has one (a single digit is the
// digit key), otherwise its code with at least two digits ("08"), which the parser reads as a
// code and never as a digit key.
std::string key_word(TKey key);

}  // namespace frost
