// panel.h: TPanel, a windowed control that fills its area with a colour and holds others.
#pragma once

#include <string>

#include "platform/widgets/control.h"

namespace frost {

enum class TBevel : std::uint8_t { bvNone, bvRaised };

class TPanel : public TControl {
 public:
  explicit TPanel(std::string name) : TControl(std::move(name), ControlLayer::Windowed) {}

  TColor Color() const { return color_; }
  void SetColor(TColor c);
  // Drawn centred; a panel without a caption leaves this empty.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  TBevel BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevel b);

  bool Opaque() const override { return true; }

 private:
  TColor color_ = clBtnFace;
  std::string caption_;
  TBevel bevel_outer_ = TBevel::bvRaised;
};

}  // namespace frost
