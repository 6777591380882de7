// late_data.h: the data files, some of which reach the program after it has started. On the
// desktop every file is there from the start; a page fetches the pictures only the theme
// chooser shows after its first frame, so that the intro is not kept waiting for them
// (platform/web/late_files.js).
#pragma once

#include <string>

struct SDL_RWops;

namespace frost {

// Opens `path` (relative to the working folder, or absolute) for reading once it is as
// complete as it will get: at once for a file that is not on its way, after its arrival or its
// failure for one that is. The page's own loop goes on meanwhile; the game's waits with the
// handler. Null, with SDL's error set afresh, when the file cannot be opened.
SDL_RWops* open_data_file(const std::string& path);

}  // namespace frost
