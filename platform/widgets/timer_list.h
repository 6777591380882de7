// timer_list.h: every timer of the program, and which of them are due.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/widgets/clock.h"

namespace frost {

class TTimer;

class TimerList {
 public:
  explicit TimerList(const Clock& clock) : clock_(clock) {}
  const Clock& clock() const { return clock_; }

  void add(TTimer* timer);
  void remove(TTimer* timer);

  // The earliest due time of a running timer.
  std::optional<std::int64_t> next_due_ms() const;
  // Fires every timer due at or before now, each once, earliest first; a timer that fell
  // behind fires once and its next period starts now, so it never bursts. `fire` runs the
  // handler (the loop wraps it in its error report).
  void fire_due(const std::function<void(TTimer&)>& fire);

  // Sees every tick just before its handler, with the time it was due; for measuring how
  // late the loop runs its timers. Nothing watches unless one is set.
  using FireObserver = std::function<void(const TTimer&, std::int64_t due_ms)>;
  void set_fire_observer(FireObserver observer) { observer_ = std::move(observer); }

 private:
  const Clock& clock_;
  std::vector<TTimer*> timers_;
  FireObserver observer_;
};

}  // namespace frost
