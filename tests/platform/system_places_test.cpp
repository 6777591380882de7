// system_places_test.cpp: names with "é" and "雪" in them reach the system whole, as UTF-8
// on Linux and as UTF-16 on Windows: folders, the stored files, C files, the environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/system/data_folder.h"
#include "platform/system/stored_file.h"
#include "platform/system/system_places.h"
#include "tests/support/scratch_folder.h"

namespace frost {
namespace {
namespace fs = std::filesystem;

// Sends non-ASCII names through the path, file and environment helpers and checks that the same
// UTF-8 bytes come back. Each name becomes a folder in a scratch directory, where a file is
// stored, read back and opened again through the C library. The last test checks that the running
// program can find its own file.
const char* const kNames[] = {"Zo\xC3\xAB", "\xE9\x9B\xAA", "Ren\xC3\xA9 \xE9\x9B\xAA \xE2\x82\xAC"};

TEST(SystemPlaces, AUtf8NameMakesTheSameFolderAndFileEveryWayIn) {
  const fs::path root = testing::make_scratch_folder("frost-names-");
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    const fs::path folder = root / path_from_utf8(name);
    EXPECT_EQ(utf8_from_path(path_from_utf8(name)), name);
    ASSERT_TRUE(fs::create_directory(folder));
    int listed = 0;
    // Folders of earlier names are still in the root, so only entries equal to this name are
    // counted.
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
      listed += utf8_from_path(entry.path().filename()) == name;
    EXPECT_EQ(listed, 1) << "the folder on disk carries the name itself";

    const std::string table = utf8_from_path(folder) + "/highscr.qwe";
    replace_file(table, utf8_from_path(folder) + "/highscr.$$$", "1\r\n2\r\n");
    EXPECT_EQ(read_stored_file(table, 27), "1\r\n2\r\n");
    EXPECT_TRUE(fs::is_regular_file(folder / "highscr.qwe"));
    // The second path given to replace_file must not remain once the table is in place.
    EXPECT_FALSE(fs::exists(folder / "highscr.$$$"));

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(open_c_file(table, "rb"), &std::fclose);
    ASSERT_TRUE(file);
    char first = 0;
    EXPECT_EQ(std::fread(&first, 1, 1, file.get()), 1u);
    EXPECT_EQ(first, '1');
  }
  fs::remove_all(root);
}

TEST(SystemPlaces, AnEnvironmentVariableComesBackAsUtf8) {
#if defined(_WIN32)
  // The same text as the expected UTF-8 below, handed over here as wide characters.
  ASSERT_EQ(_wputenv_s(L"FROSTVALE_TEST_USER", L"Zo\u00EB \u96EA"), 0);
#else
  ASSERT_EQ(setenv("FROSTVALE_TEST_USER", "Zo\xC3\xAB \xE9\x9B\xAA", 1), 0);
#endif
  EXPECT_EQ(environment_variable("FROSTVALE_TEST_USER"), "Zo\xC3\xAB \xE9\x9B\xAA");
  EXPECT_FALSE(environment_variable("FROSTVALE_TEST_UNSET"));
}

TEST(SystemPlaces, TheRunningProgramIsThisTestsOwnFile) {
  const auto program = running_program();
  ASSERT_TRUE(program);
  EXPECT_TRUE(fs::is_regular_file(*program));
  // This ties the test to its executable's name: renaming the program so that it lacks this text
  // fails the check.
  EXPECT_NE(program->filename().string().find("system_tests"), std::string::npos);
}

}  // namespace
}  // namespace frost
