// edit.h: TEdit, a one-line text box; its key handler runs before it edits.
#pragma once

#include <string>

#include "platform/widgets/control.h"

namespace frost {

class TEdit : public TControl {
 public:
  explicit TEdit(std::string name) : TControl(std::move(name), ControlLayer::Windowed) {}

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // Caret position in bytes of Text (always on a character boundary).
  std::size_t CaretPosition() const { return caret_; }

  TKeyEvent OnKeyDown;

  bool Opaque() const override { return true; }
  bool AcceptsFocus() const override { return true; }
  void KeyDown(TKey& key, TShiftState shift) override;
  void TextInput(const std::string& utf8) override;

 private:
  std::string text_;
  std::size_t caret_ = 0;
};

}  // namespace frost
