// posix/stored_file.cpp: the stored files with POSIX calls: a non-blocking read of a plain file,
// and the safe replace: write, fsync, rename, then the platform's keeping of the new file
// (stored_file_keeping.h).
#include "platform/system/stored_file.h"
#include "platform/system/stored_file_keeping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

namespace frost {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closing can report a failed write-back, so the save asks for its result.
  int close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

void write_all(int fd, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("Cannot write " + name);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void write_temp_file(const std::string& temp_path, std::string_view bytes) {
  if (::unlink(temp_path.c_str()) != 0 && errno != ENOENT) fail("Cannot remove the old " + temp_path);
  FileDescriptor temp(::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!temp.valid()) fail("Cannot create " + temp_path);
  try {
    write_all(temp.get(), bytes, temp_path);
    if (::fsync(temp.get()) != 0) fail("Cannot flush " + temp_path);
    if (temp.close() != 0) fail("Cannot close " + temp_path);
  } catch (...) {
    ::unlink(temp_path.c_str());
    throw;
  }
}

enum class NewName : std::uint8_t { Stored, Taken };

// A hard link is made only where nothing is, in one step. Where the file system has no hard
// links (some mounted disks; the page's memory file system answers EMLINK to every link),
// the name is looked at first and then renamed onto: only a program racing for the very same
// name could slip in between.
NewName move_to_new_name(const std::string& temp_path, const std::string& path) {
  if (::link(temp_path.c_str(), path.c_str()) == 0) {
    ::unlink(temp_path.c_str());
    return NewName::Stored;
  }
  if (errno == EEXIST) return NewName::Taken;
  if (errno != EMLINK && errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
    fail("Cannot link " + temp_path + " to " + path);
  struct stat info{};
  if (::lstat(path.c_str(), &info) == 0) return NewName::Taken;
  if (errno != ENOENT) fail("Cannot look at " + path);
  if (::rename(temp_path.c_str(), path.c_str()) != 0) fail("Cannot rename " + temp_path + " to " + path);
  return NewName::Stored;
}

}  // namespace

std::optional<std::string> read_stored_file(const std::string& path, std::size_t max_line_ends) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return std::nullopt;
  struct stat info{};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

  std::string bytes;
  std::array<char, 64 * 1024> chunk{};
  std::size_t line_ends = 0;
  while (line_ends < max_line_ends) {
    const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    const std::string_view piece(chunk.data(), static_cast<std::size_t>(got));
    for (const char c : piece) line_ends += c == '\n';
    bytes += piece;
  }
  return bytes;
}

void replace_file(const std::string& path, const std::string& temp_path, std::string_view bytes) {
  write_temp_file(temp_path, bytes);
  if (::rename(temp_path.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp_path.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot rename " + temp_path + " to " + path);
  }
  keep_stored_file(path);
}

std::string store_under_new_name(const std::function<std::string(int)>& name_for, const std::string& temp_path,
                                 std::string_view bytes) {
  write_temp_file(temp_path, bytes);
  try {
    for (int attempt = 0; attempt < 10000; ++attempt) {
      const std::string path = name_for(attempt);
      if (move_to_new_name(temp_path, path) == NewName::Taken) continue;
      keep_stored_file(path);
      return path;
    }
    errno = EEXIST;
    fail("Every name for " + name_for(0) + " is taken");
  } catch (...) {
    ::unlink(temp_path.c_str());
    throw;
  }
}

void check_replaceable(const std::string& path, const std::string& temp_path) {
  struct stat info{};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    fail("Cannot replace " + path);
  }
  write_temp_file(temp_path, {});
  if (::unlink(temp_path.c_str()) != 0) fail("Cannot remove " + temp_path);
}

}  // namespace frost
