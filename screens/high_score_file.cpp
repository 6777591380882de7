// high_score_file.cpp: the high-score file's bytes, read and written apart from the window,
// and the replacement that never leaves the folder without a complete table nor loses the
// bytes of a file that held none.
#include "screens/high_score_file.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/system/stored_file.h"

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

// No control byte but the tab: a CR that does not end its line counts as one, since the
// writer never puts one there.
bool is_text(std::string_view line) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

HighScoreTable default_high_score_table() {
  HighScoreTable table;
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    rank_level(table.numbers, rank) = 1;
    rank_points(table.numbers, rank) = 0;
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
    rank_level(table.numbers, rank) = *level;
    rank_points(table.numbers, rank) = *points;
  }
  for (int rank = 1; rank <= kHighScoreRanks; ++rank)
    if (const auto item = line(kNumberLines + rank)) table.items[rank - 1] = std::string(*item);
  return table;
}

bool holds_high_score_table(std::string_view bytes) {
  const std::vector<std::string_view> lines = split_lines(bytes, kFileLines);
  if (lines.size() < static_cast<std::size_t>(kNumberLines)) return false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!is_text(lines[i])) return false;
    if (i < static_cast<std::size_t>(kNumberLines) && !decimal(lines[i])) return false;
  }
  return true;
}

std::string write_high_score_file(const HighScoreTable& table) {
  std::string bytes;
  for (int position = 1; position <= kNumberLines; ++position) {
    bytes += std::to_string(table.numbers[position]);
    bytes += "\r\n";
  }
  for (const std::string& item : table.items) {
    for (const char c : item) bytes += is_text(std::string_view(&c, 1)) ? c : '?';
    bytes += "\r\n";
  }
  return bytes;
}

std::optional<std::string> load_high_score_bytes() {
  return read_stored_file(HighScoreFile, static_cast<std::size_t>(kFileLines));
}

std::optional<std::string> keep_damaged_high_score_file() {
  const std::optional<std::string> table = load_high_score_bytes();
  if (!table || holds_high_score_table(*table)) return std::nullopt;
  // The judgement looked at 27 lines; the copy is of every byte, for whoever mends the file.
  const std::optional<std::string> whole = read_stored_file(HighScoreFile, std::numeric_limits<std::size_t>::max());
  if (!whole) throw std::runtime_error(std::string("Cannot read all of ") + HighScoreFile + " to keep it");
  return store_under_new_name(
      [](int attempt) {
        std::string name = std::string(HighScoreFile) + ".damaged";
        return attempt == 0 ? name : name + "." + std::to_string(attempt);
      },
      kHighScoreTempFile, *whole);
}

void replace_high_score_file(std::string_view bytes) {
  // The new table goes in only once the old bytes are safe: a copy that fails stops the save.
  if (const std::optional<std::string> kept = keep_damaged_high_score_file())
    std::cerr << "frostvale: " << HighScoreFile << " holds no table the game can read; its bytes are kept in "
              << *kept << " before the new table replaces it\n";
  replace_file(HighScoreFile, kHighScoreTempFile, bytes);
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
