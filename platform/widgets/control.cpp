// control.cpp: the control tree, geometry and repaint bookkeeping shared by every control.
#include "platform/widgets/control.h"

#include <algorithm>

#include "platform/widgets/form.h"

namespace frost {

TControl::TControl(std::string name, ControlLayer layer)
    : TComponent(std::move(name)), layer_(layer) {}

TControl::~TControl() {
  // The form destroys its components in reverse order of creation, children first; nothing
  // is repainted from here, the form may already be half gone.
  if (parent_) parent_->remove_child(this);
  for (TControl* child : children_) child->parent_ = nullptr;
}

void TControl::remove_child(TControl* child) {
  std::erase(children_, child);
  if (child->layer_ == ControlLayer::Windowed) --windowed_children_;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->index_in_parent_ = i;
}

void TControl::SetParent(TControl* parent) {
  if (parent == parent_) return;
  Invalidate();
  if (parent_) parent_->remove_child(this);
  parent_ = parent;
  if (parent_) {
    index_in_parent_ = parent_->children_.size();
    parent_->children_.push_back(this);
    if (layer_ == ControlLayer::Windowed) ++parent_->windowed_children_;
    if (align_ == TAlign::alClient) ParentResized();
  }
  Invalidate();
}

std::vector<TControl*> TControl::PaintOrder() const {
  std::vector<TControl*> order;
  order.reserve(children_.size());
  for (TControl* c : children_)
    if (c->layer_ == ControlLayer::Graphic) order.push_back(c);
  for (TControl* c : children_)
    if (c->layer_ == ControlLayer::Windowed) order.push_back(c);
  return order;
}

TForm* TControl::Form() {
  TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm*>(c);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect next{left, top, std::max(0, width), std::max(0, height)};
  if (next == bounds_) return;
  const bool resized = next.width != bounds_.width || next.height != bounds_.height;
  Invalidate();
  bounds_ = next;
  Invalidate();
  if (resized)
    for (TControl* child : children_) child->ParentResized();
}

void TControl::ParentResized() {
  if (align_ == TAlign::alClient && parent_)
    SetBounds(0, 0, parent_->Width(), parent_->Height());
}

TRect TControl::ScreenRect() const {
  TRect r = bounds_;
  // The form's own Left and Top place the window on the desktop, not in its client area.
  for (const TControl* p = parent_; p && p->parent_; p = p->parent_) r = r.offset(p->Left(), p->Top());
  if (!parent_) return {0, 0, bounds_.width, bounds_.height};
  return r;
}

TRect TControl::VisibleScreenRect() const {
  TRect r = ScreenRect();
  for (const TControl* p = parent_; p; p = p->parent_) r = r.intersection(p->ScreenRect());
  return r;
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  if (!v) Invalidate();
  visible_ = v;
  if (v) Invalidate();
  if (!v)
    if (TForm* f = Form()) f->ControlLostAbility(this);
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Invalidate();
  if (!v)
    if (TForm* f = Form()) f->ControlLostAbility(this);
}

bool TControl::EffectivelyEnabled() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::SetAlign(TAlign a) {
  align_ = a;
  ParentResized();
}

void TControl::SetFont(const TFont& f) {
  if (f == font_) return;
  font_ = f;
  Invalidate();
}

void TControl::SetFontSize(int points) {
  TFont f = font_;
  f.SetSize(points);
  SetFont(f);
}

void TControl::SetFontColor(TColor c) {
  TFont f = font_;
  f.Color = c;
  SetFont(f);
}

void TControl::KeyDown(TKey&, TShiftState) {}
void TControl::TextInput(const std::string&) {}
void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::Invalidate() {
  // Only what could be seen needs drawing: a hidden control, or anything inside a hidden
  // parent, never shows. SetVisible calls this while the control is still visible.
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return;
  InvalidateRect(VisibleScreenRect());
}

// Above a control lie the later siblings of its own layer, and for a graphic control every
// windowed sibling too (the paint order of PaintOrder).
bool TControl::covered_by_later_sibling(const TControl& parent, const TControl& node, const TRect& screen_rect) {
  // Siblings are compared in the parent's own coordinates: their bounds as they stand, with
  // no walk up the parents for each of them. The form's children are placed on the screen
  // as they are.
  const TRect parent_screen = parent.parent_ ? parent.ScreenRect() : TRect{};
  const TRect local = screen_rect.offset(-parent_screen.left, -parent_screen.top);
  const auto covers = [&](const TControl* c) { return c->visible_ && c->bounds_.contains(local) && c->Opaque(); };
  const std::vector<TControl*>& siblings = parent.children_;
  for (std::size_t i = node.index_in_parent_ + 1; i < siblings.size(); ++i)
    if (siblings[i]->layer_ == node.layer_ && covers(siblings[i])) return true;
  if (node.layer_ == ControlLayer::Graphic && parent.windowed_children_ > 0)
    for (const TControl* c : siblings)
      if (c->layer_ == ControlLayer::Windowed && covers(c)) return true;
  return false;
}

void TControl::InvalidateRect(const TRect& screen_rect) {
  if (screen_rect.empty()) return;
  TForm* form = Form();
  if (!form) return;
  // Skip the repaint when an opaque, showing sibling of this control or of an ancestor lies
  // above it and covers the whole area: the attract pattern under the intro picture, say.
  // Walks the siblings in place: the playfield has more than 600 of them, and this runs for
  // every cell that changes.
  const TControl* node = this;
  while (node->parent_) {
    const TControl* parent = node->parent_;
    if (covered_by_later_sibling(*parent, *node, screen_rect)) return;
    node = parent;
    if (!node->visible_) return;
  }
  form->AddDirty(screen_rect);
}

}  // namespace frost
