// sdl_cursor_test.cpp: which controls show the cross-hair pointer.
#include <gtest/gtest.h>

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/headless/headless_host.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel.h"
#include "platform/headless/scripted_events.h"
#include "platform/sdl/pointer_cursor.h"

namespace frost {
namespace {

// Builds a small form on a headless host and asks cursor_at which pointer belongs at chosen
// points; the tree of controls alone decides, with no window and no mouse movement. An image left
// at the default cursor takes the cross of the panel holding it, while a panel inside that panel
// keeps its own default.
TEST(SdlCursor, CrossHairOverCrossControlsAndGraphicChildrenOfThem) {
  VirtualClock clock;
  ScriptedEvents events{clock};
  HeadlessHost host;
  TApplication app{clock, events, host};
  TForm form{"Form", app};
  form.SetClientSize(300, 200);

  // A playfield with the cross, its cells keeping the default, as in the game's window.
  auto* field = form.Own<TPanel>("Field");
  field->SetParent(&form);
  field->SetBounds(0, 0, 100, 100);
  field->SetCursor(TCursor::crCross);
  auto* cell = form.Own<TImage>("Cell");
  cell->SetParent(field);
  cell->SetBounds(0, 0, 20, 20);
  auto* inner = form.Own<TPanel>("Inner");
  inner->SetParent(field);
  // Covers 50 to 79 both ways, so (60, 60) meets this panel while (50, 10) meets only the field
  // around it.
  inner->SetBounds(50, 50, 30, 30);
  auto* marked = form.Own<TImage>("Marked");
  marked->SetParent(&form);
  marked->SetBounds(150, 0, 20, 20);
  marked->SetCursor(TCursor::crCross);

  EXPECT_EQ(cursor_at(form, {50, 10}), TCursor::crCross) << "the panel itself";
  EXPECT_EQ(cursor_at(form, {5, 5}), TCursor::crCross) << "a graphic child shows its panel's cursor";
  EXPECT_EQ(cursor_at(form, {60, 60}), TCursor::crDefault) << "a windowed child has its own";
  EXPECT_EQ(cursor_at(form, {155, 5}), TCursor::crCross) << "a control's own cross";
  EXPECT_EQ(cursor_at(form, {250, 150}), TCursor::crDefault) << "the bare form";
  // The same point gave the cross just before, so visibility is all that changes; the point now
  // falls to the form.
  marked->Hide();
  EXPECT_EQ(cursor_at(form, {155, 5}), TCursor::crDefault) << "a hidden control is not under the pointer";
}

}  // namespace
}  // namespace frost
