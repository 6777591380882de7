// painter.cpp: the look of each control, drawn with SDL surfaces and SDL_ttf text.
#include "platform/sdl/painter.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/panel.h"
#include "platform/sdl/surface_drawing.h"

namespace frost {
namespace {

// Text of a disabled control, as the platform greys it.
constexpr TColor kGrayText = clBtnShadow;
// Controls with a two-pixel edge (edits, bordered lists, buttons) draw inside it.
constexpr int kEdge = 2;
// A list item starts this far from the list's left side.
constexpr int kItemIndent = 2;
// An edit's text starts one pixel inside its edge.
constexpr int kEditIndent = kEdge + 1;

// Message boxes: a title bar across the top inside the edge, the text below it, the error
// mark to the left of the text. The application sizes a box for its text at 13 pixels with
// 30 pixels each side; the mark takes the left margin and a little of the right.
constexpr int kBoxEdge = 3;
constexpr int kTitleHeight = 18;
constexpr int kBoxTextHeight = -13;
constexpr int kTextMargin = 30;
constexpr int kTextGap = 14;
constexpr int kMarkLeft = 10;
constexpr int kMarkSize = 24;
constexpr int kMarkGap = 8;

TRect inset(const TRect& r, int by) { return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by}; }

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

void Painter::paint(TForm& form, SDL_Surface* target, std::span<const TRect> rects) {
  target_ = target;
  form_ = &form;
  const TRect surface{0, 0, target->w, target->h};
  const TRect client = surface.intersection({0, 0, form.Width(), form.Height()});
  for (const TRect& rect : rects) {
    const TRect clip = rect.intersection(client);
    if (!clip.empty()) paint_rect(form, clip);
  }
  SDL_SetClipRect(target, nullptr);
  target_ = nullptr;
  form_ = nullptr;
}

void Painter::paint_all(TForm& form, SDL_Surface* target) {
  const TRect whole{0, 0, target->w, target->h};
  paint(form, target, std::span<const TRect>(&whole, 1));
}

void Painter::paint_rect(TForm& form, const TRect& clip) {
  // A box shown while the form activates (a sound library that fails to load) stands on the
  // black the window opened with, not on panels still at their design places: the layout
  // waits for the library, since it cues the intro music.
  if (form.Activated() && !form.LaidOut()) {
    clip_to(clip);
    fill_rect(target_, clip, clBlack);
  } else {
    paint_tree(form, {0, 0, form.Width(), form.Height()}, clip);
  }
  for (const ModalBox* box : form.ModalBoxes())
    if (box != nullptr && !box->closed && box->rect.intersects(clip)) paint_modal_box(*box, clip);
}

void Painter::clip_to(const TRect& clip) {
  const SDL_Rect r = to_sdl(clip);
  SDL_SetClipRect(target_, &r);
}

void Painter::paint_tree(TControl& control, const TRect& screen, const TRect& clip) {
  if (control.Controls().empty()) {
    paint_control(control, screen, clip);
    return;
  }
  // Children all of one layer are painted as they stand: no copy of the playfield's 600-odd
  // cells for every rectangle repainted.
  std::vector<TControl*> mixed;
  if (!control.ChildrenInOneLayer()) mixed = control.PaintOrder();
  const std::vector<TControl*>& order = control.ChildrenInOneLayer() ? control.Controls() : mixed;
  // Whatever lies beneath the topmost opaque child that covers the whole clip is never seen:
  // start there (a timer repainting the attract pattern under the intro picture costs
  // nothing but this search).
  std::size_t first = 0;
  bool paint_self = true;
  for (std::size_t i = order.size(); i-- > 0;) {
    const TControl& child = *order[i];
    if (!child.Visible() || !child.Opaque()) continue;
    if (child.BoundsRect().offset(screen.left, screen.top).contains(clip)) {
      first = i;
      paint_self = false;
      break;
    }
  }
  if (paint_self) paint_control(control, screen, clip);
  // Nor is a child whose part of the clip an opaque sibling painted after it covers: the
  // window's background under the intro's picture, which a page need not even have yet.
  std::vector<std::pair<std::size_t, TRect>> covers;
  for (std::size_t i = first + 1; i < order.size(); ++i)
    if (order[i]->Visible() && order[i]->Opaque())
      covers.emplace_back(i, order[i]->BoundsRect().offset(screen.left, screen.top));
  for (std::size_t i = first; i < order.size(); ++i) {
    TControl& child = *order[i];
    if (!child.Visible()) continue;
    const TRect child_screen = child.BoundsRect().offset(screen.left, screen.top);
    const TRect child_clip = clip.intersection(child_screen);
    if (child_clip.empty()) continue;
    const bool covered = std::any_of(covers.begin(), covers.end(), [&](const auto& cover) {
      return cover.first > i && cover.second.contains(child_clip);
    });
    if (!covered) paint_tree(child, child_screen, child_clip);
  }
}

void Painter::paint_control(TControl& control, const TRect& screen, const TRect& clip) {
  clip_to(clip);
  if (auto* image = dynamic_cast<TImage*>(&control)) return paint_image(*image, screen);
  if (auto* label = dynamic_cast<TLabel*>(&control)) return paint_label(*label, screen);
  if (auto* panel = dynamic_cast<TPanel*>(&control)) return paint_panel(*panel, screen, clip);
  if (auto* edit = dynamic_cast<TEdit*>(&control)) return paint_edit(*edit, screen, clip);
  if (auto* button = dynamic_cast<TButton*>(&control)) return paint_button(*button, screen, clip);
  if (auto* list = dynamic_cast<TListBox*>(&control)) return paint_list_box(*list, screen, clip);
  if (auto* form = dynamic_cast<TForm*>(&control)) return fill_rect(target_, screen, form->Color());
}

void Painter::paint_image(const TImage& image, const TRect& screen) {
  SDL_Surface* picture = pictures_.surface_for(image, *target_->format);
  if (picture == nullptr) return;  // an image without a picture is a see-through hit area
  SDL_Rect at{screen.left, screen.top, picture->w, picture->h};
  SDL_BlitSurface(picture, nullptr, target_, &at);
}

void Painter::paint_label(const TLabel& label, const TRect& screen) {
  if (!label.Transparent()) fill_rect(target_, screen, label.Color());
  const TFont& font = label.Font();
  int x = screen.left;
  if (label.Alignment() == TAlignment::taCenter)
    x += (screen.width - text_.size(font, label.Caption()).x) / 2;
  if (label.EffectivelyEnabled()) {
    text_.draw(target_, font, font.Color, label.Caption(), x, screen.top);
  } else {
    // The platform's disabled look: a light copy one pixel down and right, grey on top.
    text_.draw(target_, font, clBtnHighlight, label.Caption(), x + 1, screen.top + 1);
    text_.draw(target_, font, clBtnShadow, label.Caption(), x, screen.top);
  }
}

void Painter::paint_panel(const TPanel& panel, const TRect& screen, const TRect& clip) {
  fill_rect(target_, screen, panel.Color());
  TRect inside = screen;
  if (panel.BevelOuter() == TBevel::bvRaised) {
    draw_raised_edge(target_, screen);
    inside = inset(screen, 1);
  }
  if (panel.Caption().empty()) return;
  clip_to(clip.intersection(inside));
  const TFont& font = panel.Font();
  const TPoint size = text_.size(font, panel.Caption());
  text_.draw(target_, font, panel.EffectivelyEnabled() ? font.Color : kGrayText, panel.Caption(),
             inside.left + (inside.width - size.x) / 2, inside.top + (inside.height - size.y) / 2);
}

void Painter::paint_edit(const TEdit& edit, const TRect& screen, const TRect& clip) {
  fill_rect(target_, screen, clWindow);
  draw_sunken_edge(target_, screen);
  const TRect inside = inset(screen, kEdge);
  clip_to(clip.intersection(inside));
  const TFont& font = edit.Font();
  const int line = text_.line_height(font);
  const int x = screen.left + kEditIndent;
  const int y = inside.top + (inside.height - line) / 2;
  const bool enabled = edit.EffectivelyEnabled();
  text_.draw(target_, font, enabled ? font.Color : kGrayText, edit.Text(), x, y);
  if (enabled && form_->ActiveControl() == &edit) {
    const std::string before = edit.Text().substr(0, edit.CaretPosition());
    const int caret_x = x + (before.empty() ? 0 : text_.size(font, before).x);
    fill_rect(target_, {caret_x, y, 1, line}, font.Color);
  }
}

void Painter::paint_button(const TButton& button, const TRect& screen, const TRect& clip) {
  fill_rect(target_, screen, clBtnFace);
  const bool focused = form_->ActiveControl() == &button;
  TRect face = screen;
  if (focused) {
    // The focused button is the default one: a black frame around its edge.
    draw_frame(target_, screen, clBlack, clBlack);
    face = inset(screen, 1);
  }
  draw_button_edge(target_, face);
  const TRect inside = inset(face, kEdge);
  clip_to(clip.intersection(inside));
  const TFont& font = button.Font();
  const TPoint size = text_.size(font, button.Caption());
  text_.draw(target_, font, button.EffectivelyEnabled() ? font.Color : kGrayText, button.Caption(),
             inside.left + (inside.width - size.x) / 2, inside.top + (inside.height - size.y) / 2);
  if (focused) draw_focus_rect(target_, inset(face, 3), clBlack);
}

void Painter::paint_list_box(const TListBox& list, const TRect& screen, const TRect& clip) {
  fill_rect(target_, screen, list.Color());
  TRect inside = screen;
  if (!list.BorderNone()) {
    draw_sunken_edge(target_, screen);
    inside = inset(screen, kEdge);
  }
  const TRect text_clip = clip.intersection(inside);
  if (text_clip.empty()) return;
  clip_to(text_clip);
  const TFont& font = list.Font();
  const int step = std::max(1, list.ItemHeight());
  const auto& items = list.Items();
  // Only the items that reach into the clip are drawn.
  const int first = std::max(0, (text_clip.top - inside.top) / step);
  for (std::size_t i = static_cast<std::size_t>(first); i < items.size(); ++i) {
    const int y = inside.top + static_cast<int>(i) * step;
    if (y >= text_clip.bottom()) break;
    text_.draw(target_, font, font.Color, items[i], inside.left + kItemIndent, y);
  }
}

void Painter::paint_modal_box(const ModalBox& box, const TRect& clip) {
  const TRect frame_clip = clip.intersection(box.rect);
  if (frame_clip.empty()) return;
  clip_to(frame_clip);
  fill_rect(target_, box.rect, clBtnFace);
  draw_frame(target_, box.rect, clBtnFace, clBlack);
  draw_frame(target_, inset(box.rect, 1), clBtnHighlight, clBtnShadow);

  const TRect title{box.rect.left + kBoxEdge, box.rect.top + kBoxEdge, box.rect.width - 2 * kBoxEdge,
                    kTitleHeight};
  fill_rect(target_, title, clNavy);
  TFont title_font;
  title_font.Style = fsBold;
  clip_to(frame_clip.intersection(title));
  text_.draw(target_, title_font, clWhite, box.title, title.left + 4,
             title.top + (title.height - text_.line_height(title_font)) / 2);

  clip_to(frame_clip);
  int text_left = box.rect.left + kTextMargin;
  const int text_top = title.bottom() + kTextGap;
  if (box.kind == ModalKind::Error) {
    const TRect mark{box.rect.left + kMarkLeft, text_top - 4, kMarkSize, kMarkSize};
    fill_disc(target_, mark, clRed);
    draw_cross(target_, inset(mark, 7), 2, clWhite);
    text_left = mark.right() + kMarkGap;
  }
  TFont text_font;
  text_font.Height = kBoxTextHeight;
  const int line = text_.line_height(text_font);
  int y = text_top;
  for (const std::string& text : lines_of(box.text)) {
    text_.draw(target_, text_font, clWindowText, text, text_left, y);
    y += line;
  }

  const TRect ok = box.ok_rect;
  clip_to(frame_clip.intersection(ok));
  fill_rect(target_, ok, clBtnFace);
  draw_frame(target_, ok, clBlack, clBlack);
  draw_button_edge(target_, inset(ok, 1));
  const TPoint size = text_.size(text_font, "OK");
  text_.draw(target_, text_font, clWindowText, "OK", ok.left + (ok.width - size.x) / 2,
             ok.top + (ok.height - size.y) / 2);
  draw_focus_rect(target_, inset(ok, 4), clBlack);
}

}  // namespace frost
