// panel.cpp: TPanel property changes.
#include "platform/widgets/panel.h"

namespace frost {

// Each setter returns early when the value is unchanged, so only a real change is stored and then
// reaches Invalidate.
void TPanel::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Invalidate();
}

void TPanel::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  Invalidate();
}

void TPanel::SetBevelOuter(TBevel b) {
  if (b == bevel_outer_) return;
  bevel_outer_ = b;
  Invalidate();
}

}  // namespace frost
