// wait_until.h: a test's wait for what another side reports when it gets round to it (SDL's
// queue, an audio thread, Wine): asked again and again until it has come or a deadline has
// passed. A fixed number of tries is used up before the report on a busy machine; a deadline
// costs nothing when the report comes at once.
#pragma once

#include <chrono>
#include <thread>

namespace frost::testing {

// Long enough for a machine with every core busy, under Wine.
inline constexpr std::chrono::seconds kReportDeadline{30};

// Calls `arrived` until it returns true or the deadline has passed, and returns its last
// answer. `arrived` gives the other side its chance itself (pumps SDL's queue, waits on the
// backend); between two calls the thread rests a millisecond, so a poll that does not block
// leaves the machine to the side it waits for.
template <class Arrived>
bool wait_until(Arrived&& arrived, std::chrono::milliseconds deadline = kReportDeadline) {
  const auto give_up = std::chrono::steady_clock::now() + deadline;
  while (!arrived()) {
    if (std::chrono::steady_clock::now() >= give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace frost::testing
