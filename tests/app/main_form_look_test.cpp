// main_form_look_test.cpp: what the main window shows, read from an in-process screenshot.
#include <gtest/gtest.h>

#include "platform/sdl/font_library.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/screenshot.h"
#include "tests/support/game_harness.h"

namespace frost::testing {
namespace {

// A started window with a painter to draw it in memory. At 1280 x 1024 the intro picture fits
// exactly across and leaves 128 rows free above and below.
struct LookHarness : GameHarness {
  LookHarness() : GameHarness(1280, 1024) { start(); }
  // Paints the form as it is at the call, so a picture taken earlier does not follow later changes
  // and can serve as the "before" of a comparison.
  TBitmap shot() { return take_screenshot(*form, painter); }
  // Must stay above painter: members are built in the order they are declared, and painter is
  // built from fonts.
  FontLibrary fonts;
  Painter painter{fonts};
};

TEST(MainFormLook, StartWindowShowsTheIntroPictureCentredOnBlack) {
  LookHarness game;
  const TBitmap shot = game.shot();
  ASSERT_EQ(shot.Width(), 1280);
  ASSERT_EQ(shot.Height(), 1024);
  const TBitmap& intro = game->Img[0]->Picture();
  // The 1280 x 768 intro panel sits 128 pixels down: black above and below it.
  for (const TPoint p : {TPoint{10, 10}, TPoint{640, 127}, TPoint{1270, 900}, TPoint{0, 1023}})
    EXPECT_EQ(shot.Pixel(p.x, p.y), clBlack) << p.x << "," << p.y;
  // Picture row 0 is screen row 128, so the picture's last pixel, 1279,767, is looked for at row
  // 895.
  for (const TPoint p : {TPoint{0, 0}, TPoint{640, 384}, TPoint{1279, 767}, TPoint{1000, 100}, TPoint{100, 700}})
    EXPECT_EQ(shot.Pixel(p.x, p.y + 128), intro.Pixel(p.x, p.y)) << p.x << "," << p.y;
}

TEST(MainFormLook, ATileInAPlayfieldCellShowsTheBackgroundBandWhereverItIsWhite) {
  LookHarness game;
  game->PanelIntro->Hide();
  // Row 5, column 3, both counted from 0, so the cell's corner is 60,100 in the playfield. The
  // background picture starts at the playfield's corner, hence the 3 * 20 + x and 5 * 20 + y
  // below.
  const int n = cell_index(5, 3);
  // Without this the tile's white pixels would be painted as white and hide the band.
  game->Board[n].image->SetTransparent(true);
  FillCell(game->Board[n], game->b[0]->Picture(), skNone);
  const TBitmap shot = game.shot();

  const TRect cell = game->Board[n].image->ScreenRect();
  const TBitmap& tile = game->b[0]->Picture();
  const TBitmap& band = game->imggameback->Picture();
  int white = 0, drawn = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const TColor seen = shot.Pixel(cell.left + x, cell.top + y);
      if (tile.Pixel(x, y) == clWhite) {
        ++white;
        ASSERT_EQ(seen, band.Pixel(3 * 20 + x, 5 * 20 + y)) << "white pixel " << x << "," << y;
      } else {
        ++drawn;
        ASSERT_EQ(seen, tile.Pixel(x, y)) << "motif pixel " << x << "," << y;
      }
    }
  EXPECT_GT(white, 4) << "the snowball must let the band through all around it, not only in the corners";
  // Guards the loop against passing on a nearly blank tile, where hardly any motif pixel would
  // have been compared.
  EXPECT_GT(drawn, 50);
}

TEST(MainFormLook, HighPanelCoversTheIntroAndAMessageBoxCoversEverything) {
  LookHarness game;
  game->HighPanel->Show();
  TBitmap shot = game.shot();
  const TRect high = game->HighPanel->ScreenRect();
  const TBitmap& picture = game->Imagehighscore->Picture();
  // A corner of the frame, away from the list and the button.
  EXPECT_EQ(shot.Pixel(high.left + 3, high.top + 3), picture.Pixel(3, 3));
  EXPECT_EQ(shot.Pixel(high.left + 430, high.top + 550), picture.Pixel(430, 550));

  ModalBox box;
  box.text = "SFX-error. Reinstall!";
  box.rect = {high.left + 80, high.top + 220, 280, 120};
  box.ok_rect = {box.rect.left + 100, box.rect.top + 80, 80, 26};
  // The form is given a pointer to a local box, so the list is cleared as soon as the picture is
  // taken, before the box goes out of scope.
  game->ModalBoxes().push_back(&box);
  const TBitmap with_box = game.shot();
  game->ModalBoxes().clear();
  int changed_inside = 0;
  for (int y = box.rect.top; y < box.rect.bottom(); ++y)
    for (int x = box.rect.left; x < box.rect.right(); ++x) changed_inside += with_box.Pixel(x, y) != shot.Pixel(x, y);
  // Not all 280 * 120 = 33600 pixels need differ, as the box may happen to match what is beneath
  // it; more than half, 16800, shows that it lies on top. The pixel 5 outside its corner must stay
  // the same.
  EXPECT_GT(changed_inside, box.rect.width * box.rect.height / 2) << "the box must be drawn above the panels";
  EXPECT_EQ(with_box.Pixel(box.rect.left - 5, box.rect.top - 5), shot.Pixel(box.rect.left - 5, box.rect.top - 5));
}

}  // namespace
}  // namespace frost::testing
