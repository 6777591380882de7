// label.cpp: TLabel: caption, alignment, self-sizing and transparency.
#include "platform/widgets/label.h"

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"

namespace frost {

// Setters ignore an unchanged value and otherwise request a repaint; a new caption is also
// measured first when the label sizes itself.
void TLabel::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  if (auto_size_) FitToText();
  Invalidate();
}

void TLabel::SetAlignment(TAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  Invalidate();
}

void TLabel::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Invalidate();
}

void TLabel::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Invalidate();
}

void TLabel::FitToText() {
  // Text is measured by the application, so without a form the label keeps its present size. The
  // measured x and y become width and height.
  TForm* form = Form();
  if (!form) return;
  const TPoint size = form->Application().measurer().text_size(Font(), caption_);
  SetBounds(Left(), Top(), size.x, size.y);
}

}  // namespace frost
