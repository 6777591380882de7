// form.cpp: TForm: focus routing, mouse hit-testing, resize and activation, repaint areas.
#include "platform/widgets/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/widgets/application.h"
#include "platform/widgets/window_host.h"

namespace frost {
namespace {

bool is_inside(const TControl* control, const TControl* ancestor) {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == ancestor) return true;
  return false;
}

// Hit-test below one parent: children top to bottom, descending into the first that takes it.
TControl* hit(TControl* parent, TPoint p) {
  const std::vector<TControl*> order = parent->PaintOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    TControl* c = *it;
    if (!c->Visible() || !c->Enabled()) continue;
    if (!c->VisibleScreenRect().contains(p)) continue;
    if (TControl* inner = hit(c, p)) return inner;
    return c;
  }
  return nullptr;
}

}  // namespace

TForm::TForm(std::string name, TApplication& app)
    : TControl(std::move(name), ControlLayer::Windowed), app_(app) {}

TForm::~TForm() {
  // Children first: they unhook themselves from their parents as they go.
  by_name_.clear();
  while (!owned_.empty()) owned_.pop_back();
}

TComponent* TForm::FindComponent(const std::string& name) const {
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

void TForm::SetCaption(const std::string& c) {
  caption_ = c;
  if (host_) host_->set_caption(c);
}

void TForm::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  InvalidateAll();
}

void TForm::SetWindowState(TWindowState s) {
  window_state_ = s;
  // A closed window is gone from the screen: there is nothing left to maximise.
  if (s == TWindowState::wsMaximized && host_ && !closed_) host_->maximize(*this);
}

void TForm::FocusControl(TControl* control) {
  if (control == nullptr || control == this) {
    if (active_control_) active_control_->Invalidate();
    active_control_ = nullptr;
    return;
  }
  if (!control->AcceptsFocus() || !control->Showing() || !control->EffectivelyEnabled())
    throw std::runtime_error("Cannot focus a disabled or invisible window");
  if (active_control_) active_control_->Invalidate();
  active_control_ = control;
  control->Invalidate();
}

void TForm::ControlLostAbility(TControl* control) {
  if (active_control_ && is_inside(active_control_, control)) {
    active_control_->Invalidate();
    active_control_ = nullptr;
  }
  if (mouse_down_control_ && is_inside(mouse_down_control_, control)) mouse_down_control_ = nullptr;
}

void TForm::Close() { closed_ = true; }

TControl* TForm::ControlAt(TPoint p) {
  if (TControl* c = hit(this, p)) return c;
  return this;
}

void TForm::AddDirty(const TRect& r) {
  const TRect clipped = r.intersection({0, 0, Width(), Height()});
  if (clipped.empty()) return;
  for (TRect& d : dirty_) {
    if (d.contains(clipped)) return;
    if (d.intersects(clipped)) {
      d = d.united(clipped);
      return;
    }
  }
  dirty_.push_back(clipped);
  // Many scattered changes at once (a new game clearing the board): one area is cheaper.
  if (dirty_.size() > 64) {
    TRect all;
    for (const TRect& d : dirty_) all = all.united(d);
    dirty_ = {all};
  }
}

std::vector<TRect> TForm::TakeDirty() { return std::exchange(dirty_, {}); }

void TForm::HandleResize(int width, int height) {
  const bool changed = width != Width() || height != Height();
  SetBounds(Left(), Top(), width, height);
  if (!changed) return;
  InvalidateAll();
  if (closed_) return;  // the window is on its way out; nobody sees its layout any more
  // Nothing the form shows is ready before its first activation: the size waits until then.
  if (!activated_) {
    resize_pending_ = true;
    return;
  }
  RunResize();
}

void TForm::HandleActivate() {
  if (activated_) return;
  activated_ = true;
  if (OnActivate) OnActivate(this);
  // A window that is shown has been sized once, even when activation did not change it.
  if (!closed_ && (resize_pending_ || !resized_once_)) RunResize();
}

void TForm::HandleFocusLost() {
  // Before the first activation the window has shown nothing that could lose anything.
  if (!activated_ || closed_) return;
  if (OnDeactivate) OnDeactivate(this);
}

void TForm::RunResize() {
  resize_pending_ = false;
  resized_once_ = true;
  if (OnResize) OnResize(this);
}

void TForm::HandleKeyDown(TKey key, TShiftState shift) {
  if (active_control_) {
    active_control_->KeyDown(key, shift);
    return;
  }
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TForm::HandleTextInput(const std::string& text) {
  if (active_control_) active_control_->TextInput(text);
}

void TForm::HandleMouseMove(TPoint p, TShiftState shift) {
  TControl* target = ControlAt(p);
  if (target->OnMouseMove) {
    const TRect r = target->ScreenRect();
    target->OnMouseMove(target, shift, p.x - r.left, p.y - r.top);
  }
}

void TForm::HandleMouseButton(TPoint p, bool down, TShiftState) {
  TControl* target = ControlAt(p);
  if (down) {
    mouse_down_control_ = target;
    if (target != this && target->AcceptsFocus()) FocusControl(target);
    return;
  }
  TControl* pressed = std::exchange(mouse_down_control_, nullptr);
  if (pressed == target) target->Click();
}

}  // namespace frost
