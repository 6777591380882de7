// high_score_file.cpp: the high-score file's bytes, read and written apart from the window,
// and the replacement that never leaves the folder without a complete table.
#include "screens/high_score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>
#include <vector>

namespace frost {
namespace {

constexpr int kNumberLines = 2 * kHighScoreRanks;
constexpr int kFileLines = kNumberLines + kHighScoreRanks;

// Lines end at LF; a CR before it belongs to the line end. Bytes after the last LF make one
// more line. At most max_lines are taken.
std::vector<std::string_view> split_lines(std::string_view bytes, std::size_t max_lines) {
  std::vector<std::string_view> lines;
  while (!bytes.empty() && lines.size() < max_lines) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

// A decimal integer that fits in 32 bits: an optional minus sign and digits, nothing else.
std::optional<std::int32_t> decimal(std::string_view text) {
  std::int32_t value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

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

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(std::string("Cannot write ") + kHighScoreTempFile);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Writes, flushes and closes a freshly created temporary file.
void write_temp_file(std::string_view bytes) {
  // A file left by an earlier save is removed rather than truncated, so that a link planted
  // under its name never redirects the write to some other file.
  if (::unlink(kHighScoreTempFile) != 0 && errno != ENOENT)
    fail(std::string("Cannot remove the old ") + kHighScoreTempFile);
  FileDescriptor temp(::open(kHighScoreTempFile, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!temp.valid()) fail(std::string("Cannot create ") + kHighScoreTempFile);
  try {
    write_all(temp.get(), bytes);
    if (::fsync(temp.get()) != 0) fail(std::string("Cannot flush ") + kHighScoreTempFile);
    if (temp.close() != 0) fail(std::string("Cannot close ") + kHighScoreTempFile);
  } catch (...) {
    ::unlink(kHighScoreTempFile);
    throw;
  }
}

}  // namespace

HighScoreTable default_high_score_table() {
  HighScoreTable table;
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    table.numbers[2 * rank - 1] = 1;
    table.numbers[2 * rank] = 0;
  }
  return table;
}

HighScoreTable read_high_score_file(std::string_view bytes) {
  HighScoreTable table = default_high_score_table();
  const std::vector<std::string_view> lines = split_lines(bytes, kFileLines);
  const auto line = [&](int number) -> std::optional<std::string_view> {
    if (number > static_cast<int>(lines.size())) return std::nullopt;
    return lines[static_cast<std::size_t>(number - 1)];
  };
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    // Level and points stand or fall together: half a rank would rank nonsense.
    const auto level_line = line(2 * rank - 1);
    const auto points_line = line(2 * rank);
    if (!level_line || !points_line) continue;
    const auto level = decimal(*level_line);
    const auto points = decimal(*points_line);
    if (!level || !points) continue;
    table.numbers[2 * rank - 1] = *level;
    table.numbers[2 * rank] = *points;
  }
  for (int rank = 1; rank <= kHighScoreRanks; ++rank)
    if (const auto item = line(kNumberLines + rank)) table.items[rank - 1] = std::string(*item);
  return table;
}

std::string write_high_score_file(const HighScoreTable& table) {
  std::string bytes;
  for (int position = 1; position <= kNumberLines; ++position) {
    bytes += std::to_string(table.numbers[position]);
    bytes += "\r\n";
  }
  for (const std::string& item : table.items) {
    for (const char c : item) bytes += (c == '\r' || c == '\n') ? '?' : c;
    bytes += "\r\n";
  }
  return bytes;
}

std::optional<std::string> load_high_score_bytes() {
  // Non-blocking, so that a pipe under the file's name cannot hang the start.
  FileDescriptor file(::open(HighScoreFile, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return std::nullopt;
  struct stat info{};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

  std::string bytes;
  std::array<char, 64 * 1024> chunk{};
  int line_ends = 0;
  while (line_ends < kFileLines) {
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

void replace_high_score_file(std::string_view bytes) {
  write_temp_file(bytes);
  if (::rename(kHighScoreTempFile, HighScoreFile) != 0) {
    const int error = errno;
    ::unlink(kHighScoreTempFile);
    throw std::system_error(error, std::generic_category(),
                            std::string("Cannot rename ") + kHighScoreTempFile + " to " + HighScoreFile);
  }
  // The rename itself reaches the disk with the folder; a failure here leaves a complete
  // table either way, so it is not worth an error.
  FileDescriptor folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
}

std::string HighScoreEntryLine(std::int32_t level, const std::string& score_text, std::int32_t points,
                               const std::string& name) {
  std::string line = std::to_string(level);
  line += level >= 100 ? " L " : level >= 10 ? " L  " : " L   ";
  const std::size_t padding = points > 9999 ? 0 : points >= 1000 ? 1 : points >= 100 ? 2 : points >= 10 ? 3 : 4;
  line.append(padding, ' ');
  line += score_text;
  line += " P ";
  line += name;
  return line;
}

}  // namespace frost
