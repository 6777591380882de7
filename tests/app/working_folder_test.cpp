// working_folder_test.cpp: the per-user folder of an installed game, and the build folder
// that stays as it is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/working_folder.h"

namespace frost {
namespace {
namespace fs = std::filesystem;

// The map is taken by value and copied into the lambda, so the returned lookup stays usable after
// the caller's temporary is gone. A name not in the map gives nullopt while one mapped to "" gives
// an empty string, which keeps unset and empty variables apart.
EnvironmentLookup environment_of(std::map<std::string, std::string> values) {
  return [values](const std::string& name) -> std::optional<std::string> {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

// Gives each test its own folder, named after the process id and the test, so test processes
// running side by side do not collide.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("frost-desktop-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that was cut off may have left a folder of this name
    // behind.
    fs::remove_all(root);
    fs::create_directories(root);
    start_folder = fs::current_path();
  }
  void TearDown() override {
    // Tests that enter the per-user folder end with the working folder inside root, so the process
    // steps out before root is deleted; otherwise the next SetUp would ask for a current folder
    // that no longer exists.
    fs::current_path(start_folder);
    fs::remove_all(root);
  }
  fs::path root;
  fs::path start_folder;
};

TEST(PerUserFolder, FollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
  struct Case {
    std::map<std::string, std::string> environment;
    fs::path expected;
  };
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/data/ann"}, {"HOME", "/home/ann"}}, "/data/ann/frostvale"},
      {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/frostvale"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/frostvale"},
      // A relative XDG folder is no valid one: it would follow the terminal's folder.
      {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/frostvale"},
  };
  for (const Case& c : cases) EXPECT_EQ(per_user_folder(environment_of(c.environment)), c.expected);
  // With no HOME at all the password file still names one.
  EXPECT_FALSE(per_user_folder(environment_of({})).empty());
}

TEST_F(TempFolder, TheBuildLayoutStaysInItsFolderAndTheInstalledOneFindsItsData) {
  // No program file is created here or below: the answer depends on the path given and the folders
  // around it.
  fs::create_directories(root / "build" / "dat");
  EXPECT_FALSE(installed_data_folder(root / "build" / "frostvale").has_value());

  fs::create_directories(root / "prefix" / "bin");
  EXPECT_FALSE(installed_data_folder(root / "prefix" / "bin" / "frostvale").has_value())
      << "without installed data there is nothing to move to";
  fs::create_directories(root / "prefix" / "share" / "frostvale" / "dat");
  const auto data = installed_data_folder(root / "prefix" / "bin" / "frostvale");
  ASSERT_TRUE(data.has_value());
  // Path equality compares element by element, so a result still spelled
  // prefix/bin/../share/frostvale would not match. The result is the folder that holds dat, not
  // dat itself.
  EXPECT_EQ(*data, (root / "prefix" / "share" / "frostvale").lexically_normal());
}

TEST_F(TempFolder, FirstStartCreatesTheFolderWithADataLinkAndMovesIntoIt) {
  const fs::path data = root / "share" / "frostvale";
  fs::create_directories(data / "dat");
  std::ofstream(data / "dat" / "skyvane2.sdl") << "library";
  const fs::path user = root / "xdg" / "frostvale";

  enter_per_user_folder(user, data);
  // Compares the folders themselves rather than their spelling, so a temporary folder reached
  // through a link still matches.
  EXPECT_TRUE(fs::equivalent(fs::current_path(), user));
  EXPECT_TRUE(fs::is_symlink(user / "dat"));
  EXPECT_TRUE(fs::exists("dat/skyvane2.sdl")) << "the bare data names resolve from the working folder";

  // A second start changes nothing, and the table the first one wrote stays.
  std::ofstream("highscr.qwe") << "table";
  enter_per_user_folder(user, data);
  EXPECT_TRUE(fs::exists(user / "highscr.qwe"));
  EXPECT_EQ(fs::read_symlink(user / "dat"), data / "dat");
}

TEST_F(TempFolder, AGameInstalledElsewhereRenewsTheLinkButAUsersOwnDataIsKept) {
  const fs::path old_data = root / "old" / "frostvale", new_data = root / "new" / "frostvale";
  fs::create_directories(old_data / "dat");
  fs::create_directories(new_data / "dat");
  const fs::path user = root / "xdg" / "frostvale";
  enter_per_user_folder(user, old_data);
  fs::remove_all(old_data);  // uninstalled: the link now dangles
  // fs::exists follows links and reports false for a dangling one, yet the name dat is still
  // taken, so the old link has to go before a new one can be made.
  enter_per_user_folder(user, new_data);
  EXPECT_EQ(fs::read_symlink(user / "dat"), new_data / "dat");

  const fs::path own = root / "own" / "frostvale";
  fs::create_directories(own / "dat");
  std::ofstream(own / "dat" / "mine.bmp") << "x";
  enter_per_user_folder(own, new_data);
  EXPECT_FALSE(fs::is_symlink(own / "dat"));
  EXPECT_TRUE(fs::exists(own / "dat" / "mine.bmp"));
}

TEST_F(TempFolder, AFolderThatCannotBeMadeIsAnErrorWithItsReason) {
  // A regular file in the parent's place makes creating the folder fail even for a user whom
  // permissions would not stop.
  std::ofstream(root / "file") << "not a folder";
  EXPECT_THROW(enter_per_user_folder(root / "file" / "frostvale", root), fs::filesystem_error);
}

}  // namespace
}  // namespace frost
