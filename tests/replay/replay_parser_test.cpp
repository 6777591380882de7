// replay_parser_test.cpp: what a replay file may say, and how a bad one is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "replay/replay_script.h"

namespace frost {
namespace {

// The values go in by position: time, action, key, text, x, y and the line of the file the command
// came from. What an action does not use stays 0 or empty.
ReplayCommand key_at(std::int64_t at, TKey key, int line) { return {at, ReplayAction::Key, key, "", 0, 0, line}; }
ReplayCommand text_at(std::int64_t at, std::string text, int line) {
  return {at, ReplayAction::Text, 0, std::move(text), 0, 0, line};
}
ReplayCommand action_at(std::int64_t at, ReplayAction action, int line) { return {at, action, 0, "", 0, 0, line}; }

TEST(ReplayParser, ReadsTheExampleOfTheFormat) {
  const ReplayScript script = parse_replay(
      "seed 12345              # required, first command\n"
      "display 1024 768        # optional\n"
      "\n"
      "# a comment line\n"
      "at 0 key F1\n"
      "at 2400 key Left\n"
      "at 2400 key 37          # a decimal code\n"
      "at 9000 text Eve\n"
      "at 9050 key Return\n"
      "at 9100 dump\n"
      "at 60000 end\n",
      "example.replay");
  EXPECT_EQ(script.seed, 12345u);
  EXPECT_EQ(script.display_width, 1024);
  EXPECT_EQ(script.display_height, 768);
  // The name Left and the decimal code 37 must give the same key; only their line numbers, 6 and
  // 7, differ.
  EXPECT_EQ(script.commands, (std::vector<ReplayCommand>{
                                 key_at(0, VK_F1, 5),
                                 key_at(2400, VK_LEFT, 6),
                                 key_at(2400, VK_LEFT, 7),
                                 text_at(9000, "Eve", 8),
                                 key_at(9050, VK_RETURN, 9),
                                 action_at(9100, ReplayAction::Dump, 10),
                                 action_at(60000, ReplayAction::End, 11),
                             }));
}

TEST(ReplayParser, TextIsTheRestOfTheLineAfterOneBlankTakenLiterally) {
  // One blank or tab after "text" is the separator and is dropped. A second blank, a # and
  // trailing blanks all belong to what is typed, unlike in other commands, where # starts a
  // comment.
  const ReplayScript script = parse_replay(
      "seed 1\n"
      "at 1 text  two spaces # and no comment  \n"
      "at 2\ttext\t#\n"
      "at 3 text \xC3\xA9t\xC3\xA9\r\n",
      "t.replay");
  // Stops the test here if the count is off, since the lines below index into the list.
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0].text, " two spaces # and no comment  ");
  EXPECT_EQ(script.commands[1].text, "#");
  EXPECT_EQ(script.commands[2].text, "\xC3\xA9t\xC3\xA9") << "the line ending's CR is no part of the text";
}

TEST(ReplayParser, DefaultsAndTheEdgesOfEveryRange) {
  // The text opens with a UTF-8 byte order mark, which has to be skipped or the first word would
  // not be read as "seed".
  const ReplayScript script = parse_replay(
      "\xEF\xBB\xBF"
      "seed 4294967295\n"
      "at 0 key 10\n"
      "at 0 key 254\n"
      "at 0 key 7\n"
      "at 4294967295 key Z\n",
      "r.replay");
  EXPECT_EQ(script.seed, 4294967295u);
  // No display line is given, so these are the default width and height.
  EXPECT_EQ(script.display_width, 1280);
  EXPECT_EQ(script.display_height, 1024);
  ASSERT_EQ(script.commands.size(), 4u);
  // Two or more digits are read as a key code, so 10 means code 10 and not the keys 1 and 0.
  EXPECT_EQ(script.commands[0].key, 10);
  EXPECT_EQ(script.commands[1].key, 254);
  EXPECT_EQ(script.commands[2].key, '7') << "a single digit is the digit key, not code 7";
  // The highest time does not fit a signed 32-bit integer, so times need a wider type all the way
  // through.
  EXPECT_EQ(script.commands[3].at_ms, 4294967295);
  EXPECT_EQ(script.commands[3].key, 'Z');
}

