// label.h: TLabel, a graphic control that shows one line of text.
#pragma once

#include <string>

#include "platform/widgets/control.h"

namespace frost {

enum class TAlignment : std::uint8_t { taLeftJustify, taCenter };

class TLabel : public TControl {
 public:
  explicit TLabel(std::string name) : TControl(std::move(name), ControlLayer::Graphic) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  // A label that sizes itself takes the size of its text whenever the text or font changes.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool v) { auto_size_ = v; }
  // A transparent label paints only its text; otherwise it fills its box with Color.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  TColor Color() const { return color_; }
  void SetColor(TColor c);

  bool Opaque() const override { return !transparent_; }

 private:
  void FitToText();

  std::string caption_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool auto_size_ = true;
  bool transparent_ = false;
  TColor color_ = clBtnFace;
};

}  // namespace frost
