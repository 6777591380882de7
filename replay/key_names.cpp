// key_names.cpp: replay key names to virtual-key codes.
#include "replay/key_names.h"

#include <array>
#include <utility>

namespace frost {
namespace {

constexpr std::array<std::pair<std::string_view, TKey>, 14> kNamedKeys{{
    {"F1", VK_F1},
    {"F2", VK_F2},
    {"Escape", VK_ESCAPE},
    {"Left", VK_LEFT},
    {"Right", VK_RIGHT},
    {"Up", VK_UP},
    {"Down", VK_DOWN},
    {"P", 'P'},
    {"Return", VK_RETURN},
    {"Space", VK_SPACE},
    {"Backspace", VK_BACK},
    {"Delete", VK_DELETE},
    {"Home", VK_HOME},
    {"End", VK_END},
}};

}  // namespace

std::optional<TKey> key_from_name(std::string_view name) {
  for (const auto& [known, code] : kNamedKeys)
    if (name == known) return code;
  // A letter or a digit key's code is its character, as on the platform.
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return static_cast<TKey>(name[0]);
  return std::nullopt;
}

std::string key_word(TKey key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  for (const auto& [name, code] : kNamedKeys)
    if (key == code) return std::string(name);
  std::string digits = std::to_string(key);
  if (digits.size() < 2) digits.insert(0, "0");
  return digits;
}

}  // namespace frost
