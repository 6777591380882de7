// late_data.h: files that reach the program after it has started. On the desktop every file
// is there from the start; a page fetches the pictures only the theme chooser shows after
// its first frame, so that the intro is not kept waiting for them (platform/web/late_files.js).
#pragma once

#include <string>

namespace frost {

// Returns once `path` (relative to the working folder, or absolute) is as complete as it
// will get: at once for a file that is not on its way, after its arrival or its failure for
// one that is. The page's own loop goes on meanwhile; the game's waits with the handler.
void wait_for_late_file(const std::string& path);

}  // namespace frost
