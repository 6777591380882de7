// edit.h: TEdit, a one-line text box; its key handler runs before it edits, and its text
// filter decides which characters it takes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/widgets/control.h"

namespace frost {

// Takes text about to enter a box, as UTF-8, and returns the part of it the box may hold, in
// order. What a box may hold is its owner's business: the toolkit knows no file behind it.
using TTextFilter = std::function<std::string(std::string_view Text)>;

class TEdit : public TControl {
 public:
  explicit TEdit(std::string name) : TControl(std::move(name), ControlLayer::Windowed) {}

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // Caret position in bytes of Text (always on a character boundary).
  std::size_t CaretPosition() const { return caret_; }

  TKeyEvent OnKeyDown;
  // Every text that enters the box passes it: each typed, pasted or composed run of
  // characters, and SetText. Unset, every printable character is taken.
  TTextFilter TextFilter;

  bool Opaque() const override { return true; }
  bool AcceptsFocus() const override { return true; }
  void KeyDown(TKey& key, TShiftState shift) override;
  void TextInput(const std::string& utf8) override;

 private:
  std::string text_;
  std::size_t caret_ = 0;
};

}  // namespace frost
