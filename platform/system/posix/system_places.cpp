// posix/system_places.cpp: the program's place and its user's on Linux (and in the browser's
// emulation of it).
#include "platform/system/system_places.h"

#include <pwd.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace frost {

std::optional<std::filesystem::path> running_program() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program;
}

bool plays_in_program_folder() { return false; }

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

// Only pages wholly inside the data are given back, never one it shares with other data. The
// browser's memory is one block the page never gives back: its madvise takes the advice and
// ignores it.
void release_program_pages(std::span<const unsigned char> bytes) {
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return;
  const auto size = static_cast<std::uintptr_t>(page);
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::uintptr_t first = (begin + size - 1) / size * size;
  const std::uintptr_t last = (begin + bytes.size()) / size * size;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace frost
