// rules_fixture.h: a started window with an empty board, and boards and pieces drawn as text,
// so each rule case reads at a glance.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/game_floor_harness.h"

namespace frost::testing {

// Board text: '.' empty, '#' a plain block, and S C B H U a block with that special marker.
void lay_rows(GameWindow& form, int first_row, const std::vector<std::string_view>& rows);
// Rows first_row..last_row as text, one string per row.
std::vector<std::string> board_rows(const GameWindow& form, int first_row, int last_row);
void clear_board(GameWindow& form);

// Puts a piece in flight with plain blocks: cells[k - 1] > 0 shows block k at that cell,
// cells[k - 1] < 0 keeps it hidden at cell -cells[k - 1].
void set_piece(GameWindow& form, ShapeCode shape, const std::array<int, 5>& cells);

// `Harness` gives the window: the game's floor alone, or with the screens that take a
// finished game.
template <class Harness>
class RulesFixture : public ::testing::Test {
 protected:
  // A window after start-up with the attract mode off and an empty board: the state right
  // after F1, without the random bottom rows.
  void SetUp() override {
    game.start();
    game->TimerCool->SetEnabled(false);
    game->NewGame();
    clear_board(*game);
    game->NewPieceNeeded = 0;
    game->BonusActive = 0;
    game->TimerSpel->SetInterval(game->FallInterval);
    game->TimerSpel->SetEnabled(true);
    game.cues.clear();
  }
  void tick() { game->TimerSpelTimer(game->TimerSpel); }
  std::string score() const { return game.form->Point->Caption(); }
  std::string level() const { return game.form->LevelText->Caption(); }

  Harness game;
};

using RulesTest = RulesFixture<GameFloorHarness>;

}  // namespace frost::testing
