// windows_1252.cpp: the code page's 0x80..0x9F row, and UTF-8 in and out.
#include "screens/windows_1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace frost {
namespace {

// Unicode of bytes 0x80..0x9F; 0 marks a byte the code page leaves undefined.
constexpr std::array<char32_t, 32> kHighRow = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t character_of(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && kHighRow[byte - 0x80] != 0) return kHighRow[byte - 0x80];
  return byte;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char byte_of(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighRow.size(); ++i)
    if (kHighRow[i] == c) return static_cast<char>(0x80 + i);
  // The undefined bytes come back as themselves (see from_windows_1252).
  if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return static_cast<char>(c);
  return '?';
}

// Calls each(c) for the characters of the UTF-8 text in order, and each(nullopt) once for each
// byte that starts no whole sequence.
template <typename Each>
void for_each_character(std::string_view utf8, Each each) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length =
        lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > utf8.size()) {
      each(std::optional<char32_t>());
      ++i;
      continue;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    // An overlong form is broken UTF-8: it would let a byte through in another's disguise.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || c < kLeast[length]) {
      each(std::optional<char32_t>());
      ++i;
      continue;
    }
    each(std::optional<char32_t>(c));
    i += length;
  }
}

}  // namespace

std::string from_windows_1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) append_utf8(out, character_of(static_cast<unsigned char>(b)));
  return out;
}

std::string to_windows_1252(std::string_view utf8) {
  std::string out;
  for_each_character(utf8, [&out](std::optional<char32_t> c) { out += c ? byte_of(*c) : '?'; });
  return out;
}

std::string windows_1252_characters(std::string_view utf8) {
  std::string out;
  for_each_character(utf8, [&out](std::optional<char32_t> c) {
    if (!c) return;
    // U+0080 to U+009F are the C1 controls: the five the code page keeps are no glyphs either.
    const bool control = *c < 0x20 || (*c >= 0x7F && *c < 0xA0);
    if (!control && (byte_of(*c) != '?' || *c == U'?')) append_utf8(out, *c);
  });
  return out;
}

}  // namespace frost
