// stored_file.h: the files the game keeps between runs, read without hanging on odd files and
// replaced so that at every moment one complete version is stored.
#pragma once

#include <cstddef>
#include <functional>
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

// Stores the bytes as replace_file does, but under the first of name_for(0), name_for(1), ...
// that nothing holds yet, and never in place of anything: a name taken meanwhile by someone
// else is passed over, not overwritten. Returns the name used. Throws std::system_error
// when a step fails, or when the first 10000 names are all taken; temp_path is then gone.
std::string store_under_new_name(const std::function<std::string(int)>& name_for, const std::string& temp_path,
                                 std::string_view bytes);

// Proves, before the bytes exist, that replace_file could store them at path later: creates
// temp_path as replace_file does and removes it again. Path itself is never opened, so a file
// already there keeps its bytes; a name replace_file could not rename over (a folder, and on
// Windows a read-only file) fails here too. Throws std::system_error naming the step that
// failed. Paths are UTF-8.
void check_replaceable(const std::string& path, const std::string& temp_path);

}  // namespace frost
