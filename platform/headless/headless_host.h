// headless_host.h: a screen that is not there: forms run, size and repaint with no display.
#pragma once

#include <cstdint>

#include "platform/widgets/window_host.h"

namespace frost {

class HeadlessHost final : public WindowHost {
 public:
  HeadlessHost(int display_width = 1280, int display_height = 1024)
      : display_width_(display_width), display_height_(display_height) {}

  void set_display_size(int width, int height) {
    display_width_ = width;
    display_height_ = height;
  }
  void show(TForm& form) override;
  void maximize(TForm& form) override;
  void set_caption(const std::string&) override {}
  // Forgets the pending areas; counts the pixels that a real screen would have drawn.
  void present(TForm& form) override;
  void close() override {}

  std::int64_t presented_pixels() const { return presented_pixels_; }
  // The whole-number scale the window is drawn at on this display (1 on all but large ones).
  int scale() const;

 private:
  int display_width_;
  int display_height_;
  std::int64_t presented_pixels_ = 0;
};

}  // namespace frost
