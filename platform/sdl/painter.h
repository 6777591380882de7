// painter.h: draws a form's control tree into an SDL surface, one dirty rectangle at a time.
#pragma once

#include <span>

#include <SDL.h>

#include "platform/widgets/form.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_renderer.h"

namespace frost {

class TButton;
class TEdit;
class TImage;
class TLabel;
class TListBox;
class TPanel;

// Paints what the platform's controls look like. Within each parent, children are drawn
// bottom to top (graphic beneath windowed, each in definition order), every one clipped to
// the rectangle being repainted and to the client areas of all its ancestors; the form's
// message boxes come last, above everything.
class Painter {
 public:
  explicit Painter(FontLibrary& fonts) : text_(fonts) {}

  // Rectangles are in the form's client coordinates, the target's origin at the client's.
  void paint(TForm& form, SDL_Surface* target, std::span<const TRect> rects);
  void paint_all(TForm& form, SDL_Surface* target);

  // The cached pictures belong to the form painted last; see PictureCache.
  PictureCache& pictures() { return pictures_; }
  TextRenderer& text() { return text_; }

 private:
  void paint_rect(TForm& form, const TRect& clip);
  // `screen` is the control's rectangle in client coordinates, `clip` lies inside it.
  void paint_tree(TControl& control, const TRect& screen, const TRect& clip);
  void paint_control(TControl& control, const TRect& screen, const TRect& clip);
  void paint_image(const TImage& image, const TRect& screen);
  void paint_label(const TLabel& label, const TRect& screen);
  void paint_panel(const TPanel& panel, const TRect& screen, const TRect& clip);
  void paint_edit(const TEdit& edit, const TRect& screen, const TRect& clip);
  void paint_button(const TButton& button, const TRect& screen, const TRect& clip);
  void paint_list_box(const TListBox& list, const TRect& screen, const TRect& clip);
  void paint_modal_box(const ModalBox& box, const TRect& clip);
  void clip_to(const TRect& clip);

  TextRenderer text_;
  PictureCache pictures_;
  SDL_Surface* target_ = nullptr;
  TForm* form_ = nullptr;
};

}  // namespace frost
