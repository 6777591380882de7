// stored_file_keeping.h: what a platform does once a stored file has been replaced, so that
// it outlasts the program: Linux flushes the folder's entry to the disk; the browser copies
// the file into storage of its own that outlives the page. (Windows replaces its files with
// a write-through move of its own, windows/stored_file.cpp.)
#pragma once

#include <string>

namespace frost {

// Called by replace_file once `path` holds its new bytes. Never throws: the file itself has
// been saved, and a copy that cannot be kept leaves the last kept one as it was.
void keep_stored_file(const std::string& path) noexcept;

}  // namespace frost
