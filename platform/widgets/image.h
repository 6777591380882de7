// image.h: TImage, a graphic control that shows a picture, optionally stretched or keyed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/control.h"

namespace frost {

class TImage : public TControl {
 public:
  explicit TImage(std::string name) : TControl(std::move(name), ControlLayer::Graphic) {}

  const TBitmap& Picture() const { return picture_; }
  // Copies the picture: images never share one.
  void SetPicture(const TBitmap& picture);
  // The same for a picture nobody else holds: its pixels are taken instead of copied.
  void SetPicture(TBitmap&& picture);
  // Replaces the picture with a BMP file; throws BitmapError and keeps the old picture on failure.
  void LoadFromFile(const std::string& path);
  // Grows with every picture change, so a painter can cache what it made of the picture.
  std::uint64_t PictureVersion() const { return picture_version_; }

  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool v);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  // Leaves out every pixel of the picture's bottom-left colour.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);

  bool Opaque() const override;

 private:
  void FitToPicture();
  void PictureChanged();

  TBitmap picture_;
  std::uint64_t picture_version_ = 0;
  bool auto_size_ = false;
  bool stretch_ = false;
  bool transparent_ = false;
};

}  // namespace frost
