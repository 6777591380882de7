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
};

// Gives the stored picture of a name; throws if there is none.
using PictureSource = std::function<TBitmap(std::string_view name)>;

// Creates every control and timer of the description inside the form, in definition order.
// A handler name the table does not know is a fault in the description: it throws.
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
