// event_source.h: where the message loop waits for its next event.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/widgets/events.h"

namespace frost {

class EventSource {
 public:
  virtual ~EventSource() = default;
  // Waits until an event arrives or the deadline (on the loop's clock) passes; no deadline
  // means wait for an event. Returns nothing on timeout.
  virtual std::optional<Event> wait(std::optional<std::int64_t> deadline_ms) = 0;
};

}  // namespace frost
