// sound_wiring_test.cpp: the window's sound steps: the library read at activation, the intro
// music cued by every resize, the message when the library is missing, and the reason the
// program then ends with.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/support/game_harness.h"
#include "tests/support/library_bytes.h"
#include "tests/support/scratch_folder.h"

namespace frost::testing {
namespace {

using Cues = std::vector<GameHarness::SoundCue>;

TEST(SoundWiring, ActivationAttachesTheLibraryFileAndTheResizeCuesTheIntroMusic) {
  GameHarness game;
  EXPECT_EQ(game->DGCAudio1->SoundCount(), 3) << "the window starts with its three stored sounds";
  game.app.Dispatch(ResizeEvent{1000, 700});  // before activation: no cue yet
  EXPECT_TRUE(game.cues.empty());
  game.start();
  EXPECT_GE(game->DGCAudio1->SoundCount(), 13);
  EXPECT_EQ(game.cues, (Cues{{11, Cue::Play}}));
  EXPECT_TRUE(game->DGCAudio1->Sound(11).playing());
  EXPECT_TRUE(game.app.shown_messages().empty());
  EXPECT_FALSE(game->Closed());

  game.app.Dispatch(ResizeEvent{1280, 1024});
  EXPECT_EQ(game.cues, (Cues{{11, Cue::Play}, {11, Cue::Play}}));
}

TEST(SoundWiring, AMissingLibraryFileSaysReinstallAndClosesTheWindow) {
  const auto here = std::filesystem::current_path();
  const auto empty = std::filesystem::temp_directory_path() / "frostvale-no-sounds";
  std::filesystem::create_directories(empty);
  std::filesystem::current_path(empty);
  GameHarness game;
  game.start();
  std::filesystem::current_path(here);

  // Only the one message: the closed window is not resized, so the intro music (which the
  // three stored sounds lack) is never cued.
  EXPECT_EQ(game.app.shown_messages(), (std::vector<std::string>{"SFX-error. Reinstall!"}));
  EXPECT_TRUE(game->Closed());
  EXPECT_TRUE(game.cues.empty());
  // The remaining steps still ran: the stored sounds were attached again and the window
  // went black before the program ends.
  EXPECT_EQ(game->DGCAudio1->SoundCount(), 3);
  EXPECT_EQ(game->Color(), clBlack);
  EXPECT_FALSE(game->TimerSpel->Enabled());
}

TEST(SoundWiring, ABadLibraryEndsTheProgramInFailureNamingTheFileAfterItsBoxes) {
  // 13 sounds of 200 bytes: 3180 bytes, the last sound's samples from byte 2980.
  const std::vector<unsigned char> whole = write_sound_library(counting_sounds(13, 100));
  ASSERT_EQ(whole.size(), 3180u);
  std::vector<unsigned char> unsigned_text = whole;
  std::memcpy(unsigned_text.data(), "RIFF", 4);
  const std::vector<std::string> reinstall = {"SFX-error. Reinstall!", "Files missing. Reinstall Skyvane"};
  struct Case {
    const char* what;
    std::optional<std::vector<unsigned char>> file;  // none: no file at all
    std::vector<std::string> boxes;
    std::optional<std::string> failure;
  };
  const Case cases[] = {
      {"missing", std::nullopt, reinstall, "dat/skyvane2.sdl: missing"},
      {"not a library", unsigned_text, reinstall,
       "dat/skyvane2.sdl: not a sound library: the signature is not \"SL10\""},
      {"cut short", std::vector<unsigned char>(whole.begin(), whole.begin() + 3000), reinstall,
       "dat/skyvane2.sdl: cut short at byte 3000 of 3180, inside the samples of sound 12, which announces "
       "200 bytes, 20 of them there"},
      // Read whole, but without the intro music: the resize's cue fails, then the attract mode's.
      {"too few sounds", write_sound_library(counting_sounds(5)),
       {"Sound slot 11 does not exist: the library holds 5 sounds (slots 0 to 4)", reinstall[1]},
       "dat/skyvane2.sdl: Sound slot 11 does not exist: the library holds 5 sounds (slots 0 to 4)"},
      {"whole", whole, {}, std::nullopt},
  };
  const auto here = std::filesystem::current_path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path folder = make_scratch_folder("frostvale-bad-library-");
    if (c.file) {
      std::filesystem::create_directory(folder / "dat");
      std::ofstream(folder / "dat" / "skyvane2.sdl", std::ios::binary)
          .write(reinterpret_cast<const char*>(c.file->data()), static_cast<std::streamsize>(c.file->size()));
    }
    std::filesystem::current_path(folder);
    GameHarness game;
    // Each box is read for a while and closed, the attract mode ticking meanwhile.
    if (!c.boxes.empty()) {
      game.events.pause(450);
      game.events.push(KeyDownEvent{VK_RETURN});
      game.events.push(KeyDownEvent{VK_RETURN});
    }
    game.start();
    std::filesystem::current_path(here);
    std::filesystem::remove_all(folder);

    EXPECT_EQ(game.app.shown_messages(), c.boxes);
    EXPECT_EQ(game.app.failure(), c.failure);
    EXPECT_EQ(game->Closed(), c.failure.has_value());
  }
}

TEST(AttractMode, WithoutTheIntroMusicItSaysFilesMissingOnceAndEndsTheProgram) {
  const auto here = std::filesystem::current_path();
  const auto empty = std::filesystem::temp_directory_path() / "frostvale-menus-no-sounds";
  std::filesystem::create_directories(empty);
  std::filesystem::current_path(empty);
  GameHarness game;
  // The player reads the first message for a while; the attract mode ticks meanwhile and
  // finds no slot 11 among the three sounds the window carries.
  game.events.pause(450);
  game.events.push(KeyDownEvent{VK_RETURN});  // closes "Files missing"
  game.events.push(KeyDownEvent{VK_RETURN});  // closes "SFX-error"
  game.start();
  std::filesystem::current_path(here);

  EXPECT_EQ(game.app.shown_messages(),
            (std::vector<std::string>{"SFX-error. Reinstall!", "Files missing. Reinstall Skyvane"}));
  EXPECT_FALSE(game->TimerCool->Enabled());
  EXPECT_TRUE(game->Closed());
  EXPECT_EQ(game.events.auto_answers(), 0);
}

}  // namespace
}  // namespace frost::testing
