// watch_pacer.cpp: real-time pacing of a replay, and the viewer's keys.
#include "app/watch_pacer.h"

#include <algorithm>
#include <variant>

namespace frost {

WatchPacer::WatchPacer(ReplaySchedule& schedule, EventSource& viewer, const Clock& game_clock,
                       const Clock& real_clock)
    : schedule_(schedule), viewer_(viewer), game_clock_(game_clock), real_clock_(real_clock) {}

std::optional<Event> WatchPacer::wait(std::optional<std::int64_t> deadline_ms) {
  if (!anchored_) anchor();
  std::optional<std::int64_t> next = schedule_.next_command_ms();
  if (deadline_ms && (!next || *deadline_ms < *next)) next = deadline_ms;
  if (next) pace_until(*next);
  if (ended_) throw ReplayFinished{};
  return schedule_.wait(deadline_ms);
}

void WatchPacer::anchor() { anchor_at(game_clock_.now_ms()); }

void WatchPacer::anchor_at(std::int64_t virtual_ms) {
  anchored_ = true;
  origin_real_ms_ = real_clock_.now_ms();
  origin_virtual_ms_ = virtual_ms;
}

std::int64_t WatchPacer::position_ms() const {
  // Paused, the playback stands where the pause found it.
  if (paused_) return origin_virtual_ms_;
  return std::max(game_clock_.now_ms(), origin_virtual_ms_ + (real_clock_.now_ms() - origin_real_ms_) * speed_);
}

void WatchPacer::pace_until(std::int64_t virtual_ms) {
  while (!ended_) {
    if (paused_) {
      if (const std::optional<Event> event = viewer_.wait(std::nullopt)) handle_viewer(*event);
      continue;
    }
    const std::int64_t due_real_ms = origin_real_ms_ + (virtual_ms - origin_virtual_ms_) / speed_;
    if (real_clock_.now_ms() >= due_real_ms) return;
    if (const std::optional<Event> event = viewer_.wait(due_real_ms)) handle_viewer(*event);
  }
}

void WatchPacer::handle_viewer(const Event& event) {
  if (std::holds_alternative<CloseRequestEvent>(event)) {
    ended_ = true;
    return;
  }
  const auto* key = std::get_if<KeyDownEvent>(&event);
  if (key == nullptr) return;  // the mouse, the focus and the window's size are the viewer's own
  // The playback goes on from where it stands at this moment, at the new pace.
  const std::int64_t position = position_ms();
  switch (key->key) {
    case VK_SPACE: paused_ = !paused_; break;
    case VK_RIGHT: speed_ = std::min(kMaxSpeed, speed_ * 2); break;
    case VK_LEFT: speed_ = std::max(1, speed_ / 2); break;
    case VK_ESCAPE: ended_ = true; return;
    default: return;
  }
  anchor_at(position);
  if (on_change_) on_change_();
}

}  // namespace frost
