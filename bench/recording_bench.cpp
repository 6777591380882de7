// recording_bench.cpp: what recording costs the live loop. The same minute of a game, a key
// every 40 ms as when one is held, played through the live schedule with no display, with
// and without the recorder listening; the two figures side by side in one run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "replay/session_recorder.h"
#include "tests/support/live_main_window.h"

namespace frost {
namespace {

using testing::LiveMainWindow;

void PlayAMinute(benchmark::State& state) {
  const bool record = state.range(0) != 0;
  std::size_t recorded_bytes = 0;
  for (auto _ : state) {
    LiveMainWindow w(99u);
    std::optional<SessionRecorder> recorder;
    if (record) {
      recorder.emplace(99u, StartingTable{});
      w.schedule.set_event_observer([&](std::int64_t at, const Event& e) { recorder->note(at, e, w.form); });
    }
    const std::int64_t t = w.real.now_ms();
    w.system.arrive(t, ResizeEvent{1280, 1024});
    w.system.arrive(t, ActivateEvent{});
    w.system.arrive(t + 500, KeyDownEvent{VK_F1, 0});
    constexpr TKey kKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
    for (int i = 0; i < 1500; ++i) w.system.arrive(t + 1000 + 40 * i, KeyDownEvent{kKeys[(i / 7) % 4], 0});
    w.system.arrive(t + 61000, KeyDownEvent{VK_ESCAPE, 0});
    w.system.arrive(t + 61500, KeyDownEvent{VK_ESCAPE, 0});
    w.system.arrive(t + 62000, CloseRequestEvent{});  // a game that ended asks for a name: close all the same
    w.app.Run(w.form);
    if (recorder) recorded_bytes = recorder->text().size();
  }
  state.counters["recording_bytes"] = static_cast<double>(recorded_bytes);
}

BENCHMARK(PlayAMinute)->ArgName("recorded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
