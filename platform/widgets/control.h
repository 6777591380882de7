// control.h: the base of every visual control: place, size, visibility, font and tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/component.h"
#include "platform/widgets/font.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/handlers.h"

namespace frost {

class TForm;

enum class TAlign : std::uint8_t { alNone, alClient };
enum class TCursor : std::uint8_t { crDefault, crCross };

// Graphic controls (images, labels) paint on their parent's surface and so lie beneath every
// windowed control (panels, edits, buttons, list boxes) of the same parent.
enum class ControlLayer : std::uint8_t { Graphic, Windowed };

class TControl : public TComponent {
 public:
  TControl(std::string name, ControlLayer layer);
  ~TControl() override;

  ControlLayer Layer() const { return layer_; }

  // The tree. A control joins its parent's list at the end, so later controls lie above.
  TControl* Parent() const { return parent_; }
  void SetParent(TControl* parent);
  const std::vector<TControl*>& Controls() const { return children_; }
  // Children bottom to top: graphic controls first, then windowed, each in definition order.
  std::vector<TControl*> PaintOrder() const;
  // True when PaintOrder() is Controls() as they stand: every child graphic, or every one windowed.
  bool ChildrenInOneLayer() const {
    return windowed_children_ == 0 || windowed_children_ == static_cast<int>(children_.size());
  }
  TForm* Form();

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return bounds_; }
  // Position in the form's client area.
  TRect ScreenRect() const;
  // The part of ScreenRect that the ancestors' client areas leave visible.
  TRect VisibleScreenRect() const;

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible with every ancestor visible.
  bool Showing() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Enabled with every ancestor enabled.
  bool EffectivelyEnabled() const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c) { cursor_ = c; }

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& f);
  void SetFontSize(int points);
  void SetFontColor(TColor c);

  TNotifyEvent OnClick;
  TMouseMoveEvent OnMouseMove;

  // Whether the control paints every pixel of its rectangle, hiding what lies beneath.
  virtual bool Opaque() const { return false; }
  // Takes the keyboard focus (edit boxes, buttons).
  virtual bool AcceptsFocus() const { return false; }
  // Key and text input while the control holds the focus.
  virtual void KeyDown(TKey& key, TShiftState shift);
  virtual void TextInput(const std::string& utf8);
  virtual void Click();

  // Marks the control's visible area for repainting.
  void Invalidate();

 protected:
  void InvalidateRect(const TRect& screen_rect);
  static bool covered_by_later_sibling(const TControl& parent, const TControl& node, const TRect& screen_rect);
  virtual void ParentResized();

 private:
  ControlLayer layer_;
  void remove_child(TControl* child);

  TControl* parent_ = nullptr;
  std::vector<TControl*> children_;
  std::size_t index_in_parent_ = 0;  // where this control stands in parent_->children_
  int windowed_children_ = 0;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TAlign align_ = TAlign::alNone;
  TCursor cursor_ = TCursor::crDefault;
  TFont font_;
};

}  // namespace frost
