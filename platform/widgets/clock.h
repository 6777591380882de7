// clock.h: where the message loop gets its time from: the steady clock, or a test's own.
#pragma once

#include <chrono>
#include <cstdint>

namespace frost {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now_ms() const = 0;
  // The same time to the microsecond, for a wait that must end close to a millisecond;
  // now_ms() is this divided by 1,000 and truncated.
  virtual std::int64_t now_us() const { return now_ms() * 1000; }
};

class SteadyClock final : public Clock {
 public:
  std::int64_t now_ms() const override { return now_us() / 1000; }
  std::int64_t now_us() const override {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

// Time that moves only when a test moves it.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::int64_t start_ms = 0) : now_ms_(start_ms) {}
  std::int64_t now_ms() const override { return now_ms_; }
  void advance_to(std::int64_t t) {
    if (t > now_ms_) now_ms_ = t;
  }
  void advance(std::int64_t ms) { now_ms_ += ms; }

 private:
  std::int64_t now_ms_;
};

}  // namespace frost
