// windows/stored_file.cpp: the stored files with Windows calls: a read that refuses anything
// but a plain disk file, and the safe replace: write, FlushFileBuffers, then MoveFileExW over
// the old file with the write-through flag, so the rename is on the disk before it returns.
#include "platform/system/stored_file.h"

#include <windows.h>

#include <array>
#include <system_error>
#include <utility>

#include "platform/system/utf16.h"

namespace frost {
namespace {

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (valid()) CloseHandle(handle_);
  }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Closing can report a failed write-back, so the save asks for its result.
  bool close() { return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

 private:
  HANDLE handle_;
};

[[noreturn]] void fail(const std::string& what, DWORD error = GetLastError()) {
  throw std::system_error(static_cast<int>(error), std::system_category(), what);
}

void write_all(HANDLE file, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    const DWORD piece = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), piece, &written, nullptr)) fail("Cannot write " + name);
    bytes.remove_prefix(written);
  }
}

void write_temp_file(const std::wstring& temp, const std::string& temp_path, std::string_view bytes) {
  // CREATE_NEW never writes through to whatever else is there: it is removed first.
  if (!DeleteFileW(temp.c_str())) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) fail("Cannot remove the old " + temp_path, error);
  }
  FileHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) fail("Cannot create " + temp_path);
  try {
    write_all(file.get(), bytes, temp_path);
    if (!FlushFileBuffers(file.get())) fail("Cannot flush " + temp_path);
    if (!file.close()) fail("Cannot close " + temp_path);
  } catch (...) {
    file.close();
    DeleteFileW(temp.c_str());
    throw;
  }
}

}  // namespace

std::optional<std::string> read_stored_file(const std::string& path, std::size_t max_line_ends) {
  std::wstring name;
  try {
    name = utf16_from_utf8(path);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS; a pipe or a device opens, but
  // is no disk file.
  FileHandle file(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;

  std::string bytes;
  std::array<char, 64 * 1024> chunk{};
  std::size_t line_ends = 0;
  while (line_ends < max_line_ends) {
    DWORD got = 0;
    if (!ReadFile(file.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    const std::string_view piece(chunk.data(), got);
    for (const char c : piece) line_ends += c == '\n';
    bytes += piece;
  }
  return bytes;
}

void replace_file(const std::string& path, const std::string& temp_path, std::string_view bytes) {
  const std::wstring target = utf16_from_utf8(path);
  const std::wstring temp = utf16_from_utf8(temp_path);
  write_temp_file(temp, temp_path, bytes);
  if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    DeleteFileW(temp.c_str());
    fail("Cannot rename " + temp_path + " to " + path, error);
  }
}

std::string store_under_new_name(const std::function<std::string(int)>& name_for, const std::string& temp_path,
                                 std::string_view bytes) {
  const std::wstring temp = utf16_from_utf8(temp_path);
  write_temp_file(temp, temp_path, bytes);
  try {
    // Without MOVEFILE_REPLACE_EXISTING the move refuses a name that is taken, in one step.
    for (int attempt = 0; attempt < 10000; ++attempt) {
      const std::string path = name_for(attempt);
      const std::wstring target = utf16_from_utf8(path);
      if (MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return path;
      const DWORD error = GetLastError();
      // A folder under the name answers "access denied", not "exists".
      if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ||
          GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        continue;
      fail("Cannot rename " + temp_path + " to " + path, error);
    }
    fail("Every name for " + name_for(0) + " is taken", ERROR_FILE_EXISTS);
  } catch (...) {
    DeleteFileW(temp.c_str());
    throw;
  }
}

void check_replaceable(const std::string& path, const std::string& temp_path) {
  // MoveFileExW replaces neither a folder nor a read-only file.
  const DWORD attributes = GetFileAttributesW(utf16_from_utf8(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
    fail("Cannot replace " + path, ERROR_ACCESS_DENIED);
  const std::wstring temp = utf16_from_utf8(temp_path);
  write_temp_file(temp, temp_path, {});
  if (!DeleteFileW(temp.c_str())) fail("Cannot remove " + temp_path);
}

}  // namespace frost
