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

// Makes the data folder `dat` readable as dat/ from `folder`: a symbolic link where the system
// makes one freely, otherwise (Windows, where a link needs privileges) `dat`'s parent becomes
// the data folder, which serves every folder. A data folder already set serves as it is.
// Throws std::filesystem::filesystem_error when neither can be done.
void reach_data_from(const std::filesystem::path& dat, const std::filesystem::path& folder);

}  // namespace frost
