// working_folder.cpp: the per-user working folder of an installed game.
#include "app/working_folder.h"

#include <stdexcept>
#include <system_error>

#include "platform/system/data_folder.h"
#include "platform/system/system_places.h"

namespace frost {
namespace fs = std::filesystem;

namespace {

// Set by the build: the installed data folder relative to the installed program's folder.
#ifndef FROST_INSTALLED_DATA_RELATIVE
#define FROST_INSTALLED_DATA_RELATIVE "../share/frostvale"
#endif

bool is_link_to(const fs::path& link, const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(link, error))) return false;
  return fs::read_symlink(link, error) == target && !error;
}

}  // namespace

EnvironmentLookup process_environment() {
  return [](const std::string& name) { return environment_variable(name); };
}

std::optional<fs::path> installed_data_folder(const fs::path& program) {
  const fs::path folder = program.parent_path();
  // The build folder: dat/ beside the program. That layout wins, so a build that was also
  // installed somewhere still plays in the folder it was started in.
  std::error_code error;
  if (fs::is_directory(folder / "dat", error)) return std::nullopt;
  const fs::path data = (folder / FROST_INSTALLED_DATA_RELATIVE).lexically_normal();
  if (!fs::is_directory(data / "dat", error)) return std::nullopt;
  return data;
}

fs::path per_user_folder(const EnvironmentLookup& environment) {
  if (plays_in_program_folder()) {
    const auto local = environment("LOCALAPPDATA");
    if (!local || local->empty() || !path_from_utf8(*local).is_absolute())
      throw std::runtime_error("no LOCALAPPDATA folder to keep the high-score table in");
    return path_from_utf8(*local) / "Frostvale";
  }
  if (const auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty() && path_from_utf8(*xdg).is_absolute())
    return path_from_utf8(*xdg) / "frostvale";
  std::optional<std::string> home = environment("HOME");
  if (!home || home->empty()) home = home_from_user_database();
  if (!home) throw std::runtime_error("no home folder to keep the high-score table in");
  return path_from_utf8(*home) / ".local" / "share" / "frostvale";
}

void enter_per_user_folder(const fs::path& folder, const fs::path& data) {
  fs::create_directories(folder);
  const fs::path link = folder / "dat";
  const fs::path target = data / "dat";
  std::error_code error;
  const fs::file_status status = fs::symlink_status(link, error);
  const bool missing = !fs::exists(status);
  if (missing || (fs::is_symlink(status) && !is_link_to(link, target))) {
    // Made beside it and renamed over it, so a second game starting at the same moment
    // never finds the folder without its data.
    const fs::path fresh = folder / ("dat.new." + std::to_string(process_id()));
    fs::remove(fresh, error);
    fs::create_directory_symlink(target, fresh);
    fs::rename(fresh, link);
  }
  fs::current_path(folder);
}

std::optional<PlaceBesideProgram> place_beside_program(const fs::path& program_folder, bool program_folder_takes_files,
                                                       const std::function<fs::path()>& own) {
  std::error_code error;
  if (!fs::is_directory(program_folder / "dat", error)) return std::nullopt;
  if (program_folder_takes_files) return PlaceBesideProgram{program_folder, std::nullopt};
  // Under Program Files: the table goes to the user's own folder, the data stays where it is
  // (a link would need privileges).
  return PlaceBesideProgram{own(), program_folder};
}

void enter_working_folder() {
  const std::optional<fs::path> program = running_program();
  if (!program) return;  // no way to tell where we are installed: stay in the folder we were given
  if (plays_in_program_folder()) {
    const fs::path folder = program->parent_path();
    const auto place =
        place_beside_program(folder, folder_accepts_files(folder), [] { return per_user_folder(process_environment()); });
    if (!place) return;
    fs::create_directories(place->folder);
    if (place->data_folder) set_data_folder(*place->data_folder);
    fs::current_path(place->folder);
    return;
  }
  const std::optional<fs::path> data = installed_data_folder(*program);
  if (!data) return;
  enter_per_user_folder(per_user_folder(process_environment()), *data);
}

}  // namespace frost
