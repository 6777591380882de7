// modal_box.h: a message box drawn inside the window, with one OK button.
#pragma once

#include <string>

#include "platform/widgets/geometry.h"

namespace frost {

enum class ModalKind : std::uint8_t { Message, Error };

struct ModalBox {
  std::string text;
  ModalKind kind = ModalKind::Message;
  std::string title;
  TRect rect;     // form client coordinates
  TRect ok_rect;  // the OK button
  bool closed = false;
};

}  // namespace frost
