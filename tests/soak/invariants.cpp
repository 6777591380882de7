// invariants.cpp: the piece stays on the playfield, the screen is always one of the six, the
// numbers of a game only grow, and no message box ever comes up.
#include "tests/soak/invariants.h"

#include <sstream>

#include "game/game_window.h"
#include "screens/screen_state.h"

namespace frost::soak {
namespace {

std::string piece_fault(const GameWindow& form) {
  for (int k = 1; k <= kPieceBlocks; ++k) {
    const TImage& image = *form.f[k];
    if (!image.Visible()) continue;
    const int left = image.Left();
    const int top = image.Top();
    const int column = left / kCellPixels;
    const int row = top / kCellPixels;
    std::ostringstream fault;
    if (left < 0 || top < 0 || left % kCellPixels != 0 || top % kCellPixels != 0 || column >= kBoardColumns ||
        row >= kBoardRows) {
      fault << "block " << k << " shown at left " << left << " top " << top << ", off the playfield grid";
      return fault.str();
    }
    const std::int32_t cell = form.FallingPiece[k].cell;
    if (cell != cell_index(row, column)) {
      fault << "block " << k << " shown at row " << row << " column " << column << " but its cell is " << cell;
      return fault.str();
    }
  }
  return {};
}

bool in_game(std::string_view state) {
  return state == "Playing" || state == "Paused" || state == "NameEntry" || state == "ResultShown";
}

}  // namespace

void InvariantCheck::new_window() {
  previous_state_ = "Intro";
  score_ = 0;
  level_ = 0;
}

std::string InvariantCheck::check(const GameWindow& form, const TApplication& app) {
  if (!app.shown_messages().empty()) return "a message box was shown: \"" + app.shown_messages().front() + "\"";
  if (form.Closed()) return {};  // Esc on the intro: nothing more to look at
  const std::string_view state = ScreenStateName(CurrentScreen(form));
  if (state == "other") return "the screen flags match none of the six screens";
  if (std::string fault = piece_fault(form); !fault.empty()) return fault;

  const std::int32_t score = caption_number(form.Point->Caption());
  const std::int32_t level = caption_number(form.LevelText->Caption());
  // Only F1 on the intro starts a game; every other way into a running game continues one.
  const bool new_game = state == "Playing" && !in_game(previous_state_);
  if (new_game) {
    ++games_started_;
  } else if (in_game(state)) {
    std::ostringstream fault;
    if (score < score_) fault << "the score fell from " << score_ << " to " << score;
    if (level < level_) fault << "the level fell from " << level_ << " to " << level;
    if (!fault.str().empty()) return fault.str();
  }
  if ((state == "NameEntry" || state == "ResultShown") && (previous_state_ == "Playing")) ++game_overs_;
  if (state == "ResultShown" && previous_state_ == "NameEntry") ++names_entered_;
  if (state == "Playing" && form.NewPieceNeeded != 0) ++between_landing_and_spawn_;
  score_ = score;
  level_ = level;
  previous_state_ = state;
  return {};
}

}  // namespace frost::soak
