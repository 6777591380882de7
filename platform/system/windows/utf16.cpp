// windows/utf16.cpp: the conversions through the system's own converter, strict both ways.
#include "platform/system/utf16.h"

#include <windows.h>

#include <system_error>

namespace frost {

// The converter runs twice over the same bytes: with no buffer to learn the length, then to fill a
// string of exactly that length. Empty text returns first, because the converter fails on a length
// of 0 and that would be thrown as an error.
std::wstring utf16_from_utf8(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // The flag makes malformed bytes fail here instead of turning into replacement characters. Bytes
  // C3 A9 give a length of 1.
  const int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (wide <= 0) throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "not UTF-8: " + text);
  std::wstring result(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, result.data(), wide);
  return result;
}

// The same two passes in the other direction; a surrogate without its partner makes the first one
// fail, and that throws.
std::string utf8_from_utf16(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int narrow = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (narrow <= 0) throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "not UTF-16");
  std::string result(static_cast<std::size_t>(narrow), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, result.data(), narrow, nullptr, nullptr);
  return result;
}

}  // namespace frost
