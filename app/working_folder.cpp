// working_folder.cpp: the per-user working folder of an installed game.
#include "app/working_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace frost {
namespace fs = std::filesystem;

namespace {

// Set by the build: the installed data folder relative to the installed program's folder.
#ifndef FROST_INSTALLED_DATA_RELATIVE
#define FROST_INSTALLED_DATA_RELATIVE "../share/frostvale"
#endif

std::optional<std::string> home_from_password_file() {
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir)
    return std::string(entry->pw_dir);
  return std::nullopt;
}

bool is_link_to(const fs::path& link, const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(link, error))) return false;
  return fs::read_symlink(link, error) == target && !error;
}

}  // namespace

EnvironmentLookup process_environment() {
  return [](const std::string& name) -> std::optional<std::string> {
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    return std::nullopt;
  };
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
  if (const auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty() && fs::path(*xdg).is_absolute())
    return fs::path(*xdg) / "frostvale";
  std::optional<std::string> home = environment("HOME");
  if (!home || home->empty()) home = home_from_password_file();
  if (!home) throw std::runtime_error("no home folder to keep the high-score table in");
  return fs::path(*home) / ".local" / "share" / "frostvale";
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
    const fs::path fresh = folder / ("dat.new." + std::to_string(getpid()));
    fs::remove(fresh, error);
    fs::create_directory_symlink(target, fresh);
    fs::rename(fresh, link);
  }
  fs::current_path(folder);
}

void enter_working_folder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return;  // no way to tell where we are installed: stay in the folder we were given
  const std::optional<fs::path> data = installed_data_folder(program);
  if (!data) return;
  enter_per_user_folder(per_user_folder(process_environment()), *data);
}

}  // namespace frost
