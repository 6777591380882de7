// headless_host.cpp: sizing and repaint accounting without a display.
#include "platform/headless_host.h"

#include "platform/form.h"

namespace frost {

void HeadlessHost::show(TForm&) {}

void HeadlessHost::maximize(TForm& form) {
  form.SetLeft(0);
  form.SetTop(0);
  form.HandleResize(display_width_, display_height_);
}

void HeadlessHost::present(TForm& form) {
  const auto dirty = form.TakeDirty();
  if (dirty.empty()) return;
  for (const TRect& r : dirty) presented_pixels_ += static_cast<std::int64_t>(r.width) * r.height;
}

}  // namespace frost
