// main_form_definition_test.cpp: the window built from its description: components, classes,
// parents, stacking, timers and the bound handlers.
#include <gtest/gtest.h>

#include "assets/form_builder.h"
#include "tests/support/game_harness.h"

namespace frost::testing {
namespace {

TEST(MainFormDefinition, EveryNamedComponentExistsWithItsParent) {
  GameHarness game;
  struct Case { const char* name; const char* parent; TRect bounds; };
  // Bounds are relative to the parent and are the described ones, because the test never calls
  // start(): after that the resize handler has moved the panels, PanelSpel for one from 184,8 to
  // 292,104 on a 1024 x 768 display.
  const Case cases[] = {
      {"Imageback", "MainForm", {0, 0, 1280, 768}},    {"ImageStart", "MainForm", {8, 92, 121, 30}},
      {"PanelSpel", "MainForm", {184, 8, 440, 560}},   {"PanelFakta", "MainForm", {40, 45, 300, 600}},
      {"PanelIntro", "MainForm", {272, 88, 1280, 768}}, {"HighPanel", "MainForm", {229, 118, 440, 560}},
      {"panelbilder", "MainForm", {784, 72, 137, 161}}, {"imggameback", "PanelSpel", {0, 0, 440, 560}},
      {"f3", "PanelSpel", {60, 324, 20, 20}},           {"VisaPoint", "PanelSpel", {168, -40, 60, 45}},
      {"Imagescore", "PanelFakta", {0, 0, 300, 600}},  {"LevelText", "PanelFakta", {103, 339, 85, 61}},
      {"Point", "PanelFakta", {98, 258, 102, 44}},     {"s4", "PanelFakta", {44, 167, 40, 40}},
      {"Img1", "PanelIntro", {88, 8, 105, 105}},       {"Img7", "PanelIntro", {72, -40, 105, 105}},
      {"Img0", "PanelIntro", {0, 0, 1280, 768}},       {"Hightext", "HighPanel", {151, 277, 132, 21}},
      {"Buttonok", "PanelOK", {15, 7, 123, 34}},       {"Label16", "Panel22", {4, 48, 13, 27}},
      {"HighList", "Panel22", {16, 2, 169, 148}},      {"b0", "panelbilder", {4, 60, 20, 20}},
      {"b11", "panelbilder", {76, 60, 20, 20}},        {"IMGUN", "MainForm", {780, 32, 20, 20}},
  };
  for (const Case& c : cases) {
    auto& control = component<TControl>(*game, c.name);
    // Fatal on purpose, since the next line dereferences the parent. It ends the whole test, so
    // later cases are not checked after such a failure.
    ASSERT_NE(control.Parent(), nullptr) << c.name;
    EXPECT_EQ(control.Parent()->Name(), c.parent) << c.name;
    EXPECT_EQ(control.BoundsRect(), c.bounds) << c.name;
  }
}

TEST(MainFormDefinition, PanelsStackHighPanelOverIntroOverPlayfield) {
  GameHarness game;
  game.start();
  game->HighPanel->Show();
  const TRect spel = game->PanelSpel->ScreenRect();
  // HighPanel is shown at the playfield's place with the same 440 x 560 size, and the intro panel
  // spans the area too, so a point 200,400 into the playfield lies in all three panels and the
  // stacking alone decides the hit.
  const TPoint middle{spel.left + 200, spel.top + 400};
  TControl* hit = game->ControlAt(middle);
  bool inside_high_panel = false;
  // ControlAt may answer with a child of the panel, such as a picture or a label, so the test
  // climbs the parents until it meets HighPanel or runs out.
  for (TControl* c = hit; c; c = c->Parent()) inside_high_panel |= c == game->HighPanel;
  EXPECT_TRUE(inside_high_panel) << "got " << hit->Name();

  const auto order = game->PaintOrder();
  // Index in the paint order: a lower number is painted earlier and so lies beneath the higher
  // ones.
  auto pos = [&](TControl* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
  EXPECT_LT(pos(game->Imageback), pos(game->PanelSpel));
  EXPECT_LT(pos(game->Labelpause), pos(game->PanelFakta));
  EXPECT_LT(pos(game->PanelSpel), pos(game->PanelIntro));
  EXPECT_LT(pos(game->PanelFakta), pos(game->PanelIntro));
  EXPECT_LT(pos(game->PanelIntro), pos(game->HighPanel));
  // Inside the playfield the piece lies above every cell and the pop-up above the piece.
  const auto spel_order = game->PanelSpel->PaintOrder();
  EXPECT_EQ(spel_order.front(), game->imggameback);
  // Entry 0 is the background and entries 1 to kBoardCells are the cells, which puts the first
  // block of the falling piece at kBoardCells + 1.
  EXPECT_EQ(spel_order[kBoardCells + 1], game->f[1]);
  EXPECT_EQ(spel_order.back(), game->VisaPoint);
}

TEST(MainFormDefinition, Img0TakesTheIntroMouseUntilSomethingHidesIt) {
  // At 1280 wide the intro panel starts at 0; on a 1024-wide display it would start at -128 and
  // lose both its sides.
  GameHarness game(1280, 1024);  // the whole intro panel on screen
  game.start();
  const TRect intro = game->PanelIntro->ScreenRect();
  const TPoint shared{intro.left + 100, intro.top + 30};  // where Img2 ... Img10 overlap
  EXPECT_EQ(game->ControlAt(shared), game->Img[0]);
  game->Img[0]->Hide();
  // A hidden control takes no mouse, so the hit falls to the topmost of the overlapping
  // thumbnails. The second point, 600,400, has no thumbnail over it and reaches the panel itself.
  EXPECT_EQ(game->ControlAt(shared), game->Img[10]);
  EXPECT_EQ(game->ControlAt({intro.left + 600, intro.top + 400}), game->PanelIntro);
}

TEST(MainFormDefinition, TimersStartAsDescribedAndTick) {
  GameHarness game;
  game.start();
  EXPECT_FALSE(game->TimerSpel->Enabled());
  EXPECT_EQ(game->TimerSpel->Interval(), 1000);
  EXPECT_FALSE(game->TimerScore->Enabled());
  EXPECT_EQ(game->TimerScore->Interval(), 100);
  EXPECT_FALSE(game->TimerStartMusic->Enabled());
  EXPECT_EQ(game->TimerStartMusic->Interval(), 50000);
  EXPECT_TRUE(game->TimerCool->Enabled());
  EXPECT_EQ(game->TimerCool->Interval(), 100);
  EXPECT_TRUE(game->TimerHigh->Enabled());
  EXPECT_EQ(game->TimerHigh->Interval(), 200);

  int cool = 0, high = 0;
  // Replacing the bound handlers with counters keeps the real ones from running, so the test sees
  // ticks alone: 1000 ms gives 1000 / 100 = 10 for TimerCool and 1000 / 200 = 5 for TimerHigh.
  game->TimerCool->OnTimer = [&](TObject*) { ++cool; };
  game->TimerHigh->OnTimer = [&](TObject*) { ++high; };
  game.run_for(1000);
  EXPECT_EQ(cool, 10);
  EXPECT_EQ(high, 5);
}

TEST(MainFormDefinition, EveryHandlerIsBoundToItsComponent) {
  GameHarness game;
  // No start() here: the handlers have to be bound by the time the harness has built the window,
  // before any event is sent.
  EXPECT_TRUE(game->OnCreate && game->OnActivate && game->OnResize && game->OnKeyDown);
  for (const char* name : {"ImageStart", "ImageHigh", "ImageQuit", "Imagemusic", "LabelOnOff"})
    EXPECT_TRUE(component<TControl>(*game, name).OnClick) << name;
  EXPECT_TRUE(game->Buttonok->OnClick);
  EXPECT_TRUE(game->PanelIntro->OnMouseMove);
  EXPECT_TRUE(game->Hightext->OnKeyDown);
  // Counts from 1 because Img[0] has neither handler; the total at the end of the test would come
  // out higher if it had one.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_TRUE(game->Img[n]->OnClick) << n;
    EXPECT_TRUE(game->Img[n]->OnMouseMove) << n;
  }
  for (TTimer* t : {game->TimerSpel, game->TimerScore, game->TimerHigh, game->TimerCool, game->TimerStartMusic})
    EXPECT_TRUE(t->OnTimer) << t->Name();
  // Nothing else listens: the rest of the window is pictures and labels.
  int with_handlers = 0;
  // Components() also holds things that are no controls, such as the timers, and the cast passes
  // over them. Key handlers are not counted, so Hightext adds nothing.
  for (const auto& c : game->Components())
    if (auto* control = dynamic_cast<TControl*>(c.get()))
      with_handlers += (control->OnClick ? 1 : 0) + (control->OnMouseMove ? 1 : 0);
  // Five clicks on pictures and labels, one on Buttonok, one mouse move on PanelIntro, and a click
  // and a mouse move for ten thumbnails: 27. A handler added to a control must be added to this
  // sum as well.
  EXPECT_EQ(with_handlers, 5 + 1 + 1 + 20);
}

TEST(MainFormDefinition, AnUnknownHandlerNameIsAFaultOfTheDescription) {
  GameHarness game;
  const ControlDefinition bad[] = {
      {.name = "X", .control_class = ControlClass::Image, .parent = nullptr, .left = 0, .top = 0,
       .width = 1, .height = 1, .on_click = "NoSuchClick"}};
  // Starts from the real description and swaps in the one bad control. The timers are emptied
  // because the handler table passed below is empty too, and a timer's handler name could not be
  // found in it either.
  WindowDefinition def = main_form_definition();
  def.controls = bad;
  def.timers = {};
  TForm other("Other", game.app);
  // The picture loader hands back an empty bitmap, so no stored picture is needed to reach the
  // handler lookup.
  EXPECT_THROW(build_form(other, def, HandlerTable{}, [](std::string_view) { return TBitmap(); }),
               std::logic_error);
}

TEST(MainFormDefinition, StoredPicturesHaveTheirControlsSizeAndTilesAWhiteBottomLeft) {
  GameHarness game;
  std::vector<TImage*> tiles = {game->ImgS, game->ImgC, game->ImgB, game->Imgsmallblock, game->IMGHV, game->IMGUN};
  for (TImage* b : game->b) tiles.push_back(b);
  for (TImage* t : tiles) {
    EXPECT_EQ(t->Picture().Width(), 20) << t->Name();
    EXPECT_EQ(t->Picture().Height(), 20) << t->Name();
    // White is what a transparent tile lets the background through (see main_form_look_test.cpp),
    // so a tile whose corner had another colour would not blend into the playfield as the rest do.
    EXPECT_EQ(t->Picture().BottomLeft(), clWhite) << t->Name();
  }
  for (TImage* big : {game->Imageback, game->Img[0], game->imggameback, game->Imagescore,
                      game->imgcloudbonus, game->Imagehighscore}) {
    EXPECT_EQ(big->Picture().Width(), big->Width()) << big->Name();
    EXPECT_EQ(big->Picture().Height(), big->Height()) << big->Name();
  }
}

}  // namespace
}  // namespace frost::testing
