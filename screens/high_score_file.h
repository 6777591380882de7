// high_score_file.h: the high-score table as the file holds it, the entry line of a result,
// and the safe replacement of the file. Nothing here knows the window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace frost {

// Names relative to the working folder.
inline constexpr const char* HighScoreFile = "highscr.qwe";
inline constexpr const char* kHighScoreTempFile = "highscr.$$$";

inline constexpr int kHighScoreRanks = 9;

// Level and points of every rank, in the file's order: rank r has its level at [2r - 1] and
// its points at [2r]; [0] is unused.
using HighScoreNumberArray = std::array<std::int32_t, 2 * kHighScoreRanks + 1>;

constexpr std::int32_t& rank_level(HighScoreNumberArray& numbers, int rank) { return numbers[2 * rank - 1]; }
constexpr std::int32_t& rank_points(HighScoreNumberArray& numbers, int rank) { return numbers[2 * rank]; }
constexpr std::int32_t rank_level(const HighScoreNumberArray& numbers, int rank) { return numbers[2 * rank - 1]; }
constexpr std::int32_t rank_points(const HighScoreNumberArray& numbers, int rank) { return numbers[2 * rank]; }

struct HighScoreTable {
  HighScoreNumberArray numbers{};
  // The lines of ranks 1 to 9 as the file stores them: one Windows-1252 byte per character,
  // without the line end.
  std::array<std::string, kHighScoreRanks> items;
};

// Every rank at level 1 with 0 points, every item empty.
HighScoreTable default_high_score_table();

// Reads the 27-line file from its bytes and never fails. Lines end in CR LF or LF. A rank whose
// level or points line is missing, is not a decimal integer or does not fit in 32 bits gets
// level 1 and 0 points; an item line the file does not have reads as empty; lines after the
// 27th are ignored.
HighScoreTable read_high_score_file(std::string_view bytes);

// Whether the bytes hold a table the reader takes whole: lines 1 to 18 there, each a decimal
// integer that fits in 32 bits, and all 27 lines text (no control byte but the tab). A file
// that ends among its items, or goes on after the 27th line, is a table; what follows the
// 27th line is not looked at.
bool holds_high_score_table(std::string_view bytes);

// The 27 lines, each ended by CR LF. A control byte inside an item (but the tab) is written
// as '?', so that no item can break the line structure of the file and what is written always
// holds a table: a damaged file is kept once, not again at every save after it.
std::string write_high_score_file(const HighScoreTable& table);

// The bytes of HighScoreFile, or nothing when it is missing, unreadable or not a plain file.
// Reading stops after the 27th line.
std::optional<std::string> load_high_score_bytes();

// When HighScoreFile is there but holds no table, copies all its bytes, as the disk has them,
// to the first free name of "highscr.qwe.damaged", "highscr.qwe.damaged.1", ... through the
// same safe replace, so that no earlier copy is ever overwritten. Returns the name of the
// copy, or nothing when there was nothing to keep. Throws std::runtime_error when the copy
// cannot be made.
std::optional<std::string> keep_damaged_high_score_file();

// Writes the bytes completely to kHighScoreTempFile, flushes them to the disk and then renames
// it over HighScoreFile in one step, so that at every moment one complete table is stored.
// A file there that holds no table is kept first (keep_damaged_high_score_file), which says
// so on standard error. Throws std::runtime_error when any step fails; HighScoreFile is then
// left as it was.
void replace_high_score_file(std::string_view bytes);

// The line of a result in the table: the level field "L" padded to six characters for levels
// up to 999, the score text padded on the left to five characters, " P " and the name as typed.
std::string HighScoreEntryLine(std::int32_t level, const std::string& score_text, std::int32_t points,
                               const std::string& name);

}  // namespace frost
