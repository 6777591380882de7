// windows_1252.h: the one-byte-per-character text of the high-score file, to and from the
// UTF-8 text the window shows.
#pragma once

#include <string>
#include <string_view>

namespace frost {

// Each character Windows-1252 can hold becomes its byte; any other character, and any
// broken UTF-8 sequence, becomes '?'.
std::string to_windows_1252(std::string_view utf8);
// The characters of typed text the file can keep, in order, each as its own UTF-8: every
// character of the code page but the control characters; any other character, and any broken
// UTF-8 sequence, is left out. The name entry's filter, so that the box never shows what the
// file would turn into '?'.
std::string windows_1252_characters(std::string_view utf8);
// Each byte becomes its character; the five bytes the code page leaves undefined (81, 8D,
// 8F, 90, 9D) are kept as the C1 control characters of the same number, so that a file read
// and written again keeps every byte.
std::string from_windows_1252(std::string_view bytes);

}  // namespace frost
