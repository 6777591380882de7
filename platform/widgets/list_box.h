// list_box.h: TListBox, a column of text items, one per ItemHeight pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/control.h"

namespace frost {

class TListBox : public TControl {
 public:
  explicit TListBox(std::string name) : TControl(std::move(name), ControlLayer::Windowed) {}

  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  // Item index counted from 0, as the platform counts list items.
  void SetItem(std::size_t index, const std::string& text);
  int ItemHeight() const { return item_height_; }
  void SetItemHeight(int h);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  bool BorderNone() const { return border_none_; }
  void SetBorderNone(bool v);

  bool Opaque() const override { return true; }

 private:
  std::vector<std::string> items_;
  int item_height_ = 13;
  TColor color_ = clWindow;
  bool border_none_ = false;
};

}  // namespace frost
