// make_seed_corpus.cpp: make_seed_corpus DIR: small valid inputs for each fuzz target, made by
// the writers themselves, and truncated copies of them, in DIR/sound, DIR/highscore, DIR/replay.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/sound_library.h"
#include "screens/high_score_file.h"
#include "tests/soak/random_script.h"

namespace fs = std::filesystem;
using namespace frost;

namespace {

// The temporary stream is flushed and closed at the end of the statement. Binary mode keeps CR and
// LF bytes as given on every platform. The folder must exist already, so the callers go through
// write_with_cuts first.
void write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The whole input, and cuts of it at the start, inside the first header and halfway.
void write_with_cuts(const fs::path& folder, const std::string& name, const std::string& bytes) {
  fs::create_directories(folder);
  write(folder / (name + ".valid"), bytes);
  // For 64 bytes the cuts are 3, 20, 32 and 63. Cuts that coincide rewrite the same file with the
  // same bytes, as 20 and 40 / 2 do for 40 bytes. The test below drops cuts that do not shorten
  // the input; for an empty one, size() - 1 wraps to the largest size_t and is dropped as well.
  for (const std::size_t cut : {std::size_t{3}, std::size_t{20}, bytes.size() / 2, bytes.size() - 1})
    if (cut < bytes.size()) write(folder / (name + ".cut" + std::to_string(cut)), bytes.substr(0, cut));
}

// Copies by iterator range, so zero bytes inside the library do not end the string early.
std::string sound_library(const std::vector<LibrarySound>& sounds) {
  const std::vector<unsigned char> bytes = write_sound_library(sounds);
  return std::string(bytes.begin(), bytes.end());
}

// Sample bytes that vary but are the same on every run. The cast keeps the low eight bits: element
// 36 is 252 and element 37, 259, becomes 3.
std::vector<std::uint8_t> ramp(std::size_t n) {
  std::vector<std::uint8_t> data(n);
  for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  return data;
}

void sound_seeds(const fs::path& folder) {
  write_with_cuts(folder, "empty", sound_library({}));
  write_with_cuts(folder, "mono8", sound_library({make_pcm_sound("click", 1, 11025, 8, ramp(64))}));
  // The sound in the middle of the three has a negative pan and volume, so signed fields are
  // covered, with plain sounds on both sides of it.
  LibrarySound panned = make_pcm_sound("intro", 2, 22050, 16, ramp(128));
  panned.pan = -2500;
  panned.volume = -600;
  write_with_cuts(folder, "three",
                  sound_library({make_pcm_sound("a", 1, 22050, 16, ramp(32)), panned,
                                 make_pcm_sound("12345678901", 2, 44100, 8, ramp(40))}));
}

void high_score_seeds(const fs::path& folder) {
  write_with_cuts(folder, "default", write_high_score_file(default_high_score_table()));
  HighScoreTable table = default_high_score_table();
  // Ranks count from 1. Rank 1 fills numbers[1] and numbers[2] with 9 and 4600, rank 2 fills
  // numbers[3] and numbers[4] with 8 and 4200; numbers[0] is left alone. The items count from 0,
  // hence rank - 1.
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    table.numbers[2 * rank - 1] = 10 - rank;
    table.numbers[2 * rank] = 5000 - 400 * rank;
    // Rank 2 gets a name with the single byte E9, which is not valid UTF-8 by itself, so the
    // corpus has a byte above 127 in a name.
    table.items[rank - 1] = HighScoreEntryLine(10 - rank, std::to_string(5000 - 400 * rank), 5000 - 400 * rank,
                                               rank == 2 ? "Ren\xE9" : "Eve");
  }
  const std::string full = write_high_score_file(table);
  write_with_cuts(folder, "full", full);
  // The same table with every CR removed, so that lines ending in a bare LF are covered too.
  std::string lf;
  for (const char c : full)
    if (c != '\r') lf += c;
  write_with_cuts(folder, "full-lf", lf);
  // The first value is 2 to the power 32 and the second is one below the smallest 32-bit int. The
  // others vary the spelling: a plus sign, a leading space and a hexadecimal prefix.
  write(folder / "out-of-range", "4294967296\n-2147483649\n+7\n 3\n0x10\n");
}

void replay_seeds(const fs::path& folder) {
  // Starts with a UTF-8 byte order mark and has one CR LF among the LF endings. Two commands share
  // the time 2400, one naming the key and one giving its number, 37, the code of the left arrow.
  write_with_cuts(folder, "every-command",
                  "\xEF\xBB\xBF# a comment\nseed 12345\ndisplay 1024 768\n\nat 0 key F1\t# F1\nat 2400 key Left\n"
                  "at 2400 key 37\nat 9000 text Eve # not a comment\nat 9050 key Return\nat 9100 dump\r\n"
                  "at 60000 end\n");
  write_with_cuts(folder, "live-play",
                  "seed 9\ndisplay 1280 1024\nat 0 mouse move 150 180\nat 40 mouse down 150 180\n"
                  "at 90 mouse up 150 180\nat 100 mouse move -3 -40\nat 200 focus lost\nat 900 key F1\n"
                  "at 950 key Down repeat 40 41 0 # held\nat 1500 focus gained\nat 1600 resize 800 600\n"
                  "at 1700 resize 1280 1024\nat 1800 stall 0\n"
                  "at 1800 stall 65000 # a note\nat 1900 mouse up 640 550\nat 2000 dump\nat 2100 close\n");
  ReplayScript table;
  table.seed = 3;
  // Table lines that a reader could mistake for something else: an empty one, a lone space and one
  // starting with '#'. The accented name is two UTF-8 bytes here, unlike the single byte in the
  // high-score seeds.
  table.table = StartingTable{true, {"5", "1200", "", "x", "L5      1200 P Ren\xC3\xA9", "# not a comment", " "}};
  table.commands = {{0, ReplayAction::Key, VK_F2, {}, 0, 0, 0}, {50, ReplayAction::Dump, 0, {}, 0, 0, 0}};
  write_with_cuts(folder, "table", write_replay(table));
  write(folder / "table-absent", "seed 3\ntable absent\nat 0 key F2\nat 10 mouse up 1 1\n");
  write(folder / "table-mixed", "seed 3\ntable 1\ntable absent\n");
  write(folder / "mouse-out-of-range", "seed 1\nat 0 mouse move 100001 -100001\n");
  // write_replay_file writes to a stream, so the script is collected in memory first and can then
  // be cut like the others.
  std::ostringstream played;
  soak::write_replay_file(played, soak::random_script(7, 40));
  write_with_cuts(folder, "random-play", played.str());
  write(folder / "bad-key", "seed 1\nat 0 key f1\n");
  // The second time is lower than the first, where every-command has equal times.
  write(folder / "time-back", "seed 1\nat 10 dump\nat 5 dump\n");
}

}  // namespace

// The three seed sets do not depend on each other: each creates its own folder, and DIR with it,
// on its first write_with_cuts.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_seed_corpus DIR\n";
    return 2;
  }
  const fs::path root = argv[1];
  sound_seeds(root / "sound");
  high_score_seeds(root / "highscore");
  replay_seeds(root / "replay");
  return 0;
}
