// list_box.cpp: TListBox item changes.
#include "platform/widgets/list_box.h"

#include <stdexcept>

namespace frost {

// Each change to the items or the look requests a repaint at once, even when the new value equals
// the old.
void TListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  Invalidate();
}

void TListBox::SetItem(std::size_t index, const std::string& text) {
  // Replaces existing items only: with three items, 2 is accepted and 3 throws before anything
  // changes.
  if (index >= items_.size()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  items_[index] = text;
  Invalidate();
}

void TListBox::SetItemHeight(int h) {
  item_height_ = h;
  Invalidate();
}

void TListBox::SetColor(TColor c) {
  color_ = c;
  Invalidate();
}

void TListBox::SetBorderNone(bool v) {
  border_none_ = v;
  Invalidate();
}

}  // namespace frost
