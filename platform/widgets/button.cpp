// button.cpp: TButton: Enter and Space press it, other keys do nothing.
#include "platform/widgets/button.h"

namespace frost {

void TButton::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  Invalidate();
}

void TButton::KeyDown(TKey& key, TShiftState) {
  if (key == VK_RETURN || key == VK_SPACE) Click();
}

}  // namespace frost
