// stored_file.h: the files the game keeps between runs, read without hanging on odd files and
// replaced so that at every moment one complete version is stored.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace frost {

// The bytes of a plain file, or nothing when it is missing, unreadable or not a plain file (a
// pipe or a device under the name never blocks the caller). Reading stops once max_line_ends
// LF bytes have been read, so a huge file costs no more than the lines wanted. Path is UTF-8.
std::optional<std::string> read_stored_file(const std::string& path, std::size_t max_line_ends);

// Writes the bytes completely to temp_path (a name in the same folder), flushes them to the
// disk, then renames it over path in one step and flushes the folder's entry. A file already
// at temp_path is removed first, never written through, so a link planted there redirects
// nothing. Throws std::system_error naming the step that failed; path is then left as it was
// and temp_path is gone. Paths are UTF-8.
void replace_file(const std::string& path, const std::string& temp_path, std::string_view bytes);

}  // namespace frost
