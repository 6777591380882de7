// high_score_file_test.cpp: the 27-line file as bytes, its replacement on disk, and the entry
// line of a result.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "tests/screens/temp_folder.h"
#include "screens/high_score_file.h"

namespace frost::testing {
namespace {

// "1\r\n0\r\n" for every rank: what the defaults look like in the file.
std::string default_number_lines() {
  std::string s;
  for (int rank = 1; rank <= 9; ++rank) s += "1\r\n0\r\n";
  return s;
}

// A table with hard values in it: both ends of the 32-bit range, a negative level, an empty item,
// and bytes above 7F. The numbers go in as level and points by turns, so rank 7 is -5 and 0.
HighScoreTable sample_table() {
  HighScoreTable t;
  const std::int32_t numbers[18] = {12, 25000, 7, 340, 3, 1250, 2, 7, 1, 4,
                                    1, 0,  -5, 0, std::numeric_limits<std::int32_t>::max(), 9,
                                    std::numeric_limits<std::int32_t>::min(), 1};
  // Positions in numbers start at 1, hence the shift by one from the plain array.
  for (int i = 0; i < 18; ++i) t.numbers[i + 1] = numbers[i];
  t.items = {"12 L  25000 P Ann", "7 L     340 P B\xF6rje", "", "      .", "\x80\xFF",
             "2 L       7 P ", "x", "y", "last"};
  return t;
}

TEST(HighScoreFileBytes, AreTwentySevenCrLfLinesNumbersFirstAndReadBackUnchanged) {
  const HighScoreTable table = sample_table();
  const std::string bytes = write_high_score_file(table);
  // Eighteen number lines come first and nine items after them. The empty third item still gets
  // its line end; without it the later items would move up by one rank.
  EXPECT_EQ(bytes,
            "12\r\n25000\r\n7\r\n340\r\n3\r\n1250\r\n2\r\n7\r\n1\r\n4\r\n1\r\n0\r\n-5\r\n0\r\n"
            "2147483647\r\n9\r\n-2147483648\r\n1\r\n"
            "12 L  25000 P Ann\r\n7 L     340 P B\xF6rje\r\n\r\n      .\r\n\x80\xFF\r\n"
            "2 L       7 P \r\n"
            "x\r\ny\r\nlast\r\n");
  const HighScoreTable back = read_high_score_file(bytes);
  EXPECT_EQ(back.numbers, table.numbers);
  EXPECT_EQ(back.items, table.items);
  // Writing what was read must give the same bytes, so loading and saving over and over cannot
  // change the file.
  EXPECT_EQ(write_high_score_file(back), bytes);
}

TEST(HighScoreFileBytes, AControlByteInsideAnItemIsWrittenAsAQuestionMark) {
  HighScoreTable table = default_high_score_table();
  // The length 11 is needed because the text holds a NUL, where the string would otherwise end
  // after five characters.
  table.items[0] = std::string("a\rb\nc\0d\x1B\x7F\te", 11);
  const std::string bytes = write_high_score_file(table);
  // Each control byte becomes one question mark, so the item keeps its length, and the tab stays
  // as it is. The eight bare line ends are the other items, empty by default.
  EXPECT_EQ(bytes, default_number_lines() + "a?b?c?d??\te\r\n" + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(read_high_score_file(bytes).items[1], "");
  EXPECT_TRUE(holds_high_score_table(bytes)) << "what the game writes must never count as damaged";
}

// One file and what reading it must give. Just ranks 1 to 3 and two items are listed, because the
// test itself expects level 1 and 0 points for ranks 4 to 9 in every case.
struct BadFile {
  const char* what;
  std::string bytes;
  // Level and points of ranks 1 to 3, then the first two items; the rest follows the rule.
  std::array<std::int32_t, 6> first_ranks;
  std::array<const char*, 2> first_items;
};

// Test names show what the file is, not its bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.what; }

// The parameterized tests run under the name BadFiles/HighScoreFileReading, so the plain tests
// further down can use the short name without clashing with this fixture.
class HighScoreFileReading : public ::testing::TestWithParam<BadFile> {};

TEST_P(HighScoreFileReading, GivesLevelOneAndNoPointsForABrokenRankAndEmptyTextsForMissingItems) {
  const BadFile& c = GetParam();
  const HighScoreTable t = read_high_score_file(c.bytes);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t.numbers[i + 1], c.first_ranks[i]) << c.what << ", position " << i + 1;
  EXPECT_EQ(t.items[0], c.first_items[0]) << c.what;
  EXPECT_EQ(t.items[1], c.first_items[1]) << c.what;
  for (int rank = 4; rank <= 9; ++rank) {
    // Rank r has its level at 2r - 1 and its points at 2r: rank 4 is at 7 and 8, rank 9 at 17 and
    // 18.
    EXPECT_EQ(t.numbers[2 * rank - 1], 1) << c.what << ", rank " << rank;
    EXPECT_EQ(t.numbers[2 * rank], 0) << c.what << ", rank " << rank;
  }
}

// The end follows each text, the last one included: "3" and "100" give "3\r\n100\r\n". A file
// without a final line end needs its last text added by hand.
std::string lines(std::initializer_list<const char*> texts, const char* end = "\r\n") {
  std::string s;
  for (const char* t : texts) (s += t) += end;
  return s;
}

// Ranks 1 to 3 at (3, 100), (2, 50), (2, 40) unless lines 3 and 4 say otherwise; the other
// ranks at the defaults.
std::string numbers_with(const char* line3, const char* line4 = "50", const char* end = "\r\n") {
  std::string s = lines({"3", "100", line3, line4, "2", "40"}, end);
  for (int rank = 4; rank <= 9; ++rank) s += std::string("1") + end + "0" + end;
  return s;
}

// A rank is taken whole or not at all: with 2 and "fifty" the good level is dropped too, and rank
// 2 becomes 1 and 0. The same happens to rank 3 in the file of five lines, which has a level of 7
// but no points. A number has to fill its line, so a plus sign or a space on either side breaks
// it, while a minus sign is fine. The garbage text is given its length, 16, because its second
// byte is a NUL.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, HighScoreFileReading,
    ::testing::Values(
        BadFile{"empty file", "", {1, 0, 1, 0, 1, 0}, {"", ""}},
        BadFile{"five lines", lines({"3", "100", "2", "50", "7"}), {3, 100, 2, 50, 1, 0}, {"", ""}},
        BadFile{"no line end on the last line", numbers_with("2") + "Ann\r\nBo", {3, 100, 2, 50, 2, 40}, {"Ann", "Bo"}},
        BadFile{"garbage bytes", std::string("\xFF\x00\x13\x80\r\r\n\x01\x02garbage", 16) + std::string(3000, '\xE9'),
                {1, 0, 1, 0, 1, 0}, {"", ""}},
        BadFile{"line 3 not a number", numbers_with("two") + "Ann\r\n", {3, 100, 1, 0, 2, 40}, {"Ann", ""}},
        BadFile{"line 4 not a number", numbers_with("2", "fifty"), {3, 100, 1, 0, 2, 40}, {"", ""}},
        BadFile{"line 3 with a plus sign", numbers_with("+2"), {3, 100, 1, 0, 2, 40}, {"", ""}},
        BadFile{"line 3 with a space", numbers_with(" 2"), {3, 100, 1, 0, 2, 40}, {"", ""}},
        BadFile{"line 3 with a trailing space", numbers_with("2 "), {3, 100, 1, 0, 2, 40}, {"", ""}},
        BadFile{"line 3 empty", numbers_with(""), {3, 100, 1, 0, 2, 40}, {"", ""}},
        BadFile{"line 3 beyond 32 bits", numbers_with("2147483648"), {3, 100, 1, 0, 2, 40}, {"", ""}},
        BadFile{"line 3 far beyond 32 bits", numbers_with(std::string(100000, '9').c_str()), {3, 100, 1, 0, 2, 40},
                {"", ""}},
        BadFile{"line 3 the smallest 32-bit number", numbers_with("-2147483648"), {3, 100, -2147483648, 50, 2, 40},
                {"", ""}},
        BadFile{"LF line ends", numbers_with("2", "50", "\n") + "Ann\nBo\n", {3, 100, 2, 50, 2, 40}, {"Ann", "Bo"}},
        BadFile{"lines after the 27th", numbers_with("2") + lines({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}),
                {3, 100, 2, 50, 2, 40}, {"1", "2"}}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
      std::string name;
      // Test names may hold letters, digits and underscores only, so other characters become
      // underscores; two descriptions must still differ after that. The cast matters because
      // isalnum is undefined for negative char values.
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(HighScoreFileReading, KeepsAnAbsurdlyLongItemWhole) {
  const std::string item(2'000'000, 'x');
  EXPECT_EQ(read_high_score_file(numbers_with("2") + item + "\r\n").items[0], item);
}

TEST(HighScoreFileReading, KeepsTheItemsAFileOfTwentyLinesHas) {
  // The 18 numbers and two items make 20 lines. The seven missing items must come back as empty
  // texts without harming the two that are there.
  const HighScoreTable t = read_high_score_file(numbers_with("2") + "Ann\r\nBo\r\n");
  EXPECT_EQ(t.items[0], "Ann");
  EXPECT_EQ(t.items[1], "Bo");
  for (int i = 2; i < 9; ++i) EXPECT_EQ(t.items[i], "") << "item " << i + 1;
}

// The entry line: "L" after the level padded to six characters, the points padded to five.
struct EntryLine {
  std::int32_t level;
  std::int32_t points;
  const char* name;
  const char* line;
};

TEST(HighScoreEntryLine, PadsLevelAndPointsSoTheColumnsLineUp) {
  // Traced for level 10 and 340 points: "10 L" is padded to "10 L  ", the points to "  340", and
  // together they give "10 L    340". Both widths are minimums, so a longer value pushes the rest
  // of the line to the right instead of losing digits.
  const EntryLine cases[] = {
      {1, 7, "Player", "1 L       7 P Player"},
      {2, 7, "Player", "2 L       7 P Player"},
      {9, 0, "", "9 L       0 P "},
      {10, 340, "Player", "10 L    340 P Player"},
      {12, 340, "Player", "12 L    340 P Player"},
      {99, 99, "", "99 L     99 P "},
      {100, 1250, "Player", "100 L  1250 P Player"},
      {3, 1250, "Player", "3 L    1250 P Player"},
      {100, 25000, "Player", "100 L 25000 P Player"},
      {1000, 9999, "Player", "1000 L  9999 P Player"},  // a level of four digits is not cut
      {1, 1234567, "Åsa €", "1 L   1234567 P Åsa €"},   // nor are points beyond five
      {1, 10, "Player", "1 L      10 P Player"},
      {1, 100, "Player", "1 L     100 P Player"},
      {1, 1000, "Player", "1 L    1000 P Player"},
      {1, 10000, "Player", "1 L   10000 P Player"},
  };
  // The points are passed twice, as text and as a number; here both come from the same value.
  for (const EntryLine& c : cases)
    EXPECT_EQ(HighScoreEntryLine(c.level, std::to_string(c.points), c.points, c.name), c.line)
        << "level " << c.level << ", points " << c.points;
}

using HighScoreFileOnDisk = TempFolder;

TEST_F(HighScoreFileOnDisk, IsReplacedWholeAndLeavesNoTemporaryFileBehind) {
  write_file(HighScoreFile, "old");
  // Much longer than the new table, so a write that did not cut the old contents off would leave a
  // tail that the comparison finds.
  write_file(kHighScoreTempFile, std::string(100000, 's'));  // left over by a save that died
  // "old" holds no table, so this save also puts a copy aside under the .damaged name, which the
  // test of the old files further down covers.
  replace_high_score_file("new table");
  EXPECT_EQ(read_file(HighScoreFile), "new table");
  EXPECT_FALSE(std::filesystem::exists(kHighScoreTempFile));
  EXPECT_EQ(load_high_score_bytes(), "new table");
}

TEST_F(HighScoreFileOnDisk, NeverWritesThroughALinkUnderTheTemporaryName) {
  write_file("elsewhere", "keep me");
  std::error_code error;
  // The error_code form reports failure without throwing, so a system that refuses links skips the
  // test instead of failing it.
  std::filesystem::create_symlink("elsewhere", kHighScoreTempFile, error);
  if (error) GTEST_SKIP() << "this system makes no symbolic links here: " << error.message();
  replace_high_score_file("new table");
  // Opening the temporary name for writing would follow the link and overwrite this file. The save
  // has to get rid of the link itself first.
  EXPECT_EQ(read_file("elsewhere"), "keep me");
  EXPECT_EQ(read_file(HighScoreFile), "new table");
}

TEST_F(HighScoreFileOnDisk, KeepsTheOldFileWhenTheTemporaryFileCannotBeMade) {
  write_file(HighScoreFile, "old table");
  // A folder under the temporary name cannot be opened as a file, and with something inside it a
  // plain remove fails as well. That leaves the save no way to make its temporary file.
  std::filesystem::create_directories(std::filesystem::path(kHighScoreTempFile) / "inside");
  EXPECT_THROW(replace_high_score_file("new table"), std::system_error);
  EXPECT_EQ(read_file(HighScoreFile), "old table");
  EXPECT_TRUE(std::filesystem::is_directory(kHighScoreTempFile));
}

TEST_F(HighScoreFileOnDisk, IsNotReadWhenMissingOrNotAPlainFile) {
  EXPECT_EQ(load_high_score_bytes(), std::nullopt);
  // A folder with the right name must count as no file, not as an empty one.
  std::filesystem::create_directory(HighScoreFile);
  EXPECT_EQ(load_high_score_bytes(), std::nullopt);
}

TEST_F(HighScoreFileOnDisk, IsReadOnlyUpToItsTwentySeventhLine) {
  const std::string table = write_high_score_file(default_high_score_table());
  // Eight million extra line ends follow a complete table, so reading the file to its end would
  // show in the size.
  write_file(HighScoreFile, table + std::string(8'000'000, '\n'));
  const std::optional<std::string> bytes = load_high_score_bytes();
  // Stops the test here if nothing was read, because the lines below dereference the result.
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->substr(0, table.size()), table);
  EXPECT_LT(bytes->size(), 1'000'000u) << "the lines after the table were read as well";
}

// What a save does with the file it replaces: a file that holds a table is simply replaced; one
// that holds none is first copied, every byte of it, to the first free ".damaged" name.
struct OldFile {
  const char* what;
  std::optional<std::string> bytes;  // nothing: no file
  // The position gives the name: the first entry is .damaged itself, the second .damaged.1.
  std::vector<std::string> earlier_copies;  // highscr.qwe.damaged, .damaged.1, ... already there
  const char* kept_as;  // nullptr: nothing may be copied
};

// An xorshift generator with a fixed start, so each run and each machine gets the same bytes and a
// failure can be repeated. The start must not be zero, because shifts and xors would then give
// zero for ever.
std::string random_bytes(std::size_t count) {
  std::string bytes;
  std::uint32_t x = 2463534242u;
  for (std::size_t i = 0; i < count; ++i) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    bytes += static_cast<char>(x & 0xFF);
  }
  return bytes;
}

// Each case sets up a folder, saves the same new table and checks three things: the new file, the
// copies beside it and what was printed to stderr.
TEST_F(HighScoreFileOnDisk, ASaveKeepsTheBytesOfAFileThatHoldsNoTableAndOnlyThose) {
  const std::string table = write_high_score_file(sample_table());
  const std::string items = lines({"Ann", "Bo", "", "", "", "", "", "", ""});
  std::string with_nul = table;
  // Overwrites the A of the first item in place, so the line count and all other bytes stay those
  // of a good table.
  with_nul[with_nul.find("Ann")] = '\0';
  // Damaged in line 3, with far more after line 27 than the reader takes in.
  const std::string long_tail = numbers_with("two") + items + std::string(300'000, '\n') + "end";
  const OldFile cases[] = {
      {"300 random bytes", random_bytes(300), {}, "highscr.qwe.damaged"},
      {"a level that is not a number", numbers_with("two") + items, {}, "highscr.qwe.damaged"},
      {"a points line beyond 32 bits", numbers_with("2", "99999999999") + items, {}, "highscr.qwe.damaged"},
      {"an empty points line", numbers_with("2", "") + items, {}, "highscr.qwe.damaged"},
      {"a NUL byte in an item", with_nul, {}, "highscr.qwe.damaged"},
      {"a lone CR in an item", numbers_with("2") + "A\rB\r\n", {}, "highscr.qwe.damaged"},
      {"a file that ends in its numbers", lines({"3", "100", "2", "50", "7"}), {}, "highscr.qwe.damaged"},
      {"an empty file", "", {}, "highscr.qwe.damaged"},
      {"a damaged file longer than the reader reads", long_tail, {}, "highscr.qwe.damaged"},
      {"a damaged file beside two earlier copies", random_bytes(40), {"first", "second"}, "highscr.qwe.damaged.2"},
      {"no file", std::nullopt, {}, nullptr},
      {"a whole table", table, {"earlier"}, nullptr},
      {"a table with LF line ends", numbers_with("2", "50", "\n") + "Ann\nBo\n", {}, nullptr},
      {"the 18 numbers alone", numbers_with("2"), {}, nullptr},
      {"a file that ends in line 20 without a line end", numbers_with("2") + "Ann\r\nBo", {}, nullptr},
      {"lines after the 27th, whatever they hold", table + "more\r\n" + random_bytes(300), {}, nullptr},
      {"items with tabs and bytes of the code page's upper half", numbers_with("2") + "a\tb \x80\xFF\x81\r\n", {},
       nullptr},
  };
  namespace fs = std::filesystem;
  // 0 gives highscr.qwe.damaged and 2 gives highscr.qwe.damaged.2; the bare name has no number.
  const auto damaged_name = [](std::size_t n) {
    return std::string("highscr.qwe.damaged") + (n == 0 ? "" : "." + std::to_string(n));
  };
  for (const OldFile& c : cases) {
    // All cases share one folder, so what the last one left is cleared first. The entries are
    // gathered in a vector before any is removed, so the folder does not change while it is being
    // listed.
    for (const auto& entry : std::vector<fs::directory_entry>(fs::directory_iterator("."), {}))
      if (entry.path().filename().string().starts_with("highscr")) fs::remove(entry.path());
    if (c.bytes) write_file(HighScoreFile, *c.bytes);
    for (std::size_t n = 0; n < c.earlier_copies.size(); ++n) write_file(damaged_name(n), c.earlier_copies[n]);

    ::testing::internal::CaptureStderr();
    replace_high_score_file(table);
    // Also ends the capture, so failures reported below reach the real stderr again.
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(read_file(HighScoreFile), table) << c.what;
    EXPECT_FALSE(fs::exists(kHighScoreTempFile)) << c.what;
    for (std::size_t n = 0; n < c.earlier_copies.size(); ++n)
      EXPECT_EQ(read_file(damaged_name(n)), c.earlier_copies[n]) << c.what << ": an earlier copy was overwritten";
    // Names 0 to copies - 1 should be taken and the next one free. With two earlier copies and a
    // new one, copies is 3: .damaged.2 is the newest and .damaged.3 must not exist.
    const std::size_t copies = c.earlier_copies.size() + (c.kept_as ? 1 : 0);
    EXPECT_FALSE(fs::exists(damaged_name(copies))) << c.what << ": one copy too many";
    if (c.kept_as) {
      // Checks the case against itself: the name it expects must be the first one free after its
      // earlier copies.
      EXPECT_EQ(damaged_name(copies - 1), c.kept_as) << c.what;
      const std::string kept = read_file(c.kept_as);
      // Compared inside EXPECT_TRUE so that a failure prints two sizes and not up to 300,000
      // bytes. The file's bytes can be dereferenced because each case with a kept_as name has a
      // file.
      EXPECT_TRUE(kept == *c.bytes) << c.what << ": the copy holds " << kept.size() << " bytes, not the file's "
                                    << c.bytes->size();
      EXPECT_NE(said.find(std::string("kept in ") + c.kept_as), std::string::npos) << c.what << ": " << said;
    } else {
      // When nothing was put aside, the save must print nothing at all.
      EXPECT_EQ(said, "") << c.what;
    }
  }
}

}  // namespace
}  // namespace frost::testing
