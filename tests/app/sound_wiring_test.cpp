// sound_wiring_test.cpp: the window's sound steps: the library read at activation, the intro
// music cued by every resize, and the message when the library is missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game_harness.h"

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
