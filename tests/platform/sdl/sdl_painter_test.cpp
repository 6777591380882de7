// sdl_painter_test.cpp: small hand-built forms painted in-process and checked pixel by pixel.
#include <gtest/gtest.h>

#include <functional>

#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/headless/headless_host.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/panel.h"
#include "platform/headless/scripted_events.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/surface_conversion.h"
#include "tests/platform/sdl/font_fixture.h"

namespace frost {
namespace {

// Each test builds a small form from the fixture's helpers, has it painted into a bitmap by
// shot(), and compares single pixels, pixel counts or the bounding box of the ink with values
// worked out from the controls' bounds. A bitmap shows the form as it stood at that call, so a
// test that changes a control afterwards takes another shot. One painter serves all the shots of a
// test, so pictures it has kept carry over from one shot to the next. Sample points are in form
// coordinates, while controls are placed relative to their parent.
constexpr TColor kMagenta = 0xFF00FF;

TBitmap filled(int width, int height, TColor c) { return TBitmap(width, height, c); }

// A 20 x 20 block tile as the game's are: white surround, a blue square, and a stripe of
// almost-white that must not be keyed out.
TBitmap tile() {
  // The square and the stripe both stay clear of the bottom-left pixel, which remains white; that
  // pixel supplies the key colour when the image is transparent.
  TBitmap b(20, 20, clWhite);
  for (int y = 6; y < 14; ++y)
    for (int x = 6; x < 14; ++x) b.SetPixel(x, y, 0x2040C0);
  // One step below white in each channel: keying with any tolerance would let the background
  // through here and fail the tile test.
  for (int x = 0; x < 20; ++x) b.SetPixel(x, 2, 0xFEFEFE);
  return b;
}

// The bounding box of the pixels inside `area` that differ from `background`.
TRect ink_box(const TBitmap& shot, const TRect& area, TColor background) {
  // The box starts inside out, so the first differing pixel sets all four edges. For the area {0,
  // 50, 200, 40} left starts at 200 and right at -1. While scanning, right and bottom name the
  // last inked pixel, hence the + 1 in the returned size: ink in columns 90 to 109 gives left 90
  // and width 20.
  int left = area.right(), top = area.bottom(), right = area.left - 1, bottom = area.top - 1;
  for (int y = area.top; y < area.bottom(); ++y)
    for (int x = area.left; x < area.right(); ++x)
      if (shot.Pixel(x, y) != background) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // Without any ink the edges are still inside out, and the caller gets an empty rectangle, which
  // the centring tests rule out before they compare margins.
  if (right < left) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// Right and bottom edges are exclusive, so a {90, 90, 20, 20} area examines exactly 400 pixels.
int count(const TBitmap& shot, const TRect& area, const std::function<bool(TColor)>& wanted) {
  int n = 0;
  for (int y = area.top; y < area.bottom(); ++y)
    for (int x = area.left; x < area.right(); ++x) n += wanted(shot.Pixel(x, y));
  return n;
}

class SdlPainter : public testing::FontFixture {
 protected:
  SdlPainter() {
    // Tests that cover or count the whole form repeat this 200 x 150 size, and navy is what they
    // expect wherever no control paints; change either and those expectations must follow.
    form.SetClientSize(200, 150);
    form.SetColor(clNavy);
  }

  template <class T>
  T* add(const std::string& name, TControl* parent, TRect bounds) {
    // The form owns the control whatever its parent is, so tests may hold the bare pointer for as
    // long as the fixture lives. The parent decides where the bounds are measured from and what
    // clips them.
    T* control = form.Own<T>(name);
    control->SetParent(parent);
    control->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    return control;
  }
  TPanel* panel(const std::string& name, TControl* parent, TRect bounds, TColor color) {
    TPanel* p = add<TPanel>(name, parent, bounds);
    // Without a bevel the whole rectangle is one flat colour, which the exact pixel counts rely
    // on; the panel edge test turns the bevel on again for itself.
    p->SetBevelOuter(TBevel::bvNone);
    p->SetColor(color);
    return p;
  }
  TImage* image(const std::string& name, TControl* parent, TRect bounds, const TBitmap& picture) {
    TImage* i = add<TImage>(name, parent, bounds);
    i->SetPicture(picture);
    return i;
  }
  TLabel* label(const std::string& name, TControl* parent, TRect bounds, const std::string& caption) {
    TLabel* l = form.Own<TLabel>(name);
    // The box must keep the bounds given here rather than shrink to the caption, because tests
    // sample its far corners and measure centring against its full width.
    l->SetAutoSize(false);
    l->SetParent(parent);
    l->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    TFont f;
    f.Name = "Comic Sans MS";
    f.Height = -24;
    f.Color = clRed;
    f.Style = fsBold;
    l->SetFont(f);
    l->SetCaption(caption);
    return l;
  }
  TBitmap shot() { return take_screenshot(form, painter); }

  // The order of these members matters: each is built from ones above it, and destruction runs the
  // other way, so the form goes before the application and the application before its clock,
  // events and host.
  VirtualClock clock;
  ScriptedEvents events{clock};
  HeadlessHost host;
  TApplication app{clock, events, host};
  TForm form{"Form", app};
  Painter painter{fonts()};
};

TEST_F(SdlPainter, TransparentTileShowsTheBackgroundInEveryPureWhitePixel) {
  TPanel* back = panel("Back", &form, {10, 10, 120, 100}, clGreen);
  const TBitmap source = tile();
  TImage* plain = image("Plain", back, {5, 5, 20, 20}, source);
  TImage* keyed = image("Keyed", back, {30, 5, 20, 20}, source);
  keyed->SetTransparent(true);
  // Drawn at twice its size, as the next-piece preview draws its blocks.
  TImage* stretched = image("Stretched", back, {55, 5, 40, 40}, source);
  stretched->SetStretch(true);
  stretched->SetTransparent(true);

  // The panel's offset of 10 plus the images' own 5, 30 and 55 puts the three tiles at x = 15, 40
  // and 65 on the form, all with their top at 15.
  const TBitmap s = shot();
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const TColor own = source.Pixel(x, y);
      EXPECT_EQ(s.Pixel(15 + x, 15 + y), own) << "opaque tile at " << x << "," << y;
      EXPECT_EQ(s.Pixel(40 + x, 15 + y), own == clWhite ? clGreen : own) << "keyed tile at " << x << "," << y;
    }
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // Each source pixel must fill an exact 2 x 2 block: x = 12 and 13 both read column 6, the
      // first blue one. Smoothing while scaling would blend colours along the edges and fail here.
      const TColor own = source.Pixel(x / 2, y / 2);
      EXPECT_EQ(s.Pixel(65 + x, 15 + y), own == clWhite ? clGreen : own)
          << "stretched keyed tile at " << x << "," << y;
    }
  (void)plain;
}

TEST_F(SdlPainter, WindowedControlsLieAboveGraphicOnesAndLaterAboveEarlier) {
  image("Earlier", &form, {0, 0, 30, 30}, filled(30, 30, clRed));
  image("Later", &form, {20, 20, 30, 30}, filled(30, 30, clYellow));
  panel("FirstPanel", &form, {60, 60, 40, 40}, clGreen);
  // Defined after the panel, yet beneath it: a graphic control paints on the form itself.
  image("AfterPanel", &form, {70, 70, 50, 50}, filled(50, 50, clWhite));
  // This panel overlaps both the first panel and the image defined between them, so the point (95,
  // 95) lies in all three.
  panel("SecondPanel", &form, {90, 90, 40, 40}, clGray);

  const TBitmap s = shot();
  EXPECT_EQ(s.Pixel(5, 5), clRed);
  EXPECT_EQ(s.Pixel(25, 25), clYellow) << "the later image lies above the earlier one";
  EXPECT_EQ(s.Pixel(75, 75), clGreen) << "the panel lies above an image defined after it";
  // Right of the first panel, which ends at x = 99, and above the second, which starts at y = 90,
  // so only the image can show here.
  EXPECT_EQ(s.Pixel(115, 75), clWhite);
  EXPECT_EQ(s.Pixel(95, 95), clGray) << "the later panel lies above the earlier one";
  EXPECT_EQ(s.Pixel(150, 140), clNavy);
}

TEST_F(SdlPainter, StretchScalesThePictureToTheControlAndPlainDrawsItAtTheTopLeft) {
  TBitmap quarters(2, 2);
  quarters.SetPixel(0, 0, clRed);
  quarters.SetPixel(1, 0, clGreen);
  quarters.SetPixel(0, 1, clYellow);
  quarters.SetPixel(1, 1, clWhite);
  TImage* stretched = image("Stretched", &form, {10, 10, 40, 40}, quarters);
  stretched->SetStretch(true);
  image("Plain", &form, {60, 10, 40, 40}, quarters);

  const TBitmap s = shot();
  // Stretched 20 times, each source pixel becomes a 20 x 20 block, so the colour must change
  // exactly between 29 and 30 on both axes. The plain image covers only (60, 10) to (61, 11); the
  // rest of its 40 x 40 box shows the form.
  const struct {
    int x, y;
    TColor c;
  } expected[] = {{10, 10, clRed},    {29, 29, clRed},    {30, 10, clGreen}, {49, 29, clGreen},
                  {10, 30, clYellow}, {29, 49, clYellow}, {30, 30, clWhite}, {49, 49, clWhite},
                  {60, 10, clRed},    {61, 11, clWhite},  {62, 10, clNavy},  {60, 12, clNavy}};
  for (const auto& e : expected) EXPECT_EQ(s.Pixel(e.x, e.y), e.c) << e.x << "," << e.y;
}

// Pixels nobody may ask for: the picture lies where nothing of it shows.
struct UnseenArrival : LatePixels {
  TBitmap picture{100, 100, clRed};
  // Mutable because arrived() is const, yet has to record that somebody asked for the pixels.
  mutable int asked = 0;
  const TBitmap& arrived() const override {
    ++asked;
    return picture;
  }
};

TEST_F(SdlPainter, AControlWhollyUnderAnOpaqueSiblingIsNotPaintedNorItsPictureLookedAt) {
  auto arrival = std::make_shared<UnseenArrival>();
  // The size is stated along with the late pixels, so the image's extent is known before they are
  // asked for. It spans 20 to 119 each way, wholly inside the cover's 10 to 129.
  image("Background", &form, {20, 20, 100, 100}, TBitmap::Later(100, 100, arrival));
  image("Cover", &form, {10, 10, 120, 120}, TBitmap(120, 120, clYellow));
  const TBitmap whole = shot();  // a clip larger than the cover: the form shows around it
  EXPECT_EQ(arrival->asked, 0);
  EXPECT_EQ(whole.Pixel(60, 60), clYellow);
  EXPECT_EQ(whole.Pixel(5, 5), clNavy);
}

TEST_F(SdlPainter, HiddenControlsPaintNothing) {
  TPanel* hidden_panel = panel("HiddenPanel", &form, {0, 0, 50, 50}, clGreen);
  hidden_panel->Hide();
  // This image is not hidden itself; only its parent's state may keep it off the form.
  image("InHiddenPanel", hidden_panel, {0, 0, 20, 20}, filled(20, 20, clRed));
  TPanel* shown = panel("Shown", &form, {60, 0, 50, 50}, clGreen);
  TImage* hidden_image = image("HiddenImage", shown, {0, 0, 20, 20}, filled(20, 20, clRed));
  hidden_image->Hide();
  TLabel* hidden_label = label("HiddenLabel", shown, {0, 25, 50, 25}, "Hidden");
  // An opaque yellow box would recolour its whole area, so a hidden label that was painted after
  // all shows up even where its text leaves no ink.
  hidden_label->SetTransparent(false);
  hidden_label->SetColor(clYellow);
  hidden_label->Hide();

  const TBitmap s = shot();
  EXPECT_EQ(count(s, {0, 0, 50, 50}, [](TColor c) { return c != clNavy; }), 0)
      << "a hidden panel and its visible child leave the form's colour";
  EXPECT_EQ(count(s, {60, 0, 50, 50}, [](TColor c) { return c != clGreen; }), 0)
      << "hidden children leave their panel's colour";
}

TEST_F(SdlPainter, ChildrenAreClippedToEveryAncestor) {
  TPanel* outer = panel("Outer", &form, {20, 20, 60, 60}, clGreen);
  TPanel* inner = panel("Inner", outer, {10, 10, 100, 100}, clWhite);
  // Hangs out above and left of its panel, and far past both panels' other sides.
  image("Big", inner, {-30, -30, 200, 200}, filled(200, 200, clRed));

  const TBitmap s = shot();
  EXPECT_EQ(s.Pixel(25, 25), clGreen) << "outside the inner panel";
  EXPECT_EQ(s.Pixel(30, 30), clRed);
  EXPECT_EQ(s.Pixel(79, 79), clRed);
  EXPECT_EQ(s.Pixel(80, 80), clNavy) << "outside the outer panel";
  EXPECT_EQ(s.Pixel(100, 40), clNavy);
  EXPECT_EQ(s.Pixel(40, 100), clNavy);
  // The inner panel starts at 30 and the outer one ends at 79, which leaves columns and rows 30 to
  // 79 of the picture: 50 x 50 pixels.
  EXPECT_EQ(count(s, {0, 0, 200, 150}, [](TColor c) { return c == clRed; }), 50 * 50);
  (void)inner;
}

TEST_F(SdlPainter, OnlyTheDirtyRectanglesAreDrawn) {
  panel("Panel", &form, {0, 0, 100, 100}, clGreen);
  // No control here is magenta, so any pixel still magenta after painting was left untouched.
  SurfacePtr canvas = surface_from_bitmap(filled(200, 150, kMagenta), SDL_PIXELFORMAT_RGB888);
  // The first rectangle straddles the panel's corner: 90 to 99 is panel, 100 to 109 is form. The
  // two do not overlap, so their areas simply add up to 425 changed pixels.
  const TRect dirty[] = {{90, 90, 20, 20}, {150, 10, 5, 5}};
  painter.paint(form, canvas.get(), dirty);

  const TBitmap s = bitmap_from_surface(canvas.get());
  EXPECT_EQ(count(s, {0, 0, 200, 150}, [](TColor c) { return c != kMagenta; }), 20 * 20 + 5 * 5);
  EXPECT_EQ(s.Pixel(95, 95), clGreen);
  EXPECT_EQ(s.Pixel(105, 105), clNavy);
  EXPECT_EQ(s.Pixel(152, 12), clNavy);
  EXPECT_EQ(s.Pixel(89, 89), kMagenta);
}

TEST_F(SdlPainter, MessageBoxLiesAboveEveryControl) {
  panel("Cover", &form, {0, 0, 200, 150}, clGreen);
  ModalBox box;
  box.text = "SFX-error. Reinstall!";
  box.title = "Frostvale";
  box.rect = {10, 10, 180, 120};
  box.ok_rect = {60, 90, 80, 26};
  // The form's list holds a pointer to this local, so changes to the box show in the next shot
  // without adding it again.
  form.ModalBoxes().push_back(&box);

  TBitmap s = shot();
  EXPECT_EQ(s.Pixel(5, 5), clGreen);
  EXPECT_EQ(s.Pixel(20, 16), clNavy) << "title bar";
  EXPECT_EQ(s.Pixel(100, 80), clBtnFace) << "body";
  EXPECT_GT(count(s, {13, 13, 174, 18}, [](TColor c) { return c == clWhite; }), 10) << "title text";
  EXPECT_GT(count(s, {13, 35, 174, 40}, [](TColor c) { return c != clBtnFace; }), 30) << "message text";
  EXPECT_GT(count(s, {62, 92, 76, 22}, [](TColor c) { return c != clBtnFace; }), 10) << "OK caption";
  EXPECT_EQ(count(s, box.rect, [](TColor c) { return c == clRed; }), 0) << "a message has no mark";

  box.kind = ModalKind::Error;
  s = shot();
  EXPECT_GT(count(s, {10, 30, 40, 40}, [](TColor c) { return c == clRed; }), 100) << "an error has a mark";

  // The box is still in the list at this point; the flag alone must stop it from being painted.
  box.closed = true;
  s = shot();
  EXPECT_EQ(count(s, {0, 0, 200, 150}, [](TColor c) { return c != clGreen; }), 0) << "a closed box is gone";
  // The form belongs to the fixture and outlives the local box, so the pointer has to leave the
  // list before this function returns.
  form.ModalBoxes().clear();
}

TEST_F(SdlPainter, LabelsPaintTheirBoxUnlessTransparentAndCentreTheirCaption) {
  TPanel* back = panel("Back", &form, {0, 0, 200, 150}, clGreen);
  TLabel* boxed = label("Boxed", back, {0, 0, 100, 40}, "1");
  boxed->SetColor(clBlack);
  TLabel* bare = label("Bare", back, {0, 50, 200, 40}, "500");
  bare->SetTransparent(true);
  bare->SetAlignment(TAlignment::taCenter);

  const TBitmap s = shot();
  EXPECT_EQ(s.Pixel(99, 39), clBlack) << "an opaque label fills its box";
  EXPECT_GT(count(s, {0, 0, 100, 40}, [](TColor c) { return c == clRed; }), 20) << "text in the font colour";
  EXPECT_EQ(s.Pixel(1, 51), clGreen) << "a transparent label leaves the background";
  EXPECT_EQ(s.Pixel(198, 88), clGreen);
  // The label spans the form's full width, so the ink's left edge and 200 minus its right edge are
  // the two margins, which centring makes nearly equal.
  const TRect ink = ink_box(s, {0, 50, 200, 40}, clGreen);
  ASSERT_FALSE(ink.empty());
  // Anti-aliasing and the glyphs' side bearings allow a few pixels either way.
  EXPECT_NEAR(ink.left - 0, 200 - ink.right(), 4) << "centred caption";
}

// A small picture is drawn from a converted copy, a large one straight from its own pixels:
// either way a new picture must show at once, and the key colour is the picture's own.
TEST_F(SdlPainter, ChangedPictureIsConvertedAgainAndOnlyThen) {
  for (const int side : {20, 140}) {
    SCOPED_TRACE(std::to_string(side) + " pixels square");
    TImage* cell = image("Cell" + std::to_string(side), &form, {0, 0, side, side}, filled(side, side, clRed));
    EXPECT_EQ(shot().Pixel(10, 10), clRed);
    EXPECT_EQ(shot().Pixel(10, 10), clRed);
    // Compared with itself rather than with a fixed number, since the second round may start with
    // an entry left by the first.
    const std::size_t cached = painter.pictures().size();
    cell->SetPicture(filled(side, side, clYellow));
    EXPECT_EQ(shot().Pixel(10, 10), clYellow) << "a new picture must not show the cached old one";
    EXPECT_EQ(painter.pictures().size(), cached) << "one entry per image";
    // The picture is a single colour, so its key matches every pixel and the whole cell turns
    // see-through.
    cell->SetTransparent(true);
    EXPECT_EQ(shot().Pixel(10, 10), clNavy) << "keyed on its own bottom-left colour";
    cell->SetTransparent(false);
    EXPECT_EQ(shot().Pixel(10, 10), clYellow);
    // Larger, then smaller again: the pixels move to new room each time.
    cell->SetPicture(filled(side + 10, side + 10, clGreen));
    // The cell keeps its bounds while its picture grows by 10, so its last visible pixel is still
    // side - 1: 19 for the small cell, 139 for the large one.
    EXPECT_EQ(shot().Pixel(side - 1, side - 1), clGreen);
    cell->SetPicture(filled(side, side, clBlue));
    EXPECT_EQ(shot().Pixel(side - 1, side - 1), clBlue);
    cell->SetPicture(TBitmap());
    EXPECT_EQ(shot().Pixel(10, 10), clNavy) << "an empty image is a see-through hit area";
    // Both rounds use the form's top-left corner; hiding this cell leaves the next round with only
    // its own.
    cell->Hide();
  }
}

TEST_F(SdlPainter, PanelEdgeAndCentredCaption) {
  TPanel* raised = panel("Raised", &form, {10, 10, 80, 60}, clBtnFace);
  raised->SetBevelOuter(TBevel::bvRaised);
  TPanel* flat = panel("Flat", &form, {100, 10, 90, 60}, clBlack);
  TFont f;
  f.Name = "Comic Sans MS";
  f.Height = -16;
  f.Color = clWhite;
  f.Style = fsBold;
  flat->SetFont(f);
  flat->SetCaption("Theme");

  const TBitmap s = shot();
  // The edge is one pixel wide. Highlight runs along the top and left, but the top-right and
  // bottom-left corners belong to the shadow, and (11, 11) is already the panel's face.
  EXPECT_EQ(s.Pixel(10, 10), clBtnHighlight);
  EXPECT_EQ(s.Pixel(89, 10), clBtnShadow);
  EXPECT_EQ(s.Pixel(89, 69), clBtnShadow);
  EXPECT_EQ(s.Pixel(10, 69), clBtnShadow);
  EXPECT_EQ(s.Pixel(11, 11), clBtnFace);
  EXPECT_EQ(s.Pixel(100, 10), clBlack) << "no edge without a bevel";
  const TRect ink = ink_box(s, {100, 10, 90, 60}, clBlack);
  ASSERT_FALSE(ink.empty());
  EXPECT_NEAR(ink.left - 100, 190 - ink.right(), 4);
  EXPECT_NEAR(ink.top - 10, 70 - ink.bottom(), 8) << "the line's descent sits below the ink";
}

TEST_F(SdlPainter, FocusedEditShowsItsCaretAndFocusedButtonItsMark) {
  TEdit* edit = add<TEdit>("Edit", &form, {10, 10, 100, 21});
  TButton* button = add<TButton>("Button", &form, {10, 50, 100, 30});
  // The edit's bounds less 3 pixels on every side, 100 - 6 by 21 - 6, which keeps its border out
  // of the counts.
  const TRect field{13, 13, 94, 15};

  TBitmap s = shot();
  EXPECT_EQ(count(s, field, [](TColor c) { return c != clWhite; }), 0) << "an empty field is white";
  EXPECT_EQ(s.Pixel(10, 50), clBtnHighlight);

  form.FocusControl(edit);
  s = shot();
  // With no text the caret stands in the field's first column, so a strip one pixel wide is enough
  // to find it.
  EXPECT_GT(count(s, {13, 13, 1, 15}, [](TColor c) { return c == clBlack; }), 8) << "caret";
  form.FocusControl(button);
  s = shot();
  EXPECT_EQ(count(s, field, [](TColor c) { return c != clWhite; }), 0) << "no caret without the focus";
  EXPECT_EQ(s.Pixel(10, 50), clBlack) << "the focused button is framed";
  // The row lies 4 pixels inside the button and is 92 wide. A dotted line blackens about half of
  // that, 46 or so, which clears the threshold of 30.
  EXPECT_GT(count(s, {14, 54, 92, 1}, [](TColor c) { return c == clBlack; }), 30) << "focus dots";
}

TEST_F(SdlPainter, ListItemsFollowEachOtherEveryItemHeight) {
  TListBox* list = add<TListBox>("List", &form, {10, 10, 150, 60});
  // Without a border the first item starts at the list's own top, so the three items occupy the
  // rows from 10, 26 and 42.
  list->SetBorderNone(true);
  list->SetColor(clBlack);
  TFont f;
  f.Name = "Courier";
  f.Height = -16;
  f.Color = clGray;
  list->SetFont(f);
  list->SetItemHeight(16);
  list->SetItems({"XXXXXXX", "", "  XXXXX"});

  const TBitmap s = shot();
  const auto inked = [](TColor c) { return c != clBlack; };
  EXPECT_GT(count(s, {10, 10, 150, 16}, inked), 30);
  // An empty item draws nothing but still takes up its full 16 rows, otherwise the third item
  // would move up into this band.
  EXPECT_EQ(count(s, {10, 26, 150, 16}, inked), 0);
  EXPECT_GT(count(s, {10, 42, 150, 16}, inked), 30);
  // Anti-aliased grey on black: every inked pixel is a shade between the two.
  EXPECT_EQ(count(s, {10, 10, 150, 60},
                  [](TColor c) {
                    // A shade of grey has three equal channels; a tinted pixel, or one brighter
                    // than the font colour, counts as wrong.
                    return c != clBlack && (red_of(c) != green_of(c) || green_of(c) != blue_of(c) ||
                                            red_of(c) > red_of(clGray));
                  }),
            0)
      << "items in the font colour";
  const TRect third = ink_box(s, {10, 42, 150, 16}, clBlack);
  const TRect first = ink_box(s, {10, 10, 150, 16}, clBlack);
  // Both items begin with the same letter, so only the two blanks separate their left edges. At
  // 0.6 em of 16 pixels they advance roughly 20, and 10 leaves room for rounding.
  EXPECT_GT(third.left, first.left + 10) << "leading blanks indent the item";
}

}  // namespace
}  // namespace frost