TEST(ReplayParser, EveryKeyNameHasItsVirtualKeyCode) {
  // Letters and digits stand for themselves: their key code is the character's own ASCII value, as
  // with 'P' = 80.
  const std::vector<std::pair<std::string, TKey>> names = {
      {"F1", VK_F1},         {"F2", VK_F2},     {"Escape", VK_ESCAPE}, {"Left", VK_LEFT},  {"Right", VK_RIGHT},
      {"Up", VK_UP},         {"Down", VK_DOWN}, {"P", 'P'},            {"Return", VK_RETURN},
      {"Space", VK_SPACE},   {"Backspace", VK_BACK}, {"Delete", VK_DELETE}, {"Home", VK_HOME}, {"End", VK_END},
      {"A", 'A'},            {"0", '0'},        {"9", '9'},
  };
  for (const auto& [name, code] : names) {
    const ReplayScript script = parse_replay("seed 1\nat 0 key " + name + "\n", "k.replay");
    // Must hold before commands[0] is read. The name is added to the message because every round
    // runs the same checks.
    ASSERT_EQ(script.commands.size(), 1u) << name;
    EXPECT_EQ(script.commands[0].key, code) << name;
  }
}

// The two numbers mean what the action makes of them: a mouse position, a window's width and
// height, or for a stall its length in x with y left at 0.
ReplayCommand at_xy(std::int64_t at, ReplayAction action, int x, int y, int line) {
  ReplayCommand command = action_at(at, action, line);
  command.x = x;
  command.y = y;
  return command;
}

TEST(ReplayParser, ReadsTheCommandsOfLivePlay) {
  const ReplayScript script = parse_replay(
      "seed 3\n"
      "at 10 mouse move 100 -5\n"
      "at 11 mouse down -100000 100000   # the edges\n"
      "at 12 mouse up 0 0\n"
      "at 13 focus lost\n"
      "at 14 focus gained\n"
      "at 15 resize 1 100000\n"
      "at 16 stall 0\n"
      "at 16 stall 2147483647\n"
      "at 17 key Down repeat 40 0 41  # a held key\n"
      "at 98 close\n",
      "live.replay");
  EXPECT_FALSE(script.table) << "a file without a table plays on the working folder's";
  EXPECT_EQ(script.commands, (std::vector<ReplayCommand>{
                                 at_xy(10, ReplayAction::MouseMove, 100, -5, 2),
                                 at_xy(11, ReplayAction::MouseDown, -100000, 100000, 3),
                                 at_xy(12, ReplayAction::MouseUp, 0, 0, 4),
                                 action_at(13, ReplayAction::FocusLost, 5),
                                 action_at(14, ReplayAction::FocusGained, 6),
                                 at_xy(15, ReplayAction::Resize, 1, 100000, 7),
                                 at_xy(16, ReplayAction::Stall, 0, 0, 8),
                                 at_xy(16, ReplayAction::Stall, 2147483647, 0, 9),
                                 key_at(17, VK_DOWN, 10),
                                 key_at(57, VK_DOWN, 10),
                                 key_at(57, VK_DOWN, 10),
                                 key_at(98, VK_DOWN, 10),
                                 action_at(98, ReplayAction::Close, 11),
                             }));
}

TEST(ReplayParser, TheStartingTableIsReadLineForLineLiterally) {
  // Here too a single blank after the word is dropped and the rest kept, comment sign and tab
  // included. "table" with or without a trailing blank gives an empty line, and "absent" followed
  // by a blank is an ordinary line, not the keyword. A display line may stand between table lines.
  const ReplayScript lines = parse_replay(
      "seed 3\n"
      "table 0\n"
      "table\n"
      "table \n"
      "display 800 600\n"
      "table   9  # Eve\t\n"
      "table absent \n"
      "table R\xC3\xA9n\xC3\xA9\r\n"
      "at 0 dump\n",
      "t.replay");
  // Checked first because the lines below look inside the table, which is unset when a file has no
  // table lines.
  ASSERT_TRUE(lines.table);
  EXPECT_TRUE(lines.table->file_present);
  EXPECT_EQ(lines.table->lines,
            (std::vector<std::string>{"0", "", "", "  9  # Eve\t", "absent ", "R\xC3\xA9n\xC3\xA9"}));
  EXPECT_EQ(lines.display_width, 800);

  const ReplayScript absent = parse_replay("seed 3\ntable absent\n", "a.replay");
  ASSERT_TRUE(absent.table);
  // "table absent" still sets a table, one equal to a default StartingTable; that differs from
  // saying nothing, which leaves it unset.
  EXPECT_EQ(*absent.table, StartingTable{});

  std::string full = "seed 1\n";
  // 27 lines are the most a table may have; the list of bad files tries 28.
  for (int n = 0; n < 27; ++n) full += "table " + std::to_string(n) + "\n";
  EXPECT_EQ(parse_replay(full, "f.replay").table->lines.size(), 27u);
}

// A file that must be refused, paired with the error it must give.
struct BadFile {
  std::string text;
  // Holds the file name, line and reason. It is compared as a whole, so a change in the parser's
  // wording has to be made here as well.
  std::string message;  // what() in full
};

