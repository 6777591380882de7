// sound_bench.cpp: what a cue costs, above all Play of a slot that is already playing (the
// attract mode asks it ten times a second) and Restart (every key press).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/dgc_audio.h"
#include "platform/audio/mixer/mixer_output.h"
#include "platform/audio/silent_output.h"

namespace {

using namespace frost;

// Thirteen 60-second sounds: long enough never to end during a run.
TDGCSoundLib& long_library() {
  static TDGCSoundLib library = [] {
    std::vector<LibrarySound> sounds;
    for (int i = 0; i < 13; ++i)
      sounds.push_back(make_pcm_sound("Long", 1, 22050, 16, std::vector<uint8_t>(22050 * 2 * 60, 0)));
    TDGCSoundLib made;
    made.LoadFromBytes(write_sound_library(sounds));
    return made;
  }();
  return library;
}

std::unique_ptr<AudioOutput> open_bench_mixer() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // consumes in real time, needs no device
  return open_mixer_output();
}

void PlayOfPlayingSlot(benchmark::State& state, TDGCAudio::OutputFactory factory) {
  TDGCAudio audio(std::move(factory));
  audio.SetSoundLibrary(&long_library());
  audio.Sound(11).Play();
  for (auto _ : state) audio.Sound(11).Play();
}

void RestartOfSlot(benchmark::State& state, TDGCAudio::OutputFactory factory) {
  TDGCAudio audio(std::move(factory));
  audio.SetSoundLibrary(&long_library());
  for (auto _ : state) audio.Sound(7).Restart();
}

// The game's own library, as FormActivate attaches it: every sound converted to the
// output format once.
void AttachGameLibrary(benchmark::State& state) {
  TDGCSoundLib library;
  library.LoadFromFile(FROST_SOUND_LIBRARY_FILE);
  TDGCAudio audio(open_bench_mixer);
  for (auto _ : state) audio.SetSoundLibrary(&library);
}

void ReadGameLibraryFile(benchmark::State& state) {
  TDGCSoundLib library;
  for (auto _ : state) library.LoadFromFile(FROST_SOUND_LIBRARY_FILE);
}

BENCHMARK_CAPTURE(PlayOfPlayingSlot, mixer, open_bench_mixer);
BENCHMARK_CAPTURE(PlayOfPlayingSlot, silent, open_silent_output);
BENCHMARK_CAPTURE(RestartOfSlot, mixer, open_bench_mixer);
BENCHMARK(AttachGameLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadGameLibraryFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
