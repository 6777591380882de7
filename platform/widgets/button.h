// button.h: TButton, pressed by a click, or by Enter or Space while it holds the focus.
#pragma once

#include <string>

#include "platform/widgets/control.h"

namespace frost {

class TButton : public TControl {
 public:
  explicit TButton(std::string name) : TControl(std::move(name), ControlLayer::Windowed) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);

  bool Opaque() const override { return true; }
  bool AcceptsFocus() const override { return true; }
  // Every key but Enter and Space is ignored: it never reaches the window.
  void KeyDown(TKey& key, TShiftState shift) override;

 private:
  std::string caption_;
};

}  // namespace frost
