// replay_run_test.cpp: whole replays of the real main window, with no display and no sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay/replay_runner.h"
#include "support/main_window.h"

namespace frost {
namespace {

// Feeds replay scripts, given as text, to the real main window and checks what the run prints.
// replay() parses a script and collects the output in a string, and lines_starting() picks out the
// lines of one kind, so a test compares just the part of a dump it is about. The WithoutDataFolder
// tests run the same way from an empty working folder, where the start-up message box opens. The
// last test goes through run_replay_file with a file on disk, because it checks the exit status
// and the error text.
std::string replay(const std::string& text) {
  std::ostringstream out;
  run_replay(parse_replay(text, "test.replay"), testing::make_main_window, out);
  return out.str();
}

// Keeps the lines in printed order, so comparing the whole vector also checks how many there are.
// rfind(prefix, 0) can match at position 0 only, which makes it a prefix test.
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
  // The working folder belongs to the whole process, so the old one is saved before the change.
  // The test's name in the path keeps the tests of this fixture out of each other's folders.
  void SetUp() override {
    home_ = std::filesystem::current_path();
    folder_ = std::filesystem::temp_directory_path() /
              ("frostvale-replay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  // Leaves the folder before deleting it: some systems refuse to remove a folder that is in use as
  // the working folder.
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
  // Two dump commands give three dumps: the end at 6000 prints the final one.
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
  // The dump at 1500 is the one the close prints. The script's own dumps at 1500 and 9000 come
  // after the close and do not run.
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
  // One line comes from the dump at 20 and one from the final dump at 50, which still lists the
  // message after Return has closed its box.
  EXPECT_EQ(lines_starting(out, "message "), (std::vector<std::string>{"message \"SFX-error. Reinstall!\"",
                                                                       "message \"SFX-error. Reinstall!\""}));
}

TEST_F(WithoutDataFolder, AFileThatEndsWhileTheMessageIsOpenStillPrintsTheFinalDump) {
  const std::string out = replay("seed 1\nat 30 key Left\n");
  EXPECT_EQ(out.find("closed at"), std::string::npos);
  EXPECT_EQ(lines_starting(out, "dump at "), (std::vector<std::string>{"dump at 30"}));
  EXPECT_EQ(lines_starting(out, "messages "), (std::vector<std::string>{"messages 1"}));
}

TEST(ReplayRun, ABadFileExitsWithStatusTwoBeforeAnythingRuns) {
  const std::string path = (std::filesystem::temp_directory_path() / "frostvale-bad-run.replay").string();
  {
    // The inner block closes the stream, so the bytes are on disk before the replay reads them.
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
