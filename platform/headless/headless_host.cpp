// headless_host.cpp: sizing and repaint accounting without a display.
#include "platform/headless/headless_host.h"

#include "platform/widgets/display_scale.h"
#include "platform/widgets/form.h"

namespace frost {

void HeadlessHost::show(TForm&) {}

void HeadlessHost::maximize(TForm& form) {
  form.SetLeft(0);
  form.SetTop(0);
  // A large display lays the form out for its size divided by the scale.
  form.HandleResize(display_width_ / scale(), display_height_ / scale());
}

int HeadlessHost::scale() const { return display_scale(display_width_, display_height_); }

void HeadlessHost::present(TForm& form) {
  const auto dirty = form.TakeDirty();
  if (dirty.empty()) return;
  const std::int64_t scale_squared = static_cast<std::int64_t>(scale()) * scale();
  for (const TRect& r : dirty) presented_pixels_ += static_cast<std::int64_t>(r.width) * r.height * scale_squared;
}

}  // namespace frost
