// form_builder.h: builds a form's controls and timers from its window description and binds
// their events to handlers by name.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "assets/window_definition.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/form.h"

namespace frost {

struct HandlerTable {
  std::map<std::string, TNotifyEvent, std::less<>> notify;
  std::map<std::string, TKeyEvent, std::less<>> key;
  std::map<std::string, TMouseMoveEvent, std::less<>> mouse_move;
  // A window built on the lower floors alone (a test of the rules) has no handlers of the
  // floors above: their events stay unbound. The program's window binds every one.
  bool floors_above_absent = false;
};

// A handler that calls a member of `window`, for a window's own table.
template <class W>
TNotifyEvent notify_handler(W* window, void (W::*member)(TObject*)) {
  return [window, member](TObject* sender) { (window->*member)(sender); };
}
template <class W>
TKeyEvent key_handler(W* window, void (W::*member)(TObject*, TKey&, TShiftState)) {
  return [window, member](TObject* sender, TKey& key, TShiftState shift) { (window->*member)(sender, key, shift); };
}
template <class W>
TMouseMoveEvent mouse_move_handler(W* window, void (W::*member)(TObject*, TShiftState, int, int)) {
  return [window, member](TObject* sender, TShiftState shift, int x, int y) { (window->*member)(sender, shift, x, y); };
}

// Gives the stored picture of a name; throws if there is none.
using PictureSource = std::function<TBitmap(std::string_view name)>;

// Creates every control and timer of the description inside the form, in definition order.
// A handler name the table does not know is a fault in the description: it throws, unless
// the table says the floors that handle it are absent.
void build_form(TForm& form, const WindowDefinition& definition, const HandlerTable& handlers,
                const PictureSource& pictures);

// The component of that name and class; throws if the description has no such component.
template <class T>
T& component(const TForm& form, const std::string& name) {
  T* c = dynamic_cast<T*>(form.FindComponent(name));
  if (!c) throw std::logic_error("the window has no component " + name + " of the expected class");
  return *c;
}

}  // namespace frost
