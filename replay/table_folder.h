// table_folder.h: the scratch folder a replay with a starting table runs in, so that the
// player's own high-score file is never read or written by it.
#pragma once

#include <filesystem>
#include <string>

#include "replay/replay_script.h"

namespace frost {

// The bytes of the high-score file the table stands for: each line in Windows-1252, ended by
// CR LF.
std::string table_file_bytes(const StartingTable& table);

// Makes a fresh folder under the system's temporary folder holding `dat`, a symbolic link to
// the working folder's dat/ (where links need privileges, that dat/ is read as the data folder
// instead), and, unless the table says the file was absent, the high-score file; enters it.
// Leaving (the destructor, also while an exception passes) goes back to the folder it came
// from and removes the scratch folder with all the replay wrote there.
// Throws std::filesystem::filesystem_error when the folder cannot be made.
class TableFolder {
 public:
  explicit TableFolder(const StartingTable& table);
  ~TableFolder();
  TableFolder(const TableFolder&) = delete;
  TableFolder& operator=(const TableFolder&) = delete;

  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path home_;
  std::filesystem::path folder_;
};

}  // namespace frost
