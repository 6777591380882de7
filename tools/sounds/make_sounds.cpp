// make_sounds.cpp: synthesises the game's sound library and the stored sounds, then checks them.
//
//   frost_make_sounds <skyvane2.sdl> <stored_sounds.sdl>
//
// Runs during the build; a sound of the wrong size or format fails the build here rather
// than in the game.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/sound_library.h"
#include "tools/sounds/effects.h"
#include "tools/sounds/music.h"
#include "tools/sounds/pcm.h"

namespace {

using namespace frost;
using namespace frost::sounds;

// Synthesises two sound libraries and writes one to the path in each command-line argument. A
// sound begins as a floating-point Signal, is scaled to a chosen peak, quantised to PCM bytes and
// wrapped as a LibrarySound. Position in the vector carries meaning: it is the slot number in the
// game library and the key for the format check in the stored one. The finished library is
// serialised, parsed back and checked before anything is written. Failures travel as exceptions to
// main; the first file is already in place when work on the second begins.
constexpr int library_rate_hz = 22050;
// Headroom by kind: music sits under the effects, which must cut through it, and the two
// together stay below full scale, since the output adds whatever plays at once.
constexpr double music_peak = 0.4;
constexpr double jingle_peak = 0.5;
// Music at 0.4 plus one effect at 0.55 peaks at 0.95 at most, which leaves 0.05 of headroom.
constexpr double effect_peak = 0.55;

// Takes the signal by value, so scaling it leaves the caller's copy alone. The stored rate comes
// from the signal itself and so cannot disagree with its samples.
LibrarySound mono16(const char* name, Signal signal, double peak) {
  normalise(signal, peak);
  return make_pcm_sound(name, 1, static_cast<uint32_t>(signal.rate_hz), 16, pcm16(signal));
}

std::vector<LibrarySound> game_library() {
  const int rate = library_rate_hz;
  std::vector<LibrarySound> sounds;
  sounds.push_back(mono16("Bonus", bonus_arrives(rate), effect_peak));               // 0
  sounds.push_back(mono16("RowCleared", row_cleared(rate), effect_peak));           // 1
  sounds.push_back(mono16("GameStart", render(game_start_jingle(), rate), jingle_peak));  // 2
  sounds.push_back(mono16("Landed", piece_lands(rate), effect_peak));               // 3
  sounds.push_back(mono16("BonusHit", bonus_block_hits(rate), effect_peak));        // 4
  // Slots 5 and 6 are filled so that the later sounds keep their numbers. A peak of 0 multiplies
  // any content by zero, leaving pure silence.
  sounds.push_back(mono16("Quiet5", quiet(rate), 0));                               // 5
  sounds.push_back(mono16("Quiet6", quiet(rate), 0));                               // 6
  sounds.push_back(mono16("Move", move_click(rate), effect_peak * 0.8));            // 7
  sounds.push_back(mono16("Turn", turn_tick(rate), effect_peak * 0.8));             // 8
  sounds.push_back(mono16("GameMusic", render(game_music(), rate), music_peak));    // 9
  sounds.push_back(mono16("GameOver", render(game_over_phrase(), rate), jingle_peak));    // 10
  sounds.push_back(mono16("IntroMusic", render(intro_music(), rate), music_peak));  // 11
  sounds.push_back(mono16("HighScore", render(high_score_fanfare(), rate), jingle_peak)); // 12
  return sounds;
}

// The three sounds of the window definition, with the formats and sizes it gives them.
constexpr std::size_t tank_hit_bytes = 8188;
constexpr std::size_t chime_pair_bytes = 6582;
// Stereo at 16 bits takes 4 bytes a frame, so this is 70371 frames, about 1.6 s at 44100 Hz.
constexpr std::size_t whoosh_bytes = 281484;

std::vector<LibrarySound> stored_library() {
  std::vector<LibrarySound> sounds;
  // In 8-bit mono one sample is one byte, so the byte size doubles as the length asked for.
  Signal tank = tank_hit(11025, tank_hit_bytes);
  normalise(tank, effect_peak);
  sounds.push_back(make_pcm_sound("Tankhitr", 1, 11025, 8, pcm8(tank)));
  Signal chime = chime_pair(11025, chime_pair_bytes);
  normalise(chime, effect_peak);
  sounds.push_back(make_pcm_sound("Mil1", 1, 11025, 8, pcm8(chime)));
  StereoSignal air = whoosh(44100, whoosh_bytes / 4);
  // Both sides share one scale factor taken from the louder side; normalising them separately
  // would shift the stereo balance.
  const double peak = std::max(peak_of(air.left), peak_of(air.right));
  for (Signal* side : {&air.left, &air.right})
    for (float& x : side->samples) x = static_cast<float>(x * effect_peak / peak);
  sounds.push_back(make_pcm_sound("Whoosh2", 2, 44100, 16, pcm16(air.left, air.right)));
  return sounds;
}

void require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

bool reaches_full_scale(const LibrarySound& sound) {
  if (sound.bits_per_sample == 8) {
    for (uint8_t v : sound.data)
      if (v == 0 || v == 255) return true;
    return false;
  }
  for (std::size_t i = 0; i + 1 < sound.data.size(); i += 2) {
    // Joins low byte and high byte, then the cast restores the sign: FF 7F becomes 32767 and 00 80
    // becomes -32768.
    const auto v = static_cast<int16_t>(sound.data[i] | (sound.data[i + 1] << 8));
    if (v == 32767 || v == -32768) return true;
  }
  return false;
}

void check_game_library(const std::vector<LibrarySound>& sounds) {
  // Has to come first, because the music check below indexes slots 9 and 11 directly.
  require(sounds.size() >= 13, "the game cues 13 slots, the library holds " + std::to_string(sounds.size()));
  for (std::size_t slot = 0; slot < sounds.size(); ++slot)
    require(!reaches_full_scale(sounds[slot]), "slot " + std::to_string(slot) + " clips");
  // These are the two looping tunes, about 55.7 s and 51.2 s long; changing a tempo or bar count
  // can push them out of the range.
  for (int slot : {9, 11}) {
    const double s = sounds[static_cast<std::size_t>(slot)].duration_seconds();
    require(s >= 30 && s <= 60, "music of slot " + std::to_string(slot) + " lasts " + std::to_string(s) + " s");
  }
}

void check_stored_library(const std::vector<LibrarySound>& sounds) {
  struct Expected {
    const char* name;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    std::size_t bytes;
  };
  const Expected expected[] = {{"Tankhitr", 1, 11025, 8, tank_hit_bytes},
                               {"Mil1", 1, 11025, 8, chime_pair_bytes},
                               {"Whoosh2", 2, 44100, 16, whoosh_bytes}};
  // The count must be exact before the loop reads three entries by index.
  require(sounds.size() == 3, "the stored library holds " + std::to_string(sounds.size()) + " sounds");
  for (std::size_t i = 0; i < 3; ++i) {
    const LibrarySound& s = sounds[i];
    const Expected& e = expected[i];
    require(s.name == e.name && s.channels == e.channels && s.samples_per_second == e.rate &&
                s.bits_per_sample == e.bits && s.data.size() == e.bytes && s.pan == 0 && s.volume == 0,
            std::string("stored sound ") + e.name + " has the wrong format or size");
  }
}

// Writes beside the target and renames, so a failed run never leaves half a file behind.
void write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
  const std::string partial = path + ".partial";
  {
    // The inner block closes the stream before the rename, so buffered bytes are flushed and no
    // handle is still open on the file.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + partial);
  }
  // Replaces an existing target; a failure throws and ends up in main's handler.
  std::filesystem::rename(partial, path);
}

void make(const std::string& path, const std::vector<LibrarySound>& sounds,
          const std::function<void(const std::vector<LibrarySound>&)>& check) {
  const std::vector<unsigned char> bytes = write_sound_library(sounds);
  check(read_sound_library(bytes));  // what the game will read, not what we meant to write
  write_file(path, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    // Wrong usage exits with 2 and a failed synthesis, check or write with 1, so either one stops
    // the build.
    std::fprintf(stderr, "usage: %s <skyvane2.sdl> <stored_sounds.sdl>\n", argv[0]);
    return 2;
  }
  try {
    make(argv[1], game_library(), check_game_library);
    make(argv[2], stored_library(), check_stored_library);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "frost_make_sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
