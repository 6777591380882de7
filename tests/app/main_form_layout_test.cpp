// main_form_layout_test.cpp: the window after creation and after each resize.
#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace frost::testing {
namespace {

TEST(MainFormCreate, GridIsLaidOutHiddenWithTheFirTreePicture) {
  GameHarness game;
  struct Case { int n, left, top; };
  // Cells count from 1, row by row, 22 to a row and 20 pixels apart: cell 22 ends the first row at
  // 21 * 20 = 420, cell 23 opens the second at 0,20, and 616 = 22 * 28 is the bottom right corner.
  for (const Case c : {Case{1, 0, 0}, Case{22, 420, 0}, Case{23, 0, 20}, Case{616, 420, 540}}) {
    TImage* cell = game->Board[c.n].image;
    ASSERT_EQ(cell, game->Image[c.n]) << "cell " << c.n;
    EXPECT_EQ(cell->Left(), c.left) << "cell " << c.n;
    EXPECT_EQ(cell->Top(), c.top) << "cell " << c.n;
  }
  // Fatal assertions stop at the first bad cell, where a layout fault would otherwise report
  // hundreds of them.
  for (int n = 1; n <= kBoardCells; ++n) {
    const BoardCell& cell = game->Board[n];
    ASSERT_EQ(cell.image->Name(), "Image" + std::to_string(n));
    ASSERT_FALSE(cell.Occupied()) << "cell " << n;
    ASSERT_EQ(cell.kind, skNone);
    // An empty cell already carries a picture, so whether a cell is occupied cannot be told from
    // its picture.
    ASSERT_EQ(cell.image->Picture(), game->b[1]->Picture()) << "cell " << n;
    ASSERT_EQ(cell.image->Left(), column_of(n) * 20);
    ASSERT_EQ(cell.image->Top(), row_of(n) * 20);
    ASSERT_EQ(cell.image->Parent(), game->PanelSpel);
  }
}

TEST(MainFormCreate, PieceBlocksPopupAndStartingState) {
  GameHarness game;
  for (int k = 1; k <= kPieceBlocks; ++k) {
    // The same object, not an equal one: moving a block through FallingPiece moves the control
    // f[k].
    EXPECT_EQ(game->FallingPiece[k].image, game->f[k]);
    EXPECT_TRUE(game->f[k]->Transparent());
    EXPECT_FALSE(game->f[k]->Visible());
  }
  // The pop-up is 45 high, so at -40 just its lowest 5 pixels reach into the playfield.
  EXPECT_EQ(game->VisaPoint->Top(), -40);
  EXPECT_EQ(game->VisaPoint->Font().Size(), 20);
  EXPECT_EQ(game->Point->Caption(), "0");
  EXPECT_EQ(game->LevelText->Caption(), "1");
  EXPECT_EQ(game->LabelOnOff->Caption(), "ON / off");
  EXPECT_TRUE(game->PanelIntro->Visible());
  EXPECT_FALSE(game->HighPanel->Visible());
  EXPECT_FALSE(game->panelbilder->Visible());
  EXPECT_FALSE(game->imgcloudbonus->Visible());
  EXPECT_FALSE(game->Hightext->Enabled());
  EXPECT_FALSE(game->HighList->Enabled());
  EXPECT_TRUE(game->Buttonok->Enabled());
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TRUE(game->s[k]->Visible());
    // These five are visible from the start but draw nothing until they are given a picture.
    EXPECT_TRUE(game->s[k]->Picture().Empty());
  }
  EXPECT_EQ(game->imgcloudbonus->Width(), 300);
  EXPECT_EQ(game->imgcloudbonus->Height(), 217);
  EXPECT_EQ(game->Label[21]->Font().Color, clWhite);
  EXPECT_EQ(game->Label[13]->Font().Color, clGray);
  EXPECT_EQ(game->HighList->Items().size(), 9u);
  EXPECT_EQ(game->HighList->Items()[6], ".............");
}

TEST(MainFormActivate, StopsTheGameClockAndLeavesTheIntroTimersRunning) {
  GameHarness game;
  game.start();
  EXPECT_FALSE(game->TimerSpel->Enabled());
  EXPECT_EQ(game->TimerSpel->Interval(), 1000);
  EXPECT_TRUE(game->TimerCool->Enabled());
  EXPECT_TRUE(game->TimerHigh->Enabled());
  EXPECT_EQ(game->Color(), clBlack);
  EXPECT_EQ(game->WindowState(), TWindowState::wsMaximized);
  // The harness display is 1024 x 768 unless a test names another, and the maximized form takes
  // its whole size.
  EXPECT_EQ(game->Width(), 1024);
  EXPECT_EQ(game->Height(), 768);
}

