// windows/system_places.cpp: the program's place and its user's on Windows, every name in
// UTF-16 at the system's door.
#include "platform/system/system_places.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/system/utf16.h"

namespace frost {

bool plays_in_program_folder() { return true; }

std::optional<std::filesystem::path> running_program() {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    const DWORD got = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (got == 0) return std::nullopt;
    if (got < name.size()) return std::filesystem::path(std::wstring(name.data(), got));
    name.resize(name.size() * 2);  // cut short: a longer buffer, up to the system's own limit
    if (name.size() > 32768 * 2) return std::nullopt;
  }
}

int process_id() { return static_cast<int>(GetCurrentProcessId()); }

std::optional<std::string> environment_variable(const std::string& name) {
  const wchar_t* value = _wgetenv(utf16_from_utf8(name).c_str());
  if (value == nullptr) return std::nullopt;
  return utf8_from_utf16(value);
}

std::optional<std::string> home_from_user_database() { return std::nullopt; }

std::filesystem::path path_from_utf8(const std::string& text) { return std::filesystem::path(utf16_from_utf8(text)); }

std::string utf8_from_path(const std::filesystem::path& path) { return utf8_from_utf16(path.wstring()); }

std::FILE* open_c_file(const std::string& path, const char* mode) {
  try {
    return _wfopen(utf16_from_utf8(path).c_str(), utf16_from_utf8(mode).c_str());
  } catch (const std::system_error&) {
    errno = EINVAL;  // a name that is no UTF-8 names no file
    return nullptr;
  }
}

bool folder_accepts_files(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / (L"frostvale-probe." + std::to_wstring(GetCurrentProcessId()));
  const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

void prepare_standard_output() {
  // A window program started from a console has no standard output of its own; one started
  // with its output redirected (or under Wine, from a shell) has the handle already.
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
  }
  // The C runtime would put CR before every LF: a dump must come out as the game wrote it.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

// Windows drops the unused pages of a program file's image on its own, when memory is short.
void release_program_pages(std::span<const unsigned char>) {}

}  // namespace frost
