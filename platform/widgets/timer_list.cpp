// timer_list.cpp: which timers are due, fired earliest first, each at most once per call.
#include "platform/widgets/timer_list.h"

#include <algorithm>

#include "platform/widgets/timer.h"

namespace frost {

void TimerList::add(TTimer* timer) { timers_.push_back(timer); }

void TimerList::remove(TTimer* timer) { std::erase(timers_, timer); }

std::optional<std::int64_t> TimerList::next_due_ms() const {
  std::optional<std::int64_t> next;
  for (const TTimer* t : timers_)
    if (t->Running() && (!next || t->due_ms() < *next)) next = t->due_ms();
  return next;
}

void TimerList::fire_due(const std::function<void(TTimer&)>& fire) {
  const std::int64_t now = clock_.now_ms();
  std::vector<TTimer*> due;
  for (TTimer* t : timers_)
    if (t->Running() && t->due_ms() <= now) due.push_back(t);
  std::stable_sort(due.begin(), due.end(),
                   [](const TTimer* a, const TTimer* b) { return a->due_ms() < b->due_ms(); });
  for (TTimer* t : due) {
    // An earlier handler may have stopped, restarted or destroyed this timer.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    if (!t->Running() || t->due_ms() > now) continue;
    const std::int64_t due = t->due_ms_;
    t->due_ms_ = now + t->interval_ms_;
    if (observer_) observer_(*t, due);
    if (t->OnTimer) fire(*t);
  }
}

}  // namespace frost
