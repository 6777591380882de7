// window_definition.h: the layout of a window description: its controls, timers and the
// names of the handlers they are bound to, as plain data.
#pragma once

#include <cstdint>
#include <span>

#include "platform/widgets/color.h"
#include "platform/widgets/font.h"

namespace frost {

enum class ControlClass : std::uint8_t { Image, Label, Panel, Edit, Button, ListBox };

enum DefinitionFlag : std::uint32_t {
  kHidden = 1 << 0,
  kDisabled = 1 << 1,
  kAlignClient = 1 << 2,
  kAutoSize = 1 << 3,     // images: take the picture's size
  kFixedSize = 1 << 4,    // labels: keep the stored box (AutoSize = False)
  kStretch = 1 << 5,
  kTransparent = 1 << 6,
  kCentered = 1 << 7,     // labels: Alignment = taCenter
  kNoBevel = 1 << 8,      // panels: BevelOuter = bvNone
  kCrossCursor = 1 << 9,
  kNoBorder = 1 << 10,    // list boxes: BorderStyle = bsNone
};

inline constexpr TColor kNoColor = 0xFFFFFFFF;

struct FontDefinition {
  const char* name;
  int height;  // negative: pixels without internal leading
  TColor color;
  std::uint8_t style;
  TFontCharset charset;
};

// One control, or a numbered family of them (Image1 ... Image616): a family's members are
// named name + number, and member i (from 0) sits at left + i * step_left, top + i * step_top,
// held within max_left, max_top. Handler names of a family hold '*' for the member number.
struct ControlDefinition {
  const char* name;
  ControlClass control_class;
  const char* parent;  // nullptr: the window itself
  int left, top, width, height;
  std::uint32_t flags = 0;
  const FontDefinition* font = nullptr;  // nullptr: the window's font
  TColor color = kNoColor;
  const char* caption = nullptr;
  const char* picture = nullptr;  // name of a stored picture
  const char* on_click = nullptr;
  const char* on_mouse_move = nullptr;
  const char* on_key_down = nullptr;
  std::span<const char* const> items = {};  // list boxes
  int item_height = 0;
  int family_first = 0;  // family: number of the first member
  int family_count = 0;  // family: how many members (0: a single control)
  int step_left = 0, step_top = 0;
  int max_left = 1 << 30, max_top = 1 << 30;
};

struct TimerDefinition {
  const char* name;
  bool enabled;
  int interval_ms;
  const char* on_timer;
};

struct WindowDefinition {
  const char* name;
  int left, top, client_width, client_height;
  const char* caption;
  TColor color;
  FontDefinition font;
  const char* on_create;
  const char* on_activate;
  const char* on_resize;
  const char* on_key_down;
  std::span<const ControlDefinition> controls;  // definition order: bottom to top
  std::span<const TimerDefinition> timers;
};

// The description of the game's main window.
const WindowDefinition& main_form_definition();

}  // namespace frost
