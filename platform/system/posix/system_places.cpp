// posix/system_places.cpp: the program's place and its user's on Linux.
#include "platform/system/system_places.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace frost {

std::optional<std::filesystem::path> running_program() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program;
}

int process_id() { return static_cast<int>(::getpid()); }

std::optional<std::string> environment_variable(const std::string& name) {
  if (const char* value = std::getenv(name.c_str())) return std::string(value);
  return std::nullopt;
}

std::optional<std::string> home_from_user_database() {
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir)
    return std::string(entry->pw_dir);
  return std::nullopt;
}

std::filesystem::path path_from_utf8(const std::string& text) { return std::filesystem::path(text); }

std::string utf8_from_path(const std::filesystem::path& path) { return path.string(); }

std::FILE* open_c_file(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

bool folder_accepts_files(const std::filesystem::path& folder) {
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void prepare_standard_output() {}

}  // namespace frost
