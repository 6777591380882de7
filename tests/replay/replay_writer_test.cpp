// replay_writer_test.cpp: a written script reads back to the same script, whatever it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/replay_script.h"

namespace frost {
namespace {

// Builds replay scripts in code, writes them as text and checks that the text parses back to an
// equal script. command(), key() and text() make single commands, and read_back() sends a script
// through write_replay and parse_replay. Two of the tests also compare the written text itself:
// for the way a held key is folded into one line, and for values the format cannot hold.
ReplayCommand command(std::int64_t at, ReplayAction action, int x = 0, int y = 0) {
  ReplayCommand c;
  c.at_ms = at;
  c.action = action;
  c.x = x;
  c.y = y;
  return c;
}
ReplayCommand key(std::int64_t at, TKey k) {
  ReplayCommand c = command(at, ReplayAction::Key);
  c.key = k;
  return c;
}
ReplayCommand text(std::int64_t at, std::string t) {
  ReplayCommand c = command(at, ReplayAction::Text);
  c.text = std::move(t);
  return c;
}

ReplayScript read_back(const ReplayScript& script) {
  ReplayScript read = parse_replay(write_replay(script), "written.replay");
  // Parsing notes the line each command came from. Commands built in code have none, so the number
  // is cleared or the scripts would never compare equal.
  for (ReplayCommand& c : read.commands) c.line = 0;
  return read;
}

TEST(ReplayWriter, EveryCommandAndHeaderReadsBackTheSame) {
  ReplayScript every;
  every.seed = 4294967295u;
  every.display_width = 800;
  every.display_height = 600;
  // Lines that could be lost or misread: an empty one, spaces at both ends, a # and a tab,
  // "absent" with a space after it, and letters outside ASCII.
  every.table = StartingTable{true, {"1", "", " 12 ", "L2      345 P # Eve\t", "absent ", "R\xC3\xA9n\xC3\xA9 \xE2\x82\xAC"}};
  // The values sit at the edges: the mouse at plus and minus 100000, a stall of 0, and a last time
  // of 4294967295, the largest unsigned 32-bit number.
  every.commands = {
      key(0, VK_F1),        key(0, '7'),         key(1, 'Z'),          key(1, VK_BACK),
      key(2, 9),            key(2, 254),         key(2, 1),            key(3, VK_ESCAPE),
      text(4, "Eve"),       text(4, " two  spaces # kept "), text(4, "#"), text(4, "\xF0\x9F\x8E\x84"),
      command(5, ReplayAction::MouseMove, -3, 7), command(5, ReplayAction::MouseDown, 100000, -100000),
      command(6, ReplayAction::MouseUp, 0, 0),    command(7, ReplayAction::FocusLost),
      command(8, ReplayAction::FocusGained),      command(9, ReplayAction::Resize, 1024, 768),
      command(10, ReplayAction::Stall, 0),        command(10, ReplayAction::Stall, 65000),
      command(11, ReplayAction::Dump),            command(12, ReplayAction::Close),
      command(4294967295, ReplayAction::End),
  };
  const std::vector<ReplayScript> scripts = [&] {
    ReplayScript plain;  // no table, no display given: the defaults are written all the same
    plain.seed = 0;
    plain.commands = {key(0, VK_F1), command(30, ReplayAction::Dump)};
    ReplayScript absent = plain;
    // A table that is set but default-built must not read back as no table at all, which is what
    // plain has.
    absent.table = StartingTable{};
    ReplayScript full = plain;
    // 27 is the line count of a full high-score file.
    full.table = StartingTable{true, std::vector<std::string>(27, "9")};
    ReplayScript empty_commands = every;
    empty_commands.commands.clear();
    return std::vector<ReplayScript>{every, plain, absent, full, empty_commands};
  }();
  for (const ReplayScript& script : scripts) EXPECT_EQ(read_back(script), script) << write_replay(script);
}

TEST(ReplayWriter, AHeldKeysRepeatsShareItsLine) {
  ReplayScript held;
  held.seed = 1;
  // The i % 2 makes the gaps uneven: 1000, 1041, 1080, 1121 gives 41, 39, 41. The first line holds
  // i = 0 to 24, so the second starts with i = 25 at 1000 + 1000 + 1 = 2001.
  for (int i = 0; i < 30; ++i) held.commands.push_back(key(1000 + 40 * i + i % 2, VK_DOWN));
  held.commands.push_back(key(2300, VK_DOWN));  // a press of its own, after another command
  // Goes in before the last press, which keeps the times in order and parts that press from the
  // held run.
  held.commands.insert(held.commands.end() - 1, command(2250, ReplayAction::Dump));
  held.commands.push_back(key(2300, VK_LEFT));
  const std::string written = write_replay(held);
  EXPECT_EQ(read_back(held), held) << written;
  EXPECT_NE(written.find("at 1000 key Down repeat 41 39 41 39"), std::string::npos) << written;
  EXPECT_NE(written.find("\nat 2001 key Down repeat 39 41 39 41\nat 2250 dump\nat 2300 key Down\nat 2300 key Left\n"),
            std::string::npos)
      << "a line holds a press and 24 repeats at most: " << written;
}

TEST(ReplayWriter, WritesTheFileAsAPersonWouldAndWhatItCannotHoldIsMarked) {
  ReplayScript script;
  script.seed = 5;
  script.table = StartingTable{true, {"a\r\nb", "absent"}};
  // The empty text and the keys 0 and 300 leave no line at all, while the mouse position and the
  // stall are pulled to the nearest allowed value. Tab, key number 9, is written with two digits
  // as 09, which tells it from the digit keys such as 8.
  script.commands = {key(0, '8'), key(0, VK_TAB), text(3, "x\ny"), text(3, ""), key(4, 0), key(4, 300),
                     command(5, ReplayAction::MouseMove, 200000, -200000), command(6, ReplayAction::Stall, -4)};
  EXPECT_EQ(write_replay(script),
            "seed 5\n"
            "display 1280 1024\n"
            "table a??b\n"
            "table absent \n"  // "absent" alone is the mark of a missing file
            "at 0 key 8\n"
            "at 0 key 09\n"
            "at 3 text x?y\n"
            "at 5 mouse move 100000 -100000\n"
            "at 6 stall 0\n");

  ReplayScript empty_file;
  empty_file.table = StartingTable{true, {}};
  const ReplayScript read = read_back(empty_file);
  // Stops here if no table came back, since the next line dereferences it.
  ASSERT_TRUE(read.table);
  EXPECT_EQ(read.table->lines, std::vector<std::string>{""}) << "an empty file reads as one empty line does";
}

}  // namespace
}  // namespace frost
