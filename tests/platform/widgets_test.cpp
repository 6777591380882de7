// widgets_test.cpp: focus routing, mouse hit-testing, stacking and repaint areas of the
// widget layer, on small hand-built forms.
#include <gtest/gtest.h>

#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/headless/headless_host.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/headless/scripted_events.h"
#include "platform/widgets/timer.h"

namespace frost {
namespace {

// Members are built in declaration order, and each is made from ones above it: events from clock,
// app from clock, events and host, form from app. Reordering them would pass on objects not yet
// built.
struct SmallForm {
  VirtualClock clock;
  ScriptedEvents events{clock};
  HeadlessHost host{400, 300};
  TApplication app{clock, events, host};
  TForm form{"F", app};
  std::vector<TKey> form_keys;

  SmallForm() {
    form.SetBounds(0, 0, 400, 300);
    form.OnKeyDown = [this](TObject*, TKey& k, TShiftState) { form_keys.push_back(k); };
    app.Start(form);
    app.Dispatch(ActivateEvent{});
    // Start-up leaves areas to repaint; taking them here lets a test begin with none pending.
    form.TakeDirty();
  }
  template <class T>
  T* add(const char* name, TControl* parent, TRect r) {
    // The control is made through the form's Own even when its parent is a panel, so tests only
    // borrow the pointer and never delete it.
    T* c = form.Own<T>(name);
    c->SetBounds(r.left, r.top, r.width, r.height);
    c->SetParent(parent);
    return c;
  }
};

TEST(WidgetFocus, KeysReachTheWindowOnlyWhileNoControlHoldsTheFocus) {
  SmallForm f;
  auto* panel = f.add<TPanel>("P", &f.form, {0, 0, 200, 200});
  auto* edit = f.add<TEdit>("E", panel, {10, 10, 100, 20});
  auto* button = f.add<TButton>("B", panel, {10, 40, 100, 20});
  int clicks = 0;
  std::vector<TKey> edit_keys;
  button->OnClick = [&](TObject*) { ++clicks; };
  edit->OnKeyDown = [&](TObject*, TKey& k, TShiftState) { edit_keys.push_back(k); };

  // Nothing has the focus yet, so this F1 is the single key the window logs until the panel is
  // hidden.
  f.app.Dispatch(KeyDownEvent{VK_F1});
  f.form.FocusControl(edit);
  f.app.Dispatch(KeyDownEvent{VK_F2});
  f.app.Dispatch(TextInputEvent{"Ann"});
  f.app.Dispatch(KeyDownEvent{VK_BACK});
  EXPECT_EQ(edit->Text(), "An");
  // Typed text is an event of its own and leaves no entry here, while Backspace is both logged by
  // OnKeyDown and carried out: Ann becomes An.
  EXPECT_EQ(edit_keys, (std::vector<TKey>{VK_F2, VK_BACK}));

  f.form.FocusControl(button);
  // Only Return and Space click a focused button. These four must neither click it nor fall
  // through to the window.
  for (TKey k : {VK_F1, VK_ESCAPE, VK_LEFT, TKey('P')}) f.app.Dispatch(KeyDownEvent{k});
  EXPECT_EQ(clicks, 0);
  f.app.Dispatch(KeyDownEvent{VK_RETURN});
  f.app.Dispatch(KeyDownEvent{VK_SPACE});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(f.form_keys, (std::vector<TKey>{VK_F1})) << "keys leaked past the focused control";

  panel->Hide();  // hiding the panel that holds the focus gives it back to the window
  EXPECT_EQ(f.form.ActiveControl(), nullptr);
  f.app.Dispatch(KeyDownEvent{VK_F2});
  EXPECT_EQ(f.form_keys, (std::vector<TKey>{VK_F1, VK_F2}));
}

TEST(WidgetFocus, HiddenOrDisabledControlsRefuseTheFocus) {
  SmallForm f;
  auto* edit = f.add<TEdit>("E", &f.form, {10, 10, 100, 20});
  // Disabling and hiding are tried one at a time, so each refusal has a single possible cause.
  edit->SetEnabled(false);
  EXPECT_THROW(f.form.FocusControl(edit), std::runtime_error);
  edit->SetEnabled(true);
  edit->Hide();
  EXPECT_THROW(f.form.FocusControl(edit), std::runtime_error);
}

TEST(WidgetEdit, EditsAtTheCaretByCharacterNotByte) {
  SmallForm f;
  auto* edit = f.add<TEdit>("E", &f.form, {10, 10, 100, 20});
  f.form.FocusControl(edit);
  f.app.Dispatch(TextInputEvent{"Bjö"});
  f.app.Dispatch(TextInputEvent{"rn"});
  // The caret stands after the fifth character of Björn. Two steps left put it between ö and r,
  // and Backspace must then remove both UTF-8 bytes of ö, not just one.
  for (TKey k : {VK_LEFT, VK_LEFT, VK_BACK}) f.app.Dispatch(KeyDownEvent{k});
  EXPECT_EQ(edit->Text(), "Bjrn");
  // Home and Delete take off the B, leaving jrn with the caret in front, which is where the X goes
  // in.
  for (TKey k : {VK_HOME, VK_DELETE}) f.app.Dispatch(KeyDownEvent{k});
  f.app.Dispatch(TextInputEvent{"\x01X"});  // control characters are dropped
  EXPECT_EQ(edit->Text(), "Xjrn");
  f.app.Dispatch(KeyDownEvent{VK_END});
  f.app.Dispatch(TextInputEvent{"!"});
  EXPECT_EQ(edit->Text(), "Xjrn!");
}

TEST(WidgetMouse, TheTopmostShowingEnabledControlGetsTheEventInItsOwnCoordinates) {
  SmallForm f;
  auto* panel = f.add<TPanel>("P", &f.form, {100, 100, 200, 100});
  auto* below = f.add<TImage>("Below", panel, {10, 10, 50, 50});
  auto* above = f.add<TImage>("Above", panel, {20, 20, 50, 50});
  auto* graphic_on_form = f.add<TImage>("G", &f.form, {90, 90, 300, 300});  // beneath the panel
  std::vector<std::string> hits;
  // The handler copies c because the loop variable changes with each round; a reference would not
  // keep the control it was set for.
  for (TControl* c : std::vector<TControl*>{panel, below, above, graphic_on_form})
    c->OnMouseMove = [&hits, c](TObject*, TShiftState, int x, int y) {
      hits.push_back(c->Name() + "@" + std::to_string(x) + "," + std::to_string(y));
    };
  // Positions add up through the parents: Above starts at 100 + 20 = 120 on the form, so 125 is 5
  // inside it. Below starts at 110, which makes 112 its 2 and, once Above is hidden, 125 its 15.
  f.app.Dispatch(MouseMoveEvent{125, 125});  // where Above and Below overlap
  f.app.Dispatch(MouseMoveEvent{112, 112});  // Below only
  f.app.Dispatch(MouseMoveEvent{250, 150});  // bare panel
  f.app.Dispatch(MouseMoveEvent{95, 95});    // graphic control outside the panel
  above->Hide();
  f.app.Dispatch(MouseMoveEvent{125, 125});
  // A disabled control lets the mouse through instead of swallowing the event, so the panel gets
  // it at 125 - 100 = 25.
  below->SetEnabled(false);
  f.app.Dispatch(MouseMoveEvent{125, 125});
  EXPECT_EQ(hits, (std::vector<std::string>{"Above@5,5", "Below@2,2", "P@150,50", "G@5,5",
                                            "Below@15,15", "P@25,25"}));
}

TEST(WidgetMouse, ClickNeedsPressAndReleaseOnTheSameControl) {
  SmallForm f;
  auto* a = f.add<TImage>("A", &f.form, {0, 0, 50, 50});
  auto* b = f.add<TImage>("B", &f.form, {100, 0, 50, 50});
  int a_clicks = 0, b_clicks = 0;
  a->OnClick = [&](TObject*) { ++a_clicks; };
  b->OnClick = [&](TObject*) { ++b_clicks; };
  f.app.Dispatch(MouseButtonEvent{10, 10, true});
  f.app.Dispatch(MouseButtonEvent{10, 10, false});
  // The press falls on A and the release at x 110 on B, which begins at 100; neither may count it
  // as a click.
  f.app.Dispatch(MouseButtonEvent{10, 10, true});
  f.app.Dispatch(MouseButtonEvent{110, 10, false});
  EXPECT_EQ(a_clicks, 1);
  EXPECT_EQ(b_clicks, 0);
}

TEST(WidgetStacking, GraphicControlsLieBeneathWindowedOnesWhateverTheOrder) {
  SmallForm f;
  auto* panel = f.add<TPanel>("P", &f.form, {0, 0, 100, 100});
  auto* image = f.add<TImage>("I", &f.form, {0, 0, 100, 100});
  auto* label = f.add<TLabel>("L", &f.form, {0, 0, 100, 100});
  auto* panel2 = f.add<TPanel>("P2", &f.form, {0, 0, 100, 100});
  // The list runs from the bottom up: first the graphic controls in the order they were added,
  // then the windowed ones in theirs.
  EXPECT_EQ(f.form.PaintOrder(), (std::vector<TControl*>{image, label, panel, panel2}));
  EXPECT_EQ(f.form.ControlAt({5, 5}), panel2);
  panel2->Hide();
  // The label was added after this panel and covers the same area, yet the panel is hit, because
  // hit-testing follows the same layers as painting.
  EXPECT_EQ(f.form.ControlAt({5, 5}), panel);
}

TEST(WidgetImage, TransparencyAndStretchDecideWhetherAnImageHidesWhatIsBeneath) {
  SmallForm f;
  auto* image = f.add<TImage>("I", &f.form, {0, 0, 40, 40});
  EXPECT_FALSE(image->Opaque()) << "an image without a picture is see-through";
  image->SetPicture(TBitmap(20, 20, clRed));
  EXPECT_FALSE(image->Opaque()) << "a small picture leaves the rest uncovered";
  // Stretching makes the 20 by 20 picture fill the 40 by 40 control, so nothing beneath shows any
  // more.
  image->SetStretch(true);
  EXPECT_TRUE(image->Opaque());
  image->SetTransparent(true);
  EXPECT_FALSE(image->Opaque());

  TBitmap tile(20, 20, clRed);
  // Rows count downwards from 0, so y 19 is the last row of a bitmap 20 high.
  tile.SetPixel(0, 19, clWhite);
  EXPECT_EQ(tile.BottomLeft(), clWhite);
  image->SetPicture(tile);
  tile.SetPixel(5, 5, clBlack);  // the image holds its own copy
  EXPECT_EQ(image->Picture().Pixel(5, 5), clRed);
}

TEST(WidgetImage, AutoSizeTakesThePictureSize) {
  SmallForm f;
  auto* image = f.add<TImage>("I", &f.form, {0, 0, 10, 10});
  // With auto-size on, setting the picture replaces the 10 by 10 bounds given at creation.
  image->SetAutoSize(true);
  image->SetPicture(TBitmap(30, 17));
  EXPECT_EQ(image->Width(), 30);
  EXPECT_EQ(image->Height(), 17);
}

// Pixels that arrive when first asked for, counting how often they are asked for; until
// `ready`, an arrival of the wrong size.
struct CountedArrival : LatePixels {
  TBitmap picture;
  // Mutable because arrived() is const but still has to count its calls.
  mutable int asked = 0;
  bool ready = true;
  explicit CountedArrival(TBitmap p) : picture(std::move(p)) {}
  const TBitmap& arrived() const override {
    ++asked;
    // Static, since the caller gets a reference that must outlive the call.
    static const TBitmap wrong(1, 1);
    return ready ? picture : wrong;
  }
};

TEST(WidgetImage, ALatePictureIsWaitedForAtTheFirstLookAtItsPixelsAndEveryCopyGetsItsOwn) {
  SmallForm f;
  TBitmap tile(20, 20, clRed);
  tile.SetPixel(0, 19, clWhite);
  auto arrival = std::make_shared<CountedArrival>(tile);
  auto* owner = f.add<TImage>("Owner", &f.form, {0, 0, 5, 5});
  owner->SetAutoSize(true);
  // The size is promised up front, which lets auto-size and Opaque() answer without asking for
  // pixels.
  owner->SetPicture(TBitmap::Later(20, 20, arrival));
  auto* cell = f.add<TImage>("Cell", &f.form, {40, 0, 20, 20});
  // Copied while the pixels are still outstanding, so each image has to fetch its own later.
  cell->SetPicture(owner->Picture());
  EXPECT_EQ(owner->Width(), 20) << "the size is known before the pixels";
  EXPECT_TRUE(owner->Opaque());
  EXPECT_EQ(arrival->asked, 0) << "neither holding nor copying a picture looks at its pixels";

  EXPECT_EQ(cell->Picture().BottomLeft(), clWhite);
  EXPECT_EQ(cell->Picture(), tile);
  EXPECT_EQ(owner->Picture(), tile);
  EXPECT_EQ(owner->Picture().Pixel(1, 1), clRed);
  // The first look at the cell asks once and the first look at the owner once more; later looks
  // use what was taken. If Picture() returned a fresh waiting copy, every look would ask again.
  EXPECT_EQ(arrival->asked, 2) << "the picture and its copy take their pixels once each";

  TBitmap copy = cell->Picture();
  copy.SetPixel(5, 5, clBlack);
  EXPECT_EQ(cell->Picture().Pixel(5, 5), clRed) << "a copy made while waiting is a copy all the same";
  EXPECT_EQ(owner->Picture().Pixel(5, 5), clRed);
}

TEST(WidgetImage, ALatePictureThatArrivesAtAnotherSizeIsRefusedAndStaysWaited) {
  auto arrival = std::make_shared<CountedArrival>(TBitmap(20, 20, clGreen));
  arrival->ready = false;
  const TBitmap picture = TBitmap::Later(20, 20, arrival);
  // The arrival is 1 by 1 where 20 by 20 was promised. The refusal must leave the bitmap waiting,
  // so that the next look asks again.
  EXPECT_THROW(picture.Pixel(0, 0), std::runtime_error);
  arrival->ready = true;
  EXPECT_EQ(picture.Pixel(19, 19), clGreen) << "a refused arrival leaves no picture without pixels";
}

TEST(WidgetRepaint, AChangeBeneathAnOpaquePanelCostsNoDrawing) {
  SmallForm f;
  auto* under = f.add<TPanel>("Under", &f.form, {0, 0, 200, 200});
  auto* cell = f.add<TImage>("Cell", under, {20, 20, 20, 20});
  cell->SetPicture(TBitmap(20, 20, clRed));
  auto* cover = f.add<TPanel>("Cover", &f.form, {0, 0, 300, 300});
  // Building the form marked areas too; they are cleared so that only the changes below can show
  // up.
  f.form.TakeDirty();

  cell->Hide();
  cell->Show();
  cell->SetPicture(TBitmap(20, 20, clGreen));
  EXPECT_FALSE(f.form.HasDirty()) << "a covered cell must not be repainted";

  cover->Hide();
  ASSERT_TRUE(f.form.HasDirty());
  // Uncovering leaves its own areas to repaint, which would otherwise mix with the cell's.
  f.form.TakeDirty();
  cell->SetPicture(TBitmap(20, 20, clBlue));
  const auto dirty = f.form.TakeDirty();
  ASSERT_EQ(dirty.size(), 1u);
  EXPECT_EQ(dirty[0], (TRect{20, 20, 20, 20})) << "only the changed cell is repainted";

  under->Hide();
  f.form.TakeDirty();
  cell->SetPicture(TBitmap(20, 20, clRed));
  EXPECT_FALSE(f.form.HasDirty()) << "nothing inside a hidden panel shows";
}

TEST(WidgetRepaint, ChildrenAreClippedToTheirParent) {
  SmallForm f;
  auto* panel = f.add<TPanel>("P", &f.form, {100, 100, 50, 50});
  // On the form the image spans x 90 to 130 and y 130 to 170. The panel spans 100 to 150 both
  // ways, which leaves 30 by 20 at (100, 130).
  auto* image = f.add<TImage>("I", panel, {-10, 30, 40, 40});
  f.form.TakeDirty();
  image->SetPicture(TBitmap(40, 40, clRed));
  const auto dirty = f.form.TakeDirty();
  ASSERT_EQ(dirty.size(), 1u);
  EXPECT_EQ(dirty[0], (TRect{100, 130, 30, 20}));
}

TEST(WidgetLoop, TimersTickWhileAMessageBoxShowsAndBoxesNest) {
  SmallForm f;
  TTimer timer("T", f.app.timers());
  timer.SetInterval(100);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) {
    // The count goes up before the box opens, so a tick that comes while this call still waits
    // finds 3 and opens no further box.
    if (++ticks == 2) f.app.ShowMessage("inner");
  };
  f.events.pause(350);                    // the player reads the box for 350 ms
  f.events.push(KeyDownEvent{VK_F1});     // ignored by the box
  f.events.pause(150);                    // inner box opens at tick 2; closed by Enter below
  f.events.push(KeyDownEvent{VK_RETURN});
  f.events.push(KeyDownEvent{VK_SPACE});  // closes the outer box
  f.app.ShowMessage("outer");
  // Messages are listed in the order the boxes open, although the inner one, opened at 200 ms,
  // closes first.
  EXPECT_EQ(f.app.shown_messages(), (std::vector<std::string>{"outer", "inner"}));
  EXPECT_GE(ticks, 3);
  EXPECT_TRUE(f.form_keys.empty()) << "keys went past a message box";
  EXPECT_TRUE(f.form.ModalBoxes().empty());
  EXPECT_EQ(f.events.auto_answers(), 0);
}

TEST(WidgetLoop, ADesktopCloseEndsEveryOpenBox) {
  SmallForm f;
  TTimer timer("T", f.app.timers());
  timer.SetInterval(100);
  timer.OnTimer = [&](TObject*) {
    // Switched off before the box opens, so only one inner box can appear however long it waits.
    timer.SetEnabled(false);
    f.app.ShowMessage("inner");
  };
  f.events.pause(150);
  // The tick at 100 ms opened the inner box, so at 150 two are open and no key is scripted to
  // close either.
  f.events.push(CloseRequestEvent{});
  f.app.ShowMessage("outer");
  EXPECT_EQ(f.app.shown_messages(), (std::vector<std::string>{"outer", "inner"}));
  EXPECT_TRUE(f.form.Closed());
  EXPECT_TRUE(f.form.ModalBoxes().empty());
  EXPECT_EQ(f.events.auto_answers(), 0) << "a box was left waiting after the close";
}

TEST(WidgetLoop, AnExceptionEndsItsHandlerIsReportedAndTheProgramGoesOn) {
  SmallForm f;
  int after = 0;
  f.form.OnKeyDown = [&](TObject*, TKey& k, TShiftState) {
    // The throw skips the count, so only F2 adds to it. The exception's text becomes a shown
    // message and Dispatch returns as usual.
    if (k == VK_F1) throw std::runtime_error("File not found");
    ++after;
  };
  f.app.Dispatch(KeyDownEvent{VK_F1});
  f.app.Dispatch(KeyDownEvent{VK_F2});
  EXPECT_EQ(f.app.shown_messages(), (std::vector<std::string>{"File not found"}));
  EXPECT_EQ(after, 1);
}

TEST(WidgetLoop, ResizeBeforeTheFirstActivationWaitsForIt) {
  // Built by hand because SmallForm already activates its window, and here the resize has to come
  // first.
  VirtualClock clock;
  ScriptedEvents events{clock};
  HeadlessHost host;
  TApplication app{clock, events, host};
  TForm form{"F", app};
  std::vector<std::string> order;
  form.OnActivate = [&](TObject*) { order.push_back("activate"); };
  form.OnResize = [&](TObject*) { order.push_back("resize " + std::to_string(form.Width())); };
  app.Start(form);
  app.Dispatch(ResizeEvent{800, 600});
  app.Dispatch(ActivateEvent{});
  app.Dispatch(ActivateEvent{});  // activation handler runs once
  app.Dispatch(ResizeEvent{1024, 768});
  EXPECT_EQ(order, (std::vector<std::string>{"activate", "resize 800", "resize 1024"}));
}

TEST(WidgetLoop, ACloseRequestEndsTheLoopOnceControlIsBack) {
  SmallForm f;
  TTimer timer("T", f.app.timers());
  timer.SetInterval(10);
  timer.OnTimer = [&](TObject*) {};
  f.events.pause(25);
  f.events.push(CloseRequestEvent{});
  // The condition is never true, so only the close request can end the loop. It does so at 25 ms,
  // between the ticks at 20 and 30.
  f.app.RunUntil([] { return false; });
  EXPECT_TRUE(f.form.Closed());
  EXPECT_EQ(f.clock.now_ms(), 25);
}

}  // namespace
}  // namespace frost
