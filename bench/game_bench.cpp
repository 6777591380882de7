// game_bench.cpp: what the game's own steps cost: a tick of the game clock on a busy board,
// a full-row clear, a rotation, a key press, and one whole frame at the intro's size.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/sdl/font_library.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/screenshot.h"
#include "tests/support/game_harness.h"

namespace frost {
namespace {

using testing::GameHarness;

// Rows 14 to 27 three quarters full with about a dozen wandering markers among the blocks,
// so a tick scans a deep stack and moves markers.
void fill_busy_board(TMainForm& form) {
  for (int row = 14; row < kBoardRows; ++row)
    for (int column = 0; column < kBoardColumns; ++column) {
      BoardCell& cell = form.Board[cell_index(row, column)];
      const bool hole = (row * 5 + column) % 4 == 0;
      cell.image->SetVisible(!hole);
      cell.kind = hole ? skNone : ((row * 3 + column) % 23 == 0 ? skHV : (row * 3 + column) % 23 == 11 ? skUN : skNone);
    }
}

struct RunningGame {
  explicit RunningGame(int width = 1024, int height = 768) : game(width, height) {
    game.start();
    game.key(VK_F1);
    game.run_for(2000);  // the first piece is in flight
  }
  GameHarness game;
};

void TimerSpelTick(benchmark::State& state) {
  RunningGame running;
  TMainForm& form = *running.game;
  fill_busy_board(form);
  int ticks = 0;
  for (auto _ : state) {
    form.TimerSpelTimer(form.TimerSpel);
    if (++ticks % 100 == 0 || !form.TimerSpel->Enabled()) {
      state.PauseTiming();
      if (!form.TimerSpel->Enabled()) {  // the stack reached the top: a fresh game
        running.game.key(VK_ESCAPE);
        running.game.key(VK_F1);
        running.game.run_for(1000);
      }
      fill_busy_board(form);
      state.ResumeTiming();
    }
  }
}

void FullRowClear(benchmark::State& state) {
  RunningGame running;
  TMainForm& form = *running.game;
  for (auto _ : state) {
    state.PauseTiming();
    fill_busy_board(form);
    for (int column = 0; column < kBoardColumns; ++column) form.Board[cell_index(kBoardRows - 1, column)].image->Show();
    state.ResumeTiming();
    form.ScanFullRows();
  }
}

void RotatePiece(benchmark::State& state) {
  RunningGame running;
  // The first piece of a game never turns: wait for one that does.
  for (int tries = 0; tries < 400; ++tries) {
    const int type = running.game->FallingPiece[1].shape / 10;
    if (type != 0 && type != 4 && type != 5 && type != 6) break;
    running.game.run_for(100);
  }
  for (auto _ : state) running.game->RotatePiece();
}

void KeyDown(benchmark::State& state) {
  RunningGame running;
  bool left = true;
  for (auto _ : state) {
    running.game.key(left ? VK_LEFT : VK_RIGHT);
    left = !left;
  }
}

// The software painter drawing the whole running game at 1280 x 768 into a picture.
void WholeFrame(benchmark::State& state) {
  RunningGame running(1280, 768);
  fill_busy_board(*running.game);
  FontLibrary fonts;
  Painter painter(fonts);
  for (auto _ : state) benchmark::DoNotOptimize(take_screenshot(*running.game, painter));
}

BENCHMARK(TimerSpelTick);
BENCHMARK(FullRowClear);
BENCHMARK(RotatePiece);
BENCHMARK(KeyDown);
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frost

int main(int argc, char** argv) {
  // The game reads dat/ and its high-score file from the working folder.
  std::filesystem::current_path(FROST_GAME_FOLDER);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
