// clock.h: where the message loop gets its time from: the steady clock, or a test's own.
#pragma once

#include <chrono>
#include <cstdint>

namespace frost {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now_ms() const = 0;
};

class SteadyClock final : public Clock {
 public:
  std::int64_t now_ms() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

// Time that moves only when a test moves it.
class VirtualClock final : public Clock {
 public:
  std::int64_t now_ms() const override { return now_ms_; }
  void advance_to(std::int64_t t) {
    if (t > now_ms_) now_ms_ = t;
  }
  void advance(std::int64_t ms) { now_ms_ += ms; }

 private:
  std::int64_t now_ms_ = 0;
};

}  // namespace frost
