// data_folder.cpp: the data folder, set once at start-up.
#include "platform/system/data_folder.h"

#include <optional>
#include <system_error>

#include "platform/system/system_places.h"

namespace frost {
namespace {

// Empty until a folder is set; built on first use, so the functions here can share it whichever is
// called first.
std::optional<std::filesystem::path>& chosen_folder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

// "dat/a" passes; "dat/" alone is too short, and "data/a" fails at its fourth character.
bool names_data(const std::string& name) {
  return name.size() > 4 && name.compare(0, 3, "dat") == 0 && (name[3] == '/' || name[3] == '\\');
}

}  // namespace

void set_data_folder(const std::filesystem::path& folder) { chosen_folder() = folder; }

std::string data_file(const std::string& name) {
  const auto& folder = chosen_folder();
  if (!folder || !names_data(name)) return name;
  return utf8_from_path(*folder / path_from_utf8(name));
}

}  // namespace frost

namespace frost {

void reach_data_from(const std::filesystem::path& dat, const std::filesystem::path& folder) {
  if (chosen_folder()) return;
  // A relative link target would be resolved from the link's own folder, not the working one.
  const std::filesystem::path target = std::filesystem::absolute(dat);
  std::error_code error;
  std::filesystem::create_directory_symlink(target, folder / "dat", error);
  // An existing "dat" in the folder also fails the link and lands here. The parent is set because
  // data_file's names bring their own "dat/".
  if (error) set_data_folder(target.parent_path());
}

}  // namespace frost
