// dump_text.cpp: escaping for the state dump.
#include "replay/dump_text.h"

namespace frost {
namespace {

// Both dump functions walk their input byte by byte and pass what they can't show to append_hex,
// so a multi-byte UTF-8 character becomes several escapes.
void append_hex(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

// 0x7F is DEL, a control character, so the upper bound excludes it.
bool printable(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

}  // namespace

std::string dump_quoted(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (printable(byte)) {
      out += c;
    } else {
      append_hex(out, byte);
    }
  }
  out += '"';
  return out;
}

std::string dump_bare(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Escaping the backslash keeps literal text apart from an escape: the four characters \x41
    // come out as \x5Cx41.
    if (printable(byte) && c != ' ' && c != '\\')
      out += c;
    else
      append_hex(out, byte);
  }
  return out;
}

}  // namespace frost
