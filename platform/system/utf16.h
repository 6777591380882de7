// utf16.h: UTF-8 text as the UTF-16 the Windows calls take, and back (Windows builds only).
#pragma once

#include <string>

namespace frost {

// Throws std::system_error on text that is not valid UTF-8 (or UTF-16).
std::wstring utf16_from_utf8(const std::string& text);
std::string utf8_from_utf16(const std::wstring& text);

}  // namespace frost