// One display size and the positions expected on it. HighPanel and Imageback have no fields of
// their own, because they must share the places of PanelSpel and PanelIntro.
struct Placement {
  int width, height;
  int intro_left, intro_top, spel_left, spel_top, fakta_left, fakta_top, pause_left, pause_top;
};

class MainFormResize : public ::testing::TestWithParam<Placement> {};

TEST_P(MainFormResize, CentresThePanels) {
  const Placement p = GetParam();
  GameHarness game(p.width, p.height);
  game.start();
  EXPECT_EQ(game->PanelIntro->Left(), p.intro_left);
  EXPECT_EQ(game->PanelIntro->Top(), p.intro_top);
  EXPECT_EQ(game->Imageback->Left(), p.intro_left);
  EXPECT_EQ(game->Imageback->Top(), p.intro_top);
  EXPECT_EQ(game->PanelSpel->Left(), p.spel_left);
  EXPECT_EQ(game->PanelSpel->Top(), p.spel_top);
  EXPECT_EQ(game->HighPanel->Left(), p.spel_left);
  EXPECT_EQ(game->HighPanel->Top(), p.spel_top);
  EXPECT_EQ(game->PanelFakta->Left(), p.fakta_left);
  EXPECT_EQ(game->PanelFakta->Top(), p.fakta_top);
  EXPECT_EQ(game->Labelpause->Left(), p.pause_left);
  EXPECT_EQ(game->Labelpause->Top(), p.pause_top);
}

// Half the display less half the panel: 1024 / 2 - 1280 / 2 = -128 and 1024 / 2 - 440 / 2 = 292.
// The 1023 row fixes the rounding: 1023 / 2 is 511, and 511 - 640 = -129, where halving the
// difference -257 would give -128. PanelFakta sits 330 left of the playfield and 2 below its top;
// the pause label stays at 120 across and goes 16 below the middle of the height.
INSTANTIATE_TEST_SUITE_P(
    Sizes, MainFormResize,
    ::testing::Values(Placement{1024, 768, -128, 0, 292, 104, -38, 106, 120, 400},
                      Placement{1023, 768, -129, 0, 291, 104, -39, 106, 120, 400},
                      Placement{1280, 1024, 0, 128, 420, 232, 90, 234, 120, 528},
                      Placement{1600, 1200, 160, 216, 580, 320, 250, 322, 120, 616}));

TEST(MainFormResize, LaterSizeChangesPlaceThePanelsAgain) {
  GameHarness game;
  game.start();
  game.app.Dispatch(ResizeEvent{1280, 1024});
  EXPECT_EQ(game->PanelSpel->Left(), 420);
  EXPECT_EQ(game->PanelFakta->Left(), 90);
}

TEST(MainFormResize, PauseCaptionHidesBeneathTheInformationPanelOnNarrowScreens) {
  // The label stays at 120 while PanelFakta moves with the width: its left edge is at -38, then
  // 90, which covers the label, but at 250 on the 1600-wide display, which clears it.
  for (const int width : {1024, 1280}) {
    GameHarness game(width, 1024);
    game.start();
    EXPECT_TRUE(game->PanelFakta->ScreenRect().contains(game->Labelpause->ScreenRect())) << width;
  }
  GameHarness wide(1600, 1200);
  wide.start();
  EXPECT_FALSE(wide->PanelFakta->ScreenRect().intersects(wide->Labelpause->ScreenRect()));
}

TEST(MainFormRepaint, AttractChangesBeneathTheIntroCostNoDrawingAndVisibleOnesOnlyTheirCell) {
  GameHarness game(1280, 1024);
  game.start();
  game.host.present(*game);
  const auto drawn_before = game.host.presented_pixels();
  // Changes a spread of cells, every 37th, with pictures taken in turn from b[1] to b[11]. All of
  // them lie under the intro panel, so the count must not move.
  for (int n = 1; n <= kBoardCells; n += 37) FillCell(game->Board[n], game->b[n % 11 + 1]->Picture(), skNone);
  game.host.present(*game);
  EXPECT_EQ(game.host.presented_pixels(), drawn_before) << "cells under the intro panel were repainted";

  game->PanelIntro->Hide();
  // Draws the area the hidden panel uncovered before the count is taken, so that the last
  // difference holds the one cell alone. Cell 300 is not among those the loop changed.
  game.host.present(*game);
  const auto drawn_uncovered = game.host.presented_pixels();
  FillCell(game->Board[300], game->b[4]->Picture(), skNone);
  game.host.present(*game);
  EXPECT_EQ(game.host.presented_pixels() - drawn_uncovered, 20 * 20);
}

}  // namespace
}  // namespace frost::testing
