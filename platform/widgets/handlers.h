// handlers.h: the signatures of the event handlers controls and timers call.
#pragma once

#include <functional>

#include "platform/widgets/component.h"
#include "platform/widgets/keys.h"

namespace frost {

using TNotifyEvent = std::function<void(TObject* Sender)>;
// The handler may set Key to 0 to swallow the key.
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

}  // namespace frost
