// dump_text.h: strings as the state dump prints them, so every item stays on its one line.
#pragma once

#include <string>
#include <string_view>

namespace frost {

// Between double quotes, with \" and \\ escaped and every byte outside printable ASCII as
// \xHH (upper-case hex): "Eve \xE9".
std::string dump_quoted(std::string_view bytes);
// A caption that the dump shows as it stands (the score, the level), kept one word: bytes
// outside printable ASCII, a space and a backslash become \xHH, all else is left alone.
std::string dump_bare(std::string_view bytes);

}  // namespace frost
