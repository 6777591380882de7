// invariants.h: what must hold after every command, however the game is played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frost {
class GameWindow;
class TApplication;
}  // namespace frost

namespace frost::soak {

// Follows one window through its session; score and level are compared with the last look
// within the same game.
class InvariantCheck {
 public:
  // Empty while everything holds, else what is wrong (the first fault found).
  std::string check(const GameWindow& form, const TApplication& app);
  // A fresh window starts on the intro, with no game behind it; the counts go on.
  void new_window();

  std::uint64_t games_started() const { return games_started_; }
  std::uint64_t game_overs() const { return game_overs_; }
  std::uint64_t names_entered() const { return names_entered_; }
  std::uint64_t looks_between_landing_and_spawn() const { return between_landing_and_spawn_; }

 private:
  std::string_view previous_state_ = "Intro";
  std::int32_t score_ = 0;
  std::int32_t level_ = 0;
  std::uint64_t games_started_ = 0;
  std::uint64_t game_overs_ = 0;
  std::uint64_t names_entered_ = 0;
  std::uint64_t between_landing_and_spawn_ = 0;
};

}  // namespace frost::soak
