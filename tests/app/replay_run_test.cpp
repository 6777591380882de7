// replay_run_test.cpp: whole replays of the real main window, with no display and no sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/data_folder.h"
#include "platform/system/system_places.h"
#include "replay/replay_runner.h"
#include "replay/table_folder.h"
#include "tests/support/main_window.h"

namespace frost {
namespace {

std::string replay(const std::string& text) {
  std::ostringstream out;
  run_replay(parse_replay(text, "test.replay"), testing::make_main_window, out);
  return out.str();
}

std::vector<std::string> lines_starting(const std::string& output, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

// Runs the test in a folder of its own with no dat/ in it, and comes back afterwards.
class WithoutDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::current_path();
    folder_ = std::filesystem::temp_directory_path() /
              ("frostvale-replay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path home_, folder_;
};

TEST(ReplayRun, TwoRunsOfOneFilePrintTheSameOutput) {
  const std::string script =
      "seed 99\n"
      "display 1024 768\n"
      "at 0 key F1\n"
      "at 1200 key Left\n"
      "at 2500 text Eve\n"
      "at 3000 dump\n"
      "at 3000 key F2\n"
      "at 4200 dump\n"
      "at 6000 end\n";
  const std::string first = replay(script);
  EXPECT_EQ(first, replay(script));
  EXPECT_EQ(lines_starting(first, "dump at "), (std::vector<std::string>{"dump at 3000", "dump at 4200", "dump at 6000"}));
}

TEST(ReplayRun, StartsInTheIntroAtTimeZeroWithTheIntroMusicCued) {
  const std::string out = replay("seed 5\nat 0 dump\n");
  EXPECT_EQ(lines_starting(out, "dump at "), (std::vector<std::string>{"dump at 0", "dump at 0"}));
  EXPECT_EQ(lines_starting(out, "state "), (std::vector<std::string>{"state Intro", "state Intro"}));
  // FormResize's cue reaches the first dump only; the final one has nothing new.
  EXPECT_EQ(lines_starting(out, "cues"), (std::vector<std::string>{"cues P11", "cues"}));
  EXPECT_EQ(lines_starting(out, "timer TimerCool "), (std::vector<std::string>{"timer TimerCool 1 100", "timer TimerCool 1 100"}));
}

TEST(ReplayRun, EscInTheIntroClosesTheWindowAndEndsTheReplayThere) {
  const std::string out = replay("seed 1\nat 1500 key Escape\nat 1500 dump\nat 9000 dump\n");
  EXPECT_EQ(out.rfind("closed at 1500\ndump at 1500\n", 0), 0u) << out.substr(0, 200);
  EXPECT_EQ(lines_starting(out, "dump at ").size(), 1u) << "nothing after the close runs";
  const std::vector<std::string> cues = lines_starting(out, "cues");
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_TRUE(cues[0].ends_with(" S9 P11")) << "Esc stops the game music and plays the intro's: " << cues[0];
}

// Both cases stay before the attract mode's first tick at 100 ms, whose sound would fail too.
TEST_F(WithoutDataFolder, TheSoundLibraryMessageIsClosedByReturnAndTheWindowCloses) {
  const std::string out = replay("seed 1\nat 20 dump\nat 30 key Left\nat 50 key Return\nat 5000 dump\n");
  // The box opens while the window activates at 0; a dump meanwhile still prints.
  EXPECT_EQ(lines_starting(out, "dump at ")[0], "dump at 20");
  EXPECT_NE(out.find("closed at 50\ndump at 50\n"), std::string::npos) << out;
  EXPECT_EQ(lines_starting(out, "message "), (std::vector<std::string>{"message \"SFX-error. Reinstall!\"",
                                                                       "message \"SFX-error. Reinstall!\""}));
}

TEST_F(WithoutDataFolder, AFileThatEndsWhileTheMessageIsOpenStillPrintsTheFinalDump) {
  const std::string out = replay("seed 1\nat 30 key Left\n");
  EXPECT_EQ(out.find("closed at"), std::string::npos);
  EXPECT_EQ(lines_starting(out, "dump at "), (std::vector<std::string>{"dump at 30"}));
  EXPECT_EQ(lines_starting(out, "messages "), (std::vector<std::string>{"messages 1"}));
}

// The OK button of the box, as the window lays it out in this replay.
TRect message_ok_button() {
  TRect ok{};
  const ReplayScript script = parse_replay("seed 1\nat 20 dump\n", "ok.replay");
  ReplayWindow* seen = nullptr;
  ReplayWindow window(script, testing::make_main_window, [&] {
    if (!seen->form().ModalBoxes().empty()) ok = seen->form().ModalBoxes().back()->ok_rect;
  });
  seen = &window;
  window.run();
  return ok;
}

TEST_F(WithoutDataFolder, AMouseButtonReleasedOnOkClosesTheMessageAsReturnDoes) {
  const TRect ok = message_ok_button();
  ASSERT_GT(ok.width, 0) << "the sound library's message is open at 20";
  const int x = ok.left + ok.width / 2, y = ok.top + ok.height / 2;
  const auto at = [](int t, const std::string& what, int px, int py) {
    return "at " + std::to_string(t) + " mouse " + what + " " + std::to_string(px) + " " + std::to_string(py) + "\n";
  };
  // A press on OK, a release beside it and moves over it leave the box open; the release on it
  // closes it, and the window with it.
  const std::string out = replay("seed 1\n" + at(30, "down", x, y) + at(31, "move", x, y) +
                                 at(32, "up", ok.left - 1, y) + at(33, "up", x, ok.bottom()) + at(40, "down", x, y) +
                                 at(50, "up", x, y) + "at 5000 dump\n");
  EXPECT_NE(out.find("closed at 50\ndump at 50\n"), std::string::npos) << out.substr(0, 300);
}

// The game to the top of game_to_the_top.replay: Down held, a name typed, Return on OK.
std::string game_to_the_top(const std::string& header) {
  std::string script = "seed 4\ndisplay 1024 768\n" + header + "at 100 key F1\n";
  for (int t = 500; t <= 17000; t += 100) script += "at " + std::to_string(t) + " key Down\n";
  return script + "at 17500 text Eve\nat 17600 key Return\nat 17600 dump\nat 18000 key Return\n";
}

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A working folder of the test's own with the game's data and a table of the player's.
class InAPlayersFolder : public ::testing::Test {
 protected:
  static constexpr const char* kPlayersTable = "player's own\r\n";
  void SetUp() override {
    home_ = std::filesystem::current_path();
    folder_ = std::filesystem::temp_directory_path() /
              ("frostvale-players-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    reach_data_from(home_ / "dat", folder_);
    std::ofstream(folder_ / "highscr.qwe", std::ios::binary) << kPlayersTable;
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }
  std::string players_table() const { return file_bytes(folder_ / "highscr.qwe"); }

  std::filesystem::path home_, folder_;
};

TEST_F(InAPlayersFolder, AReplayWithATablePlaysOnItAndLeavesThePlayersTableAlone) {
  // Rank 1 held by Tom with more points than the game makes; the other ranks empty.
  std::string table = "table 3\ntable 99999\n";
  for (int n = 3; n <= 18; ++n) table += n % 2 ? "table 1\n" : "table 0\n";
  table += "table L3     99999 P T\xC3\xB6m\n";
  const std::string out = replay(game_to_the_top(table));
  const std::vector<std::string> ranks = lines_starting(out, "rank 1 ");
  ASSERT_FALSE(ranks.empty());
  EXPECT_EQ(ranks[0], "rank 1 3 99999 \"L3     99999 P T\\xF6m\"") << "the script's table, in Windows-1252";
  EXPECT_NE(lines_starting(out, "rank 2 ")[0].find("Eve"), std::string::npos) << out;
  EXPECT_EQ(players_table(), kPlayersTable);
  EXPECT_EQ(std::filesystem::current_path(), folder_) << "the scratch folder is left";

  // "table absent": the game finds no file, as on a first start, and saves into the scratch one.
  const std::string absent = replay(game_to_the_top("table absent\n"));
  EXPECT_NE(lines_starting(absent, "rank 1 ")[0].find("Eve"), std::string::npos) << absent;
  EXPECT_EQ(players_table(), kPlayersTable);
}

TEST_F(InAPlayersFolder, AReplayWithoutATablePlaysOnTheWorkingFoldersOwn) {
  replay(game_to_the_top(""));
  EXPECT_NE(players_table().find("Eve"), std::string::npos) << "the result is saved where the replay ran";
}

// The data as the game opens it, through a link or the data folder.
bool reads_data() { return std::filesystem::is_regular_file(path_from_utf8(data_file("dat/skyvane2.sdl"))); }

TEST(TableFolder, HoldsTheTableAndTheDataLinkAndIsGoneAfterwardsEvenAfterAThrow) {
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::path made;
  try {
    const TableFolder folder(StartingTable{true, {"1", "", "Ren\xC3\xA9 \xE2\x82\xAC"}});
    made = folder.path();
    EXPECT_EQ(std::filesystem::current_path(), made);
    EXPECT_EQ(file_bytes("highscr.qwe"), "1\r\n\r\nRen\xE9 \x80\r\n") << "Windows-1252, CR LF";
    EXPECT_TRUE(reads_data());
#ifndef _WIN32
    EXPECT_EQ(std::filesystem::read_symlink("dat"), home / "dat") << "a link, where links need no privileges";
#endif
    std::ofstream("highscr.qwe", std::ios::binary) << "saved by the game";
    throw std::runtime_error("a handler failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(std::filesystem::current_path(), home);
  EXPECT_FALSE(std::filesystem::exists(made));
  EXPECT_TRUE(std::filesystem::exists(home / "dat")) << "removing the link leaves the data";

  {
    const TableFolder absent{StartingTable{}};
    EXPECT_FALSE(std::filesystem::exists("highscr.qwe"));
    EXPECT_TRUE(reads_data());
  }
}

TEST(ReplayRun, ABadFileExitsWithStatusTwoBeforeAnythingRuns) {
  const std::string path = (std::filesystem::temp_directory_path() / "frostvale-bad-run.replay").string();
  {
    std::ofstream file(path);
    file << "seed 1\nat 0 dump\nat 10 key F99\n";
  }
  std::ostringstream out, err;
  EXPECT_EQ(run_replay_file(path, testing::make_main_window, out, err), 2);
  std::filesystem::remove(path);
  EXPECT_EQ(out.str(), "") << "not even the dump at 0 runs";
  EXPECT_EQ(err.str(), "frostvale: " + path + ":3: unknown key \"F99\"\n");
}

}  // namespace
}  // namespace frost
