// form_builder.cpp: turning the window description into live controls.
#include "assets/form_builder.h"

#include <algorithm>

#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/timer.h"

namespace frost {
namespace {

// Turns a window description into a live form in one pass, with build_form as the only entry. It
// sets the form's own bounds and font first, because a control without a font takes its parent's,
// then sends each control definition through build_control, once or once per family member. Timers
// follow, and the form's own events are bound last. Definitions must list a parent before its
// children, since parents are looked up by name among the components already made. An unknown name
// or class throws and leaves the form partly built.
TFont make_font(const FontDefinition& f) {
  TFont font;
  font.Name = f.name;
  font.Height = f.height;
  font.Color = f.color;
  font.Style = f.style;
  font.Charset = f.charset;
  return font;
}

// The map type decides the handler type, so one lookup serves all three tables. The handler is
// returned by value, so a control keeps its own copy.
template <class Map>
typename Map::mapped_type find_handler(const HandlerTable& handlers, const Map& map, const std::string& name) {
  const auto it = map.find(name);
  if (it != map.end()) return it->second;
  if (handlers.floors_above_absent) return {};
  throw std::logic_error("the window description names an unknown handler " + name);
}

// Only the first star is replaced: "Img*Click" with 3 gives "Img3Click". A name without a star
// passes unchanged, which lets single controls share this path with number 0.
std::string member_handler(const char* pattern, int number) {
  std::string name = pattern;
  if (const auto star = name.find('*'); star != std::string::npos)
    name.replace(star, 1, std::to_string(number));
  return name;
}

TControl* create(TForm& form, ControlClass cls, const std::string& name) {
  switch (cls) {
    case ControlClass::Image: return form.Own<TImage>(name);
    case ControlClass::Label: return form.Own<TLabel>(name);
    case ControlClass::Panel: return form.Own<TPanel>(name);
    case ControlClass::Edit: return form.Own<TEdit>(name);
    case ControlClass::Button: return form.Own<TButton>(name);
    case ControlClass::ListBox: return form.Own<TListBox>(name);
  }
  throw std::logic_error("unknown control class");
}

void build_control(TForm& form, const ControlDefinition& d, const std::string& name, int number,
                   int left, int top, const HandlerTable& handlers, const PictureSource& pictures) {
  TControl* parent = &form;
  // A parent that is listed later, or misspelt, is not found here and throws.
  if (d.parent) parent = &component<TControl>(form, d.parent);

  TControl* c = create(form, d.control_class, name);
  c->SetBounds(left, top, d.width, d.height);
  c->SetFont(d.font ? make_font(*d.font) : parent->Font());
  if (d.flags & kCrossCursor) c->SetCursor(TCursor::crCross);
  c->SetParent(parent);
  // Set after the parent, because client alignment is measured against it.
  if (d.flags & kAlignClient) c->SetAlign(TAlign::alClient);

  // One branch runs, and a flag or field that the class has no use for is ignored without an
  // error.
  if (auto* image = dynamic_cast<TImage*>(c)) {
    image->SetStretch(d.flags & kStretch);
    image->SetTransparent(d.flags & kTransparent);
    if (d.picture) image->SetPicture(pictures(d.picture));
    image->SetAutoSize(d.flags & kAutoSize);
  } else if (auto* label = dynamic_cast<TLabel*>(c)) {
    // The stored box holds until the caption changes.
    label->SetAutoSize(false);
    label->SetCaption(d.caption ? d.caption : "");
    // Labels size themselves unless told not to, the reverse of images, which need kAutoSize.
    label->SetAutoSize(!(d.flags & kFixedSize));
    label->SetTransparent(d.flags & kTransparent);
    if (d.flags & kCentered) label->SetAlignment(TAlignment::taCenter);
    if (d.color != kNoColor) label->SetColor(d.color);
  } else if (auto* panel = dynamic_cast<TPanel*>(c)) {
    if (d.color != kNoColor) panel->SetColor(d.color);
    if (d.caption) panel->SetCaption(d.caption);
    if (d.flags & kNoBevel) panel->SetBevelOuter(TBevel::bvNone);
  } else if (auto* button = dynamic_cast<TButton*>(c)) {
    if (d.caption) button->SetCaption(d.caption);
  } else if (auto* list = dynamic_cast<TListBox*>(c)) {
    list->SetItems({d.items.begin(), d.items.end()});
    // Zero keeps the list's own row height.
    if (d.item_height) list->SetItemHeight(d.item_height);
    if (d.color != kNoColor) list->SetColor(d.color);
    list->SetBorderNone(d.flags & kNoBorder);
  }

  if (d.on_click) c->OnClick = find_handler(handlers, handlers.notify, member_handler(d.on_click, number));
  if (d.on_mouse_move)
    c->OnMouseMove = find_handler(handlers, handlers.mouse_move, member_handler(d.on_mouse_move, number));
  if (d.on_key_down) {
    auto* edit = dynamic_cast<TEdit*>(c);
    if (!edit) throw std::logic_error("only edit boxes take a key handler: " + name);
    // This name is looked up as written; a star in it would not be replaced.
    edit->OnKeyDown = find_handler(handlers, handlers.key, d.on_key_down);
  }
  if (d.flags & kHidden) c->SetVisible(false);
  if (d.flags & kDisabled) c->SetEnabled(false);
}

}  // namespace

void build_form(TForm& form, const WindowDefinition& def, const HandlerTable& handlers,
                const PictureSource& pictures) {
  form.SetBounds(def.left, def.top, def.client_width, def.client_height);
  form.SetCaption(def.caption);
  form.SetColor(def.color);
  form.SetFont(make_font(def.font));

  for (const ControlDefinition& d : def.controls) {
    // A count of zero marks a single control, whose name gets no number.
    if (d.family_count == 0) {
      build_control(form, d, d.name, 0, d.left, d.top, handlers, pictures);
      continue;
    }
    for (int i = 0; i < d.family_count; ++i) {
      const int number = d.family_first + i;
      // The caps hold back a long diagonal. With step 20 and max_left 420, Image23 has i = 22, so
      // its left of 440 becomes 420 while its top stays 440.
      build_control(form, d, d.name + std::to_string(number), number,
                    std::min(d.left + i * d.step_left, d.max_left),
                    std::min(d.top + i * d.step_top, d.max_top), handlers, pictures);
    }
  }
  for (const TimerDefinition& t : def.timers) {
    TTimer* timer = form.Own<TTimer>(t.name, form.Application().timers());
    timer->SetInterval(t.interval_ms);
    timer->SetEnabled(t.enabled);
    // Looked up without a test, so every timer definition must name a handler.
    timer->OnTimer = find_handler(handlers, handlers.notify, t.on_timer);
  }
  if (def.on_create) form.OnCreate = find_handler(handlers, handlers.notify, def.on_create);
  if (def.on_activate) form.OnActivate = find_handler(handlers, handlers.notify, def.on_activate);
  if (def.on_resize) form.OnResize = find_handler(handlers, handlers.notify, def.on_resize);
  if (def.on_key_down) form.OnKeyDown = find_handler(handlers, handlers.key, def.on_key_down);
}

}  // namespace frost
