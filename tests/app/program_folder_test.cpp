// program_folder_test.cpp: a game unpacked anywhere plays in its own folder, and where that
// folder takes no files (Program Files) in the user's own, reading its data where it lies.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/working_folder.h"
#include "tests/support/scratch_folder.h"

namespace frost {
namespace {
namespace fs = std::filesystem;

TEST(PlaceBesideProgram, TheProgramsFolderWhenItTakesFilesElseTheUsersOwnWithTheDataLeftWhereItIs) {
  const fs::path root = testing::make_scratch_folder("frost-place-");
  const fs::path program = root / "Frostvale";
  const fs::path own = root / "Local" / "Frostvale";
  // Counts the calls, to show that the user's folder is looked up when it is needed and not in
  // advance.
  int own_asked = 0;
  const auto own_folder = [&] {
    ++own_asked;
    return own;
  };

  // Has to come before dat is created: even a folder that takes files is refused while it holds no
  // data.
  EXPECT_FALSE(place_beside_program(program, true, own_folder)) << "no dat\\ beside the program: stay put";
  fs::create_directories(program / "dat");

  const auto beside = place_beside_program(program, true, own_folder);
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->folder, program);
  EXPECT_FALSE(beside->data_folder) << "dat\\ is right there";
  EXPECT_EQ(own_asked, 0) << "a game that plays in its own folder needs no LOCALAPPDATA";

  // The same folder, now reported as taking no files: play moves to the user's folder, and
  // data_folder points back to where dat lies. Creating the chosen folder is left to the caller.
  const auto locked = place_beside_program(program, false, own_folder);
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->folder, own);
  EXPECT_EQ(locked->data_folder, program);
  EXPECT_FALSE(fs::exists(own)) << "choosing makes nothing";
  fs::remove_all(root);
}

TEST(FolderAcceptsFiles, IsTriedWithAFileThatLeavesNoTrace) {
  const fs::path root = testing::make_scratch_folder("frost-accepts-");
  EXPECT_TRUE(folder_accepts_files(root));
  // The trial file must be gone again, or the folder would no longer be empty. A folder that does
  // not exist answers false and does not throw.
  EXPECT_TRUE(fs::is_empty(root));
  EXPECT_FALSE(folder_accepts_files(root / "missing"));
  fs::remove_all(root);
}

#if defined(_WIN32)
TEST(PerUserFolder, IsFrostvaleInLocalAppDataWhateverTheUserIsCalled) {
  // Stands in for the process environment. The returned lookup keeps its own copy of the map, as
  // the argument is gone by the time it is called.
  const auto environment = [](std::map<std::string, std::string> values) -> EnvironmentLookup {
    return [values](const std::string& name) -> std::optional<std::string> {
      const auto it = values.find(name);
      if (it == values.end()) return std::nullopt;
      return it->second;
    };
  };
  // The value is read as UTF-8: bytes C3 AB must become U+00EB, and E9 9B AA below U+96EA. Read in
  // a one-byte code page they would name another folder.
  EXPECT_EQ(per_user_folder(environment({{"LOCALAPPDATA", "C:\\Users\\Zo\xC3\xAB\\AppData\\Local"}})),
            fs::path(L"C:\\Users\\Zo\u00EB\\AppData\\Local\\Frostvale"));
  EXPECT_EQ(per_user_folder(environment({{"LOCALAPPDATA", "C:\\Users\\\xE9\x9B\xAA\\AppData\\Local"}})),
            fs::path(L"C:\\Users\\\u96EA\\AppData\\Local\\Frostvale"));
  // An unset variable and a relative path both throw, so the game's files never end up in a folder
  // that depends on where it was started.
  EXPECT_THROW(per_user_folder(environment({})), std::runtime_error);
  EXPECT_THROW(per_user_folder(environment({{"LOCALAPPDATA", "AppData"}})), std::runtime_error) << "relative";
}
#endif

}  // namespace
}  // namespace frost
