// theme_chooser_test.cpp: the intro thumbnails and the theme pictures they preview.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/screens/screens_harness.h"

namespace frost::testing {
namespace {

// The theme pictures are put in dat/ of the folder the tests run in, one colour each.
struct ThemeHarness : ScreensHarness {
  // The pictures must be in place before start(). Each is a flat colour of its own, 0x101010 times
  // its number, so Intro2 is 0x202020 and a wrong preview can't compare equal.
  ThemeHarness() : ScreensHarness(1280, 1024) {
    for (int n : {2, 5, 6, 7, 8, 9})
      pictures.put("dat/Intro" + std::to_string(n) + ".bmp", TBitmap(1280, 768, 0x101010 * static_cast<TColor>(n)));
    start();
  }
  // Turns a point on the intro panel into the window coordinates mouse events carry; the panel's
  // place is read at each call.
  TPoint intro(int x, int y) {
    const TRect r = form->PanelIntro->ScreenRect();
    return {r.left + x, r.top + y};
  }
  void move(TPoint p) { app.Dispatch(MouseMoveEvent{p.x, p.y}); }
};

TEST(ThemeChooser, WhileImg0ShowsTheMouseChangesNothing) {
  ThemeHarness game;
  const TBitmap before = game->Img[0]->Picture();
  for (const TPoint p : {game.intro(100, 30), game.intro(120, 60), game.intro(600, 400)}) game.move(p);
  // A press and a release at one point make a full click, which must not start or choose anything
  // either.
  game.app.Dispatch(MouseButtonEvent{game.intro(100, 30).x, game.intro(100, 30).y, true});
  game.app.Dispatch(MouseButtonEvent{game.intro(100, 30).x, game.intro(100, 30).y, false});
  EXPECT_TRUE(game->Img[0]->Visible());
  EXPECT_EQ(game->Img[0]->Picture(), before);
  EXPECT_TRUE(game->PanelIntro->Visible());
  EXPECT_TRUE(game.app.shown_messages().empty());
}

TEST(ThemeChooser, BarePanelHidesImg0AndTheSharedThumbnailAreaIsImg10s) {
  ThemeHarness game;
  game->Img[0]->Hide();
  const TBitmap before = game->Img[0]->Picture();
  game.move(game.intro(100, 30));  // Img2 ... Img10 overlap here; Img10 does nothing
  EXPECT_FALSE(game->Img[0]->Visible());
  EXPECT_EQ(game->Img[0]->Picture(), before);
  game->Img[0]->Show();
  game->Img[0]->Hide();
  game.move(game.intro(600, 400));
  EXPECT_FALSE(game->Img[0]->Visible());
}

TEST(ThemeChooser, Img2PreviewsItsThemePictureInImg0) {
  ThemeHarness game;
  game->Img[0]->Hide();
  for (int n = 3; n <= 10; ++n) game->Img[n]->Hide();  // uncover Img2's own area
  game.move(game.intro(100, 30));
  EXPECT_TRUE(game->Img[0]->Visible());
  // Comparing with the loaded file shows that the picture was swapped, not just that Img0 came
  // back.
  EXPECT_EQ(game->Img[0]->Picture(), game.pictures.load_file("dat/Intro2.bmp"));
}

TEST(ThemeChooser, AMissingThemeFileIsReportedAndImg0KeepsItsPicture) {
  ThemeHarness game;
  const auto here = std::filesystem::current_path();
  const auto empty = std::filesystem::temp_directory_path() / "frostvale-no-themes";
  std::filesystem::create_directories(empty);
  // Only now, after the harness has put its pictures under the old folder: the relative dat/ path
  // leads nowhere from here.
  std::filesystem::current_path(empty);
  game->Img[0]->Hide();
  // Leaves Img2 on top, so the move reaches the one thumbnail whose file is looked for.
  for (int n = 3; n <= 10; ++n) game->Img[n]->Hide();
  const TBitmap before = game->Img[0]->Picture();
  game.move(game.intro(100, 30));
  // Goes back before the first ASSERT, which would leave the test early and strand later tests in
  // the empty folder.
  std::filesystem::current_path(here);
  ASSERT_EQ(game.app.shown_messages().size(), 1u);
  EXPECT_NE(game.app.shown_messages()[0].find("Intro2.bmp"), std::string::npos) << game.app.shown_messages()[0];
  EXPECT_FALSE(game->Img[0]->Visible());
  EXPECT_EQ(game->Img[0]->Picture(), before);
}

}  // namespace
}  // namespace frost::testing
