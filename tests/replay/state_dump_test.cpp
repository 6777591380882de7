// state_dump_test.cpp: what the state dump reads from the window, and how it writes it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "replay/state_dump.h"
#include "screens/screen_state.h"
#include "tests/control/control_harness.h"

namespace frost::testing {
namespace {

// Sets the controls of a started window by hand and checks how the state dump describes them.
// dump_lines() writes a dump with a fixed time and draw count plus the cues and messages a test
// passes in, and splits it into lines. line_starting() and block_after() then pick out one line or
// one 28-row block. The screen test makes no dump: it asks CurrentScreen directly, with a new
// window for each case.
std::vector<std::string> dump_lines(const ControlWindow& form, const std::vector<CueCall>& cues = {},
                                    const std::vector<std::string>& messages = {}) {
  std::ostringstream out;
  write_state_dump(out, form, DumpMoment{1234, 56, cues, messages});
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string line_starting(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) return line;
  // A missing line comes back as readable text, so the failed comparison names the prefix that was
  // not found.
  return "(no line " + prefix + ")";
}

// The lines that follow a heading line ("board", "kinds").
std::vector<std::string> block_after(const std::vector<std::string>& lines, const std::string& heading) {
  // The bound makes sure that all kBoardRows lines after the heading exist: with 28 rows, a
  // heading at index 30 needs at least 59 lines. A block cut short gives an empty vector, which
  // the size checks in the test catch.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == heading && i + kBoardRows < lines.size())
      return {lines.begin() + static_cast<long>(i) + 1, lines.begin() + static_cast<long>(i) + 1 + kBoardRows};
  return {};
}

// One way to arrange the window and the screen name it must give.
struct ScreenCase {
  std::string expected;
  std::function<void(ControlWindow&)> set_up;  // from the intro after start-up
};

// The interval is a parameter because it helps decide the screen: 350, 150 and 51 count as
// playing, while 1000, the value after start-up, does not.
void game_running(ControlWindow& f, int interval) {
  f.PanelIntro->Hide();
  f.TimerSpel->SetInterval(interval);
  f.TimerSpel->SetEnabled(true);
}

// Leaves TimerSpel alone, so it stays disabled at its start-up interval of 1000. The last case
// below changes just that interval to 350, and the screen is no longer ResultShown.
void result_panel(ControlWindow& f) {
  f.PanelIntro->Hide();
  f.HighPanel->Show();
}

TEST(StateDump, TheScreenIsTheRowWhoseFlagsAllMatch) {
  // Several cases are a named screen with one flag changed, and they must give "other" instead of
  // the nearest match. A pause, for example, needs both the stopped timer and the visible caption;
  // either one alone is not Paused.
  const std::vector<ScreenCase> cases = {
      {"Intro", [](ControlWindow&) {}},
      {"IntroTable", [](ControlWindow& f) { f.HighPanel->Show(); f.FocusControl(f.Buttonok); }},
      {"other", [](ControlWindow& f) { f.HighPanel->Show(); }},  // the table without the OK button's focus
      {"Playing", [](ControlWindow& f) { game_running(f, 350); }},
      {"Playing", [](ControlWindow& f) { game_running(f, 51); }},
      {"Playing", [](ControlWindow& f) { game_running(f, 150); }},
      {"Paused", [](ControlWindow& f) { game_running(f, 350); f.TimerSpel->SetEnabled(false); f.Labelpause->Show(); }},
      {"other", [](ControlWindow& f) { game_running(f, 350); f.TimerSpel->SetEnabled(false); }},
      {"other", [](ControlWindow& f) { game_running(f, 350); f.Labelpause->Show(); }},
      {"other", [](ControlWindow& f) { game_running(f, 1000); }},
      // Esc from a pause leaves the pause caption showing; only a game looks at it.
      {"Intro", [](ControlWindow& f) { f.Labelpause->Show(); }},
      {"NameEntry", [](ControlWindow& f) {
         // Name entry shares the panel with ResultShown. What differs is the hidden OK panel and
         // the enabled text field that has the focus.
         result_panel(f);
         f.PanelOK->Hide();
         f.Hightext->SetEnabled(true);
         f.FocusControl(f.Hightext);
       }},
      {"ResultShown", [](ControlWindow& f) { result_panel(f); f.FocusControl(f.Buttonok); }},
      {"other", [](ControlWindow& f) { result_panel(f); f.FocusControl(f.Buttonok); f.TimerSpel->SetInterval(350); }},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A new window each time, so no flag set by one case reaches the next.
    ControlHarness game;
    game.start();
    cases[i].set_up(*game);
    EXPECT_EQ(ScreenStateName(CurrentScreen(*game)), cases[i].expected) << "case " << i;
  }
}

TEST(StateDump, BoardAndBlocksNameEachPictureByItsPixels) {
  ControlHarness game;
  game.start();
  ControlWindow& f = *game;
  // Left to right these must print as 09abSCBHUs in the board block, where pictures 10 and 11
  // become a and b. The kinds block shows a letter just for the five special kinds and a dash for
  // the other filled cells.
  const std::vector<std::pair<const TImage*, SpecialKind>> row0 = {
      {f.b[0], skNone}, {f.b[9], skNone}, {f.b[10], skNone}, {f.b[11], skNone}, {f.ImgS, skS},
      {f.ImgC, skC},    {f.ImgB, skB},    {f.IMGHV, skHV},   {f.IMGUN, skUN},   {f.Imgsmallblock, skNone},
  };
  // Board is counted from 1, so column 0 of the top row is Board[1].
  for (std::size_t c = 0; c < row0.size(); ++c)
    FillCell(f.Board[static_cast<int>(c) + 1], row0[c].first->Picture(), row0[c].second);
  for (int n = 1; n <= 8; ++n) FillCell(f.Board[cell_index(1, n - 1)], f.b[n]->Picture(), skNone);
  // Neither the red bitmap nor kind 9 is known, so index 11 of the top row must be ? in both
  // blocks.
  FillCell(f.Board[12], TBitmap(20, 20, clRed), static_cast<SpecialKind>(9));  // no picture of the window
  // Row 27, column 21 is the last cell, which shows that the dump reaches the bottom right corner.
  FillCell(f.Board[cell_index(27, 21)], f.b[4]->Picture(), skNone);
  f.Board[13].image->SetPicture(f.b[1]->Picture());  // a picture, but hidden
  // Block 2 gets a picture and is shown, while block 1 stays as start-up left it, so the two lines
  // can be told apart.
  f.f[2]->SetPicture(f.b[5]->Picture());
  f.f[2]->Show();

  const std::vector<std::string> lines = dump_lines(f);
  const std::vector<std::string> board = block_after(lines, "board");
  const std::vector<std::string> kinds = block_after(lines, "kinds");
  ASSERT_EQ(board.size(), 28u);
  ASSERT_EQ(kinds.size(), 28u);
  EXPECT_EQ(board[0], "09abSCBHUs.?..........");
  EXPECT_EQ(kinds[0], "----SCBHU-.?..........");
  EXPECT_EQ(board[1], "12345678..............") << "every piece picture is told from the others";
  EXPECT_EQ(board[27], ".....................4");
  EXPECT_EQ(board[13], std::string(22, '.'));
  EXPECT_EQ(line_starting(lines, "block 1 "), "block 1 shape 0 kind 0 cell 0 left 44 top 308 shown 0 picture ?");
  EXPECT_EQ(line_starting(lines, "block 2 "), "block 2 shape 0 kind 0 cell 0 left 52 top 316 shown 1 picture 5");
}

TEST(StateDump, TextIsQuotedWithItsBytesEscapedAndNamesAreShownAsFileBytes) {
  ControlHarness game;
  game.start();
  ControlWindow& f = *game;
  f.HighList->SetItem(0, "Zo\xC3\xAB \"Q\" \\");  // UTF-8 in the list: e with diaeresis
  // The numbers are counted from 1, level then points, so rank 1 has positions 1 and 2. The list's
  // items are counted from 0.
  f.HighScoreNumbers[1] = 4;
  f.HighScoreNumbers[2] = 1234;
  f.LabelOnOff->SetCaption("on / OFF");
  f.Point->SetCaption("12 3");
  f.VisaPoint->SetCaption("7");
  f.VisaPoint->SetTop(300);
  f.VisaPoint->SetLeft(100);
  f.Label[21]->SetFontColor(clGray);
  f.Label[15]->SetFontColor(clWhite);

  const std::vector<std::string> lines =
      dump_lines(f, {{10, Cue::Stop}, {2, Cue::Play}, {0, Cue::Restart}}, {"line \"one\"\nline two"});
  // The two UTF-8 bytes C3 AB come out as the single byte EB, the letter's value in the file's
  // one-byte encoding. The quotes and the backslash get a backslash in front.
  EXPECT_EQ(line_starting(lines, "rank 1 "), "rank 1 4 1234 \"Zo\\xEB \\\"Q\\\" \\\\\"");
  EXPECT_EQ(line_starting(lines, "rank 9 "), "rank 9 1 0 \"  ..........\"") << "the default table";
  EXPECT_EQ(line_starting(lines, "music "), "music \"on / OFF\"");
  // Read this as the escape \x20 for the space, followed by the digit 3 of the caption.
  EXPECT_EQ(line_starting(lines, "score "), "score 12\\x203") << "a caption stays one word";
  EXPECT_EQ(line_starting(lines, "popup "), "popup \"7\" top 300 left 100 size 20");
  EXPECT_EQ(line_starting(lines, "highlight "), "highlight 3");
  EXPECT_EQ(line_starting(lines, "cues"), "cues S10 P2 R0");
  EXPECT_EQ(line_starting(lines, "messages "), "messages 1");
  // The line break becomes \x0A, so a message stays on one line of the dump. The space in the
  // prefix keeps the "messages" count line from matching.
  EXPECT_EQ(line_starting(lines, "message "), "message \"line \\\"one\\\"\\x0Aline two\"");
}

TEST(StateDump, TheLayoutStartsWithTimeDrawsAndStateAndListsTheTimersInTheirOrder) {
  ControlHarness game;
  game.start();
  const std::vector<std::string> lines = dump_lines(*game);
  // Guards the slice of ten lines below, which would run past the end of a shorter dump.
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10),
            (std::vector<std::string>{"dump at 1234", "draws 56", "state Intro",
                                      "flags intro 1 high 0 ok 1 pause 0 cloud 0", "focus window",
                                      "timer TimerSpel 0 1000", "timer TimerScore 0 100", "timer TimerHigh 1 200",
                                      "timer TimerCool 1 100", "timer TimerStartMusic 0 50000"}));
  EXPECT_EQ(lines.back(), "messages 0");
  // The sum is 98, and a line added to the dump has to be added here too. The 9 is the ranks, and
  // each 1 + 28 is a heading with its board rows.
  EXPECT_EQ(lines.size(), 10u + 6 + 5 + 2 + 1 + 9 + 5 + 1 + 28 + 1 + 28 + 1 + 1);
}

}  // namespace
}  // namespace frost::testing
