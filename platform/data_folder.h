// data_folder.h: where the game's data files (dat/) are read from.
#pragma once

#include <filesystem>
#include <string>

namespace frost {

// The game names its data files relative to the folder it plays in ("dat/skyvane2.sdl"). A
// game that plays in a folder of the user's own while its data stays beside the program names
// that folder here; a Linux install links dat/ into the user's folder instead, which Windows
// allows only with privileges.
void set_data_folder(const std::filesystem::path& folder);

// The file to open for `name` (UTF-8): under the data folder when one is set and the name is
// relative and starts with "dat/" (or "dat\"), otherwise `name` itself. UTF-8 either way.
std::string data_file(const std::string& name);

}  // namespace frost