TEST(ReplayParser, RefusesABadFileWithItsLineAndWhatIsWrong) {
  // Some rows sit right at a limit. A repeat of 5 and 1 from 4294967290 reaches 4294967295, the
  // last valid time, and then 4294967296, which is refused. After "repeat 50" the time stands at
  // 50, so a command at 40 goes back. Key 00 has two digits and is read as code 0, while a single
  // 0 is the digit key. A minus makes a seed or stall no number at all, but is allowed once before
  // the digits of a coordinate.
  std::vector<BadFile> cases = {
      {"", "bad.replay:1: missing \"seed\""},
      {"# only a comment\n\n", "bad.replay:1: missing \"seed\""},
      {"at 0 key F1\n", "bad.replay:1: the first command must be \"seed\""},
      {"\ndisplay 800 600\nseed 1\n", "bad.replay:2: the first command must be \"seed\""},
      {"seed\n", "bad.replay:1: expected a number for the seed"},
      {"seed -1\n", "bad.replay:1: expected a number for the seed, got \"-1\""},
      {"seed 12abc\n", "bad.replay:1: expected a number for the seed, got \"12abc\""},
      {"seed 4294967296\n", "bad.replay:1: the seed is out of range: 4294967296 (0..4294967295)"},
      {"seed 99999999999999999999999\n",
       "bad.replay:1: the seed is out of range: 99999999999999999999999 (0..4294967295)"},
      {"seed 1 2\n", "bad.replay:1: unexpected \"2\" after \"seed\""},
      {"seed 1\nseed 2\n", "bad.replay:2: \"seed\" given twice"},
      {"seed 1\ndisplay 0 768\n", "bad.replay:2: the display width is out of range: 0 (1..16384)"},
      {"seed 1\ndisplay 1024\n", "bad.replay:2: expected a number for the display height"},
      {"seed 1\ndisplay 1024 768\ndisplay 800 600\n", "bad.replay:3: \"display\" given twice"},
      {"seed 1\nat 0 dump\ndisplay 1024 768\n", "bad.replay:3: \"display\" must come before the first \"at\""},
      {"seed 1\njump 3\n", "bad.replay:2: unknown command \"jump\""},
      {"seed 1\nat 5 jump\n", "bad.replay:2: unknown command \"jump\""},
      {"seed 1\nat 5\n", "bad.replay:2: expected a command after the time"},
      {"seed 1\nat\n", "bad.replay:2: expected a number for the time"},
      {"seed 1\nat 4294967296 dump\n", "bad.replay:2: the time is out of range: 4294967296 (0..4294967295)"},
      {"seed 1\nat 200 dump\nat 100 dump\n", "bad.replay:3: time goes back from 200 to 100"},
      {"seed 1\nat 0 key\n", "bad.replay:2: expected a key after \"key\""},
      {"seed 1\nat 0 key F13\n", "bad.replay:2: unknown key \"F13\""},
      {"seed 1\nat 0 key a\n", "bad.replay:2: unknown key \"a\""},
      {"seed 1\nat 0 key Left Right\n", "bad.replay:2: unexpected \"Right\" after \"key\""},
      {"seed 1\nat 0 key Left repeat\n", "bad.replay:2: expected a number for the repeat after \"repeat\""},
      {"seed 1\nat 0 key Left repeat 4 -1\n", "bad.replay:2: expected a number for the repeat, got \"-1\""},
      {"seed 1\nat 4294967290 key Left repeat 5 1\n", "bad.replay:2: the repeat goes past the last time: 4294967296"},
      {"seed 1\nat 0 key Left repeat 50\nat 40 dump\n", "bad.replay:3: time goes back from 50 to 40"},
      {"seed 1\nat 0 key 255\n", "bad.replay:2: the key code is out of range: 255 (1..254)"},
      {"seed 1\nat 0 key 00\n", "bad.replay:2: the key code is out of range: 00 (1..254)"},
      {"seed 1\nat 0 text\n", "bad.replay:2: \"text\" needs something to type"},
      {"seed 1\nat 0 text \xC3\n", "bad.replay:2: the text is not valid UTF-8"},
      {"seed 1\nat 0 text \xC0\xAF\n", "bad.replay:2: the text is not valid UTF-8"},
      {"seed 1\nat 0 dump now\n", "bad.replay:2: unexpected \"now\" after \"dump\""},
      {"seed 1\nat 9 end\nat 10 dump\n", "bad.replay:3: nothing may follow \"end\""},
      {"seed 1\nat 0 mouse\n", "bad.replay:2: expected \"move\", \"down\" or \"up\" after \"mouse\""},
      {"seed 1\nat 0 mouse click 1 2\n", "bad.replay:2: unknown mouse action \"click\" (move, down or up)"},
      {"seed 1\nat 0 mouse move 1\n", "bad.replay:2: expected a number for the mouse y"},
      {"seed 1\nat 0 mouse down x 2\n", "bad.replay:2: expected a number for the mouse x, got \"x\""},
      {"seed 1\nat 0 mouse up 1 --2\n", "bad.replay:2: expected a number for the mouse y, got \"--2\""},
      {"seed 1\nat 0 mouse up - 2\n", "bad.replay:2: expected a number for the mouse x, got \"-\""},
      {"seed 1\nat 0 mouse move 100001 0\n",
       "bad.replay:2: the mouse x is out of range: 100001 (-100000..100000)"},
      {"seed 1\nat 0 mouse move 0 -100001\n",
       "bad.replay:2: the mouse y is out of range: -100001 (-100000..100000)"},
      {"seed 1\nat 0 mouse move 1 2 3\n", "bad.replay:2: unexpected \"3\" after \"mouse move\""},
      {"seed 1\nat 0 focus\n", "bad.replay:2: expected \"lost\" or \"gained\" after \"focus\""},
      {"seed 1\nat 0 focus won\n", "bad.replay:2: unknown focus change \"won\" (lost or gained)"},
      {"seed 1\nat 0 focus lost now\n", "bad.replay:2: unexpected \"now\" after \"focus lost\""},
      {"seed 1\nat 0 resize 0 600\n", "bad.replay:2: the window width is out of range: 0 (1..100000)"},
      {"seed 1\nat 0 resize 800 100001\n",
       "bad.replay:2: the window height is out of range: 100001 (1..100000)"},
      {"seed 1\nat 0 resize 800\n", "bad.replay:2: expected a number for the window height"},
      {"seed 1\nat 0 close 1\n", "bad.replay:2: unexpected \"1\" after \"close\""},
      {"seed 1\nat 0 stall\n", "bad.replay:2: expected a number for the stall"},
      {"seed 1\nat 0 stall -1\n", "bad.replay:2: expected a number for the stall, got \"-1\""},
      {"seed 1\nat 0 stall 2147483648\n", "bad.replay:2: the stall is out of range: 2147483648 (0..2147483647)"},
      {"seed 1\nat 0 dump\ntable 1\n", "bad.replay:3: \"table\" must come before the first \"at\""},
      {"seed 1\ntable absent\ntable absent\n", "bad.replay:3: \"table absent\" given twice"},
      {"seed 1\ntable absent\ntable 1\n", "bad.replay:3: \"table absent\" and table lines do not mix"},
      {"seed 1\ntable 1\ntable absent\n", "bad.replay:3: \"table absent\" and table lines do not mix"},
      {"seed 1\ntable \xC3\n", "bad.replay:2: the table line is not valid UTF-8"},
      {"table 1\n", "bad.replay:1: the first command must be \"seed\""},
  };
  std::string long_table = "seed 1\n";
  for (int n = 0; n < 28; ++n) long_table += "table 1\n";
  cases.push_back({long_table, "bad.replay:29: the table has more than 27 lines"});
  for (const BadFile& bad : cases) {
    try {
      parse_replay(bad.text, "bad.replay");
      // Reached only if the parser accepts the file. ADD_FAILURE records that without stopping, so
      // the remaining files are still tried.
      ADD_FAILURE() << "accepted: " << bad.text;
    } catch (const ReplayError& e) {
      // Another exception type would not be caught here: it would leave the loop and fail the
      // whole test.
      EXPECT_EQ(std::string(e.what()), bad.message) << "for: " << bad.text;
    }
  }
}

TEST(ReplayParser, AFileThatCannotBeReadIsReportedAsSuch) {
  // The test relies on no file of this name being in the temporary folder.
  const std::string missing = (std::filesystem::temp_directory_path() / "frostvale-no-such.replay").string();
  try {
    read_replay_file(missing);
    ADD_FAILURE() << "read a file that is not there";
  } catch (const ReplayError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(missing + ":0: cannot be read", 0), 0u) << e.what();
  }

  const std::filesystem::path path = std::filesystem::temp_directory_path() / "frostvale-parser-test.replay";
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before it is read back.
  std::ofstream(path) << "seed 7\nat 3 dump\n";
  const ReplayScript script = read_replay_file(path.string());
  // The script is already in memory, so the file can go before the checks.
  std::filesystem::remove(path);
  EXPECT_EQ(script.seed, 7u);
  EXPECT_EQ(script.commands.size(), 1u);
}

}  // namespace
}  // namespace frost
