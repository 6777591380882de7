// table_folder.cpp: making, entering and removing a replay's scratch folder.
#include "replay/table_folder.h"

#include <fstream>
#include <random>
#include <system_error>

#include "platform/system/data_folder.h"
#include "screens/high_score_file.h"
#include "screens/windows_1252.h"

namespace frost {
namespace fs = std::filesystem;
namespace {

// A name no other run is using: create_directory says whether the folder is new.
fs::path make_fresh_folder() {
  std::random_device entropy;
  std::mt19937_64 pick((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
  const fs::path base = fs::temp_directory_path();
  for (int attempt = 0;; ++attempt) {
    fs::path candidate = base / ("frostvale-replay-" + std::to_string(pick()));
    std::error_code error;
    if (fs::create_directory(candidate, error)) return candidate;
    if (attempt == 99) throw fs::filesystem_error("cannot make a scratch folder", candidate, error);
  }
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw fs::filesystem_error("cannot write", path, std::make_error_code(std::errc::io_error));
}

}  // namespace

std::string table_file_bytes(const StartingTable& table) {
  std::string bytes;
  for (const std::string& line : table.lines) bytes += to_windows_1252(line) + "\r\n";
  return bytes;
}

TableFolder::TableFolder(const StartingTable& table) : home_(fs::current_path()), folder_(make_fresh_folder()) {
  try {
    // A link to a dat/ that is not there is what the game would find in the working folder.
    reach_data_from(home_ / "dat", folder_);
    if (table.file_present) write_file(folder_ / HighScoreFile, table_file_bytes(table));
    fs::current_path(folder_);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    throw;
  }
}

TableFolder::~TableFolder() {
  std::error_code ignored;
  fs::current_path(home_, ignored);
  // remove_all takes the link away, never what it points at.
  fs::remove_all(folder_, ignored);
}

}  // namespace frost
