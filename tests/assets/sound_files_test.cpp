// sound_files_test.cpp: the sound library the build synthesised, and the stored sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_library.h"
#include "assets/stored_sounds.h"

namespace frost {
namespace {

// Measures loudness, length and format of two sound libraries: the one the build wrote to disk,
// and the one embedded in the program. Samples of either width are brought to one signed 16-bit
// scale and reduced to a peak, so 8-bit and 16-bit sounds can be compared directly. The fixture
// loads the file once, and its tests only read that shared list; the embedded library is parsed
// inside its own test.
std::vector<int> samples_of(const LibrarySound& sound) {
  std::vector<int> samples;
  if (sound.bits_per_sample == 8) {
    // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    for (uint8_t v : sound.data) samples.push_back((v - 128) * 256);
  } else {
    // Low byte first; the cast restores the sign, so FF FF is -1 and not 65535. The bound skips an
    // odd byte at the end. Stereo channels stay interleaved in the one list.
    for (std::size_t i = 0; i + 1 < sound.data.size(); i += 2)
      samples.push_back(static_cast<int16_t>(sound.data[i] | (sound.data[i + 1] << 8)));
  }
  return samples;
}

int peak_of(const LibrarySound& sound) {
  int peak = 0;
  // The samples are held as int, so the magnitude of -32768 is 32768 without overflow. A sound
  // without samples has peak 0.
  for (int v : samples_of(sound)) peak = std::max(peak, std::abs(v));
  return peak;
}

class SoundFiles : public ::testing::Test {
 protected:
  // Runs once before the first test of the fixture, not before each one.
  static void SetUpTestSuite() { library_ = read_sound_library_file(FROST_SOUND_LIBRARY_FILE); }
  static std::vector<LibrarySound> library_;
};
std::vector<LibrarySound> SoundFiles::library_;

TEST_F(SoundFiles, LibraryFillsEverySlotTheGameCues) {
  // Stops the test before the loop can index past the end of a short library.
  ASSERT_GE(library_.size(), 13u);
  for (std::size_t slot = 0; slot < 13; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const LibrarySound& s = library_[slot];
    // Tag 1 is uncompressed PCM in the WAVE format, the layout samples_of takes for granted.
    EXPECT_EQ(s.format_tag, 1);
    EXPECT_GT(s.frame_count(), 0u);
    EXPECT_EQ(s.pan, 0);
    EXPECT_EQ(s.volume, 0);
  }
}

TEST_F(SoundFiles, MusicLastsHalfAMinuteToAMinuteAndLoopsFromSilence) {
  for (int slot : {9, 11}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const LibrarySound& music = library_[static_cast<std::size_t>(slot)];
    EXPECT_GE(music.duration_seconds(), 30.0);
    EXPECT_LE(music.duration_seconds(), 60.0);
    const std::vector<int> samples = samples_of(music);
    // The game starts it again right after its end: both ends at silence, no click.
    EXPECT_LT(std::abs(samples.front()), 64);
    EXPECT_LT(std::abs(samples.back()), 64);
  }
}

TEST_F(SoundFiles, NothingReachesFullScale) {
  for (std::size_t slot = 0; slot < library_.size(); ++slot)
    EXPECT_LT(peak_of(library_[slot]), 32767) << "slot " << slot << " clips";
}

// The output adds the sounds that play at once: an effect over the music must not clip.
TEST_F(SoundFiles, AnEffectOverTheMusicStaysBelowFullScale) {
  // The sum of two peaks bounds the mix however the sounds are timed against each other. With a
  // music peak of 12000, an effect must peak below 20767.
  const int music_peak = std::max(peak_of(library_[9]), peak_of(library_[11]));
  for (int slot : {0, 1, 3, 4, 7, 8})
    EXPECT_LT(music_peak + peak_of(library_[static_cast<std::size_t>(slot)]), 32767) << "slot " << slot;
}

TEST_F(SoundFiles, EffectsStandOutOverTheMusicAndQuietSlotsAreQuiet) {
  const int music_peak = std::max(peak_of(library_[9]), peak_of(library_[11]));
  for (int slot : {0, 1, 3, 4, 7, 8}) {
    const LibrarySound& effect = library_[static_cast<std::size_t>(slot)];
    // Taken with the test above, this keeps the music under half of full scale: the effect has to
    // be louder than the music and still fit on top of it.
    EXPECT_GT(peak_of(effect), music_peak) << "slot " << slot << " would drown in the music";
    EXPECT_LT(effect.duration_seconds(), 1.5) << "slot " << slot << " is cued often and must be short";
  }
  // On the common scale one 8-bit step is 256, so an 8-bit sound passes only if it is wholly
  // silent; a 16-bit one may stray by 15.
  for (int slot : {5, 6}) EXPECT_LT(peak_of(library_[static_cast<std::size_t>(slot)]), 16) << "slot " << slot;
}

TEST(SoundStoredLibrary, HoldsTheThreeSoundsOfTheWindowDefinition) {
  const std::span<const unsigned char> bytes = find_embedded(stored_sounds(), stored_sound_library_name);
  ASSERT_FALSE(bytes.empty()) << "no \"DGCSoundLib1\" among the stored sounds";
  const std::vector<LibrarySound> sounds = read_sound_library(bytes);
  struct Expected {
    const char* name;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    std::size_t bytes;
    double seconds;
  };
  const Expected expected[] = {{"Tankhitr", 1, 11025, 8, 8188, 0.74},
                               {"Mil1", 1, 11025, 8, 6582, 0.60},
                               {"Whoosh2", 2, 44100, 16, 281484, 1.60}};
  // The loop indexes both lists up to 3, so the count must be settled first.
  ASSERT_EQ(sounds.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(sounds[i].name, expected[i].name);
    EXPECT_EQ(sounds[i].format_tag, 1);
    EXPECT_EQ(sounds[i].channels, expected[i].channels);
    EXPECT_EQ(sounds[i].samples_per_second, expected[i].rate);
    EXPECT_EQ(sounds[i].bits_per_sample, expected[i].bits);
    EXPECT_EQ(sounds[i].data.size(), expected[i].bytes);
    // The seconds are rounded: 281484 bytes at 44100 frames of four bytes give 1.596, within 0.005
    // of 1.60.
    EXPECT_NEAR(sounds[i].duration_seconds(), expected[i].seconds, 0.005);
    EXPECT_EQ(sounds[i].pan, 0);
    EXPECT_EQ(sounds[i].volume, 0);
    EXPECT_GT(peak_of(sounds[i]), 1000) << "a stored sound should be heard";
  }
}

}  // namespace
}  // namespace frost
