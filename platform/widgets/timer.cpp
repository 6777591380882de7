// timer.cpp: TTimer's period rules: enabling or a new interval starts a fresh period.
#include "platform/widgets/timer.h"

#include "platform/widgets/timer_list.h"

namespace frost {

TTimer::TTimer(std::string name, TimerList& list) : TComponent(std::move(name)), list_(list) {
  list_.add(this);
  restart_period();
}

TTimer::~TTimer() { list_.remove(this); }

void TTimer::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (enabled_) restart_period();
}

void TTimer::SetInterval(int interval_ms) {
  if (interval_ms == interval_ms_) return;
  interval_ms_ = interval_ms;
  restart_period();
}

void TTimer::restart_period() { due_ms_ = list_.clock().now_ms() + interval_ms_; }

}  // namespace frost
