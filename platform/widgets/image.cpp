// image.cpp: TImage: picture assignment by copy, bitmap files, transparency and stretching.
#include "platform/widgets/image.h"

#include <utility>

#include "platform/widgets/application.h"
#include "platform/widgets/bitmap_reader.h"
#include "platform/widgets/form.h"

namespace frost {

// Holds a picture and keeps the control's size and repainting in step with it. Both assignments
// and file loading end in PictureChanged, which raises the version, fits the size if asked, then
// invalidates.
void TImage::SetPicture(const TBitmap& picture) {
  picture_ = picture;
  PictureChanged();
}

void TImage::SetPicture(TBitmap&& picture) {
  picture_ = std::move(picture);
  PictureChanged();
}

void TImage::PictureChanged() {
  ++picture_version_;
  // Fitting comes before Invalidate so that the area marked is that of the new bounds.
  if (auto_size_) FitToPicture();
  Invalidate();
}

void TImage::LoadFromFile(const std::string& path) {
  // The bitmap reader belongs to the application, reached only through the form, so the image
  // needs a form before it can load.
  TForm* form = Form();
  if (!form) throw BitmapError("cannot load \"" + path + "\" into an image that is on no form");
  // Decode first: a missing or broken file leaves the old picture in place.
  SetPicture(form->Application().bitmap_reader().load_file(path));
}

void TImage::SetAutoSize(bool v) {
  auto_size_ = v;
  if (v) FitToPicture();
}

void TImage::SetStretch(bool v) {
  if (v == stretch_) return;
  stretch_ = v;
  Invalidate();
}

void TImage::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Invalidate();
}

bool TImage::Opaque() const {
  if (transparent_ || picture_.Empty()) return false;
  // Unstretched, a 20x20 picture in a 32x32 control leaves a strip uncovered, so what lies beneath
  // must still be painted.
  return stretch_ || (picture_.Width() >= Width() && picture_.Height() >= Height());
}

void TImage::FitToPicture() {
  if (!picture_.Empty() && Align() != TAlign::alClient)
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

}  // namespace frost
