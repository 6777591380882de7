// window_host.h: what a form needs from the screen it lives on (SDL, or none in tests).
#pragma once

#include <string>

namespace frost {

class TForm;

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void show(TForm& form) = 0;
  // Sizes the window to the whole display; the new size reaches the form as a resize.
  virtual void maximize(TForm& form) = 0;
  virtual void set_caption(const std::string& caption) = 0;
  // Draws what changed since the last call.
  virtual void present(TForm& form) = 0;
  virtual void close() = 0;
};

}  // namespace frost
