// key_names.h: the key names a replay file may use, and the virtual-key codes they stand for.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keys.h"

namespace frost {

// F1 F2 Escape Left Right Up Down P Return Space Backspace Delete Home End, A-Z and 0-9.
// Case matters: "a" and "f1" are not names.
std::optional<TKey> key_from_name(std::string_view name);

}  // namespace frost
