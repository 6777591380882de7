// sound_mixer_test.cpp: the cue rules on the real SDL_mixer output, measured in what SDL's
// disk driver writes (CTest sets SDL_AUDIODRIVER=disk; each test names its own file).
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/audio/audio_error.h"
#include "platform/audio/dgc_audio.h"
#include "platform/audio/mixer/mixer_output.h"
#include "tests/platform/audio/disk_recording.h"
#include "tests/support/library_bytes.h"
#include "tests/support/wait_until.h"

namespace frost {
namespace {

using namespace frost::testing;
using namespace std::chrono_literals;

constexpr uint32_t output_rate = 44100;

// 16-bit stereo at the output's own rate, so the mixer hands the samples through unchanged:
// frame i holds i + 1 on both sides.
LibrarySound counting_stereo(std::size_t frames) {
  std::vector<uint8_t> data;
  for (std::size_t i = 0; i < frames; ++i)
    for (int side = 0; side < 2; ++side) {
      const auto v = static_cast<uint16_t>(i + 1);
      data.push_back(static_cast<uint8_t>(v & 0xFF));
      data.push_back(static_cast<uint8_t>(v >> 8));
    }
  return make_pcm_sound("Count", 2, output_rate, 16, std::move(data));
}

// A square wave of constant level, in any of the formats the library may hold.
LibrarySound square(uint16_t channels, uint32_t rate, uint16_t bits, double seconds, int32_t pan, int32_t volume) {
  const std::size_t frames = static_cast<std::size_t>(seconds * rate);
  std::vector<uint8_t> data;
  for (std::size_t i = 0; i < frames; ++i) {
    const bool high = (i / 20) % 2 == 0;
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) {
        data.push_back(high ? 192 : 64);
      } else {
        const auto v = static_cast<uint16_t>(static_cast<int16_t>(high ? 16000 : -16000));
        data.push_back(static_cast<uint8_t>(v & 0xFF));
        data.push_back(static_cast<uint8_t>(v >> 8));
      }
    }
  }
  LibrarySound s = make_pcm_sound("Square", channels, rate, bits, std::move(data));
  s.pan = pan;
  s.volume = volume;
  return s;
}

class SoundMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = (std::filesystem::temp_directory_path() /
                  ("frost-mixer-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw"))
                     .string();
    settings_.device_name = recording_;
    settings_.frequency_hz = output_rate;
  }
  void TearDown() override { std::filesystem::remove(recording_); }

  TDGCAudio::OutputFactory factory() {
    return [this] { return open_mixer_output(settings_); };
  }

  // Plays the sounds on a fresh output, lets `script` cue them, waits until nothing plays,
  // closes the output and returns what the device received.
  std::vector<Frame> record(std::vector<LibrarySound> sounds, const std::function<void(TDGCAudio&)>& script) {
    {
      TDGCAudio audio(factory());
      library_.LoadFromBytes(write_sound_library(sounds));
      audio.SetSoundLibrary(&library_);
      script(audio);
      wait_until_silent(audio);
    }  // closing the output waits for SDL's audio thread to write the buffer it mixed last
    return read_recording(recording_);
  }

  // SDL's audio thread plays the sounds out at its own pace, slower on a busy machine.
  static void wait_until_silent(TDGCAudio& audio) {
    for (int slot = 0; slot < audio.SoundCount(); ++slot)
      EXPECT_TRUE(wait_until([&] { return !audio.Sound(slot).playing(); })) << "slot " << slot << " plays on";
  }

  std::string recording_;
  MixerSettings settings_;
  TDGCSoundLib library_;
};

std::vector<int> counting(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

TEST_F(SoundMixer, StoppedSoundGoesOnWhereItStopped) {
  constexpr int frames = 22050;  // half a second
  const auto heard = record({counting_stereo(frames)}, [](TDGCAudio& audio) {
    audio.Sound(0).Play();
    std::this_thread::sleep_for(150ms);
    audio.Sound(0).Stop();
    audio.Sound(0).Stop();  // stopping a stopped sound does nothing
    std::this_thread::sleep_for(150ms);
    audio.Sound(0).Play();
  });
  const std::vector<int> positions = heard_positions(heard);
  EXPECT_EQ(positions, counting(1, frames)) << "every position heard once, in order";
  // And there was a pause: silence between the first and the last position heard.
  std::vector<std::size_t> sounding;
  for (std::size_t i = 0; i < heard.size(); ++i)
    if (heard[i].left != 0) sounding.push_back(i);
  ASSERT_FALSE(sounding.empty());
  EXPECT_GT(sounding.back() - sounding.front(), frames + output_rate / 10) << "the stop left no gap";
}

TEST_F(SoundMixer, FinishedSoundStartsAfresh) {
  constexpr int frames = 4410;
  const auto heard = record({counting_stereo(frames)}, [](TDGCAudio& audio) {
    audio.Sound(0).Play();
    wait_until_silent(audio);
    audio.Sound(0).Play();
  });
  std::vector<int> twice = counting(1, frames);
  const std::vector<int> again = counting(1, frames);
  twice.insert(twice.end(), again.begin(), again.end());
  EXPECT_EQ(heard_positions(heard), twice);
}

TEST_F(SoundMixer, RestartWhilePlayingIsHeardFromTheStart) {
  constexpr int frames = 22050;
  const auto heard = record({counting_stereo(frames)}, [](TDGCAudio& audio) {
    audio.Sound(0).Play();
    std::this_thread::sleep_for(100ms);
    audio.Sound(0).Play();  // Play of a playing sound changes nothing
    audio.Sound(0).Restart();
  });
  const std::vector<int> positions = heard_positions(heard);
  ASSERT_GT(positions.size(), static_cast<std::size_t>(frames));
  const std::size_t cut = positions.size() - frames;
  EXPECT_EQ(std::vector<int>(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(cut)),
            counting(1, static_cast<int>(cut)))
      << "the first part runs from the start to where Restart cut it";
  EXPECT_EQ(std::vector<int>(positions.begin() + static_cast<std::ptrdiff_t>(cut), positions.end()), counting(1, frames))
      << "then the whole sound from its start";
}

TEST_F(SoundMixer, SlotsAreSeparateVoicesThatSoundTogether) {
  constexpr int frames = 8820;
  const auto heard = record({counting_stereo(frames), counting_stereo(frames)}, [](TDGCAudio& audio) {
    audio.Sound(0).Restart();
    audio.Sound(1).Restart();  // game over: slot 10 and slot 12 at the same moment
  });
  // Both counting sounds from the same moment add up: every sample is twice a position.
  const std::vector<int> positions = heard_positions(heard);
  ASSERT_EQ(positions.size(), static_cast<std::size_t>(frames)) << "the two voices did not start together";
  EXPECT_EQ(positions.front(), 2);
  EXPECT_EQ(positions.back(), 2 * frames);
}

TEST_F(SoundMixer, PanAndVolumeAttenuateInHundredthsOfADecibel) {
  struct Case {
    const char* what;
    LibrarySound sound;
    double left_gain, right_gain;
  };
  const double minus_6db = std::pow(10.0, -600 / 2000.0);
  const Case cases[] = {
      {"centred, full volume", square(2, output_rate, 16, 0.15, 0, 0), 1, 1},
      {"pan +600: left 6 dB down", square(2, output_rate, 16, 0.15, 600, 0), minus_6db, 1},
      {"pan -600: right 6 dB down", square(2, output_rate, 16, 0.15, -600, 0), 1, minus_6db},
      {"pan -10000: only the left", square(2, output_rate, 16, 0.15, -10000, 0), 1, 0},
      {"volume -600 on both", square(2, output_rate, 16, 0.15, 0, -600), minus_6db, minus_6db},
      {"volume -10000: silent", square(2, output_rate, 16, 0.15, 0, -10000), 0, 0},
      {"pan and volume add up", square(2, output_rate, 16, 0.15, 600, -600), minus_6db * minus_6db, minus_6db},
      {"8-bit mono 11,025 Hz, pan +10000", square(1, 11025, 8, 0.3, 10000, 0), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto heard = record({c.sound}, [](TDGCAudio& audio) { audio.Sound(0).Play(); });
    // RMS over the stretch where anything sounds: the resampled 8-bit square rings at its
    // edges, so its peaks say less than its power does.
    std::size_t first = heard.size(), last = 0;
    for (std::size_t i = 0; i < heard.size(); ++i)
      if (heard[i].left != 0 || heard[i].right != 0) first = std::min(first, i), last = i;
    double left_power = 0, right_power = 0;
    for (std::size_t i = first; i <= last && first < heard.size(); ++i) {
      left_power += static_cast<double>(heard[i].left) * heard[i].left;
      right_power += static_cast<double>(heard[i].right) * heard[i].right;
    }
    const double frames = first < heard.size() ? static_cast<double>(last - first + 1) : 1;
    const double left = std::sqrt(left_power / frames), right = std::sqrt(right_power / frames);
    // 16,000 at full volume for the 16-bit squares; 64/128 of full scale for the 8-bit one.
    const double full = c.sound.bits_per_sample == 8 ? 16384 : 16000;
    EXPECT_NEAR(left / full, c.left_gain, 0.02);
    EXPECT_NEAR(right / full, c.right_gain, 0.02);
  }
}

TEST_F(SoundMixer, EmptySoundPlaysWithoutError) {
  const auto heard = record({make_pcm_sound("Empty", 1, 22050, 16, {}), counting_stereo(100)}, [](TDGCAudio& audio) {
    audio.Sound(0).Play();
    audio.Sound(0).Restart();
    EXPECT_FALSE(audio.Sound(0).playing());
    audio.Sound(1).Play();
  });
  EXPECT_EQ(heard_positions(heard), counting(1, 100));
}

TEST_F(SoundMixer, RemovedDeviceIsReopenedWithTheLibraryReadAgain) {
  const std::string file = recording_ + ".sdl";
  const std::vector<unsigned char> bytes = write_sound_library({counting_stereo(441), counting_stereo(441)});
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  {
    TDGCAudio audio(factory());
    library_.LoadFromFile(file);
    audio.SetSoundLibrary(&library_);

    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.which = 2;
    removed.adevice.iscapture = 0;
    ASSERT_EQ(SDL_PushEvent(&removed), 1) << SDL_GetError();

    audio.Sound(1).Play();  // silent: this cue brings the output back
    EXPECT_TRUE(audio.output_open());
    EXPECT_FALSE(audio.Sound(1).playing());
    audio.Sound(1).Play();
    EXPECT_TRUE(audio.Sound(1).playing());
    wait_until_silent(audio);
  }
  std::filesystem::remove(file);
  // The reopened output wrote a fresh file: only the second Play is in it.
  EXPECT_EQ(heard_positions(read_recording(recording_)), counting(1, 441));
}

TEST_F(SoundMixer, OutputThatCannotOpenSaysWhyAndThePlayerGoesOnSilent) {
  settings_.device_name = "/nonexistent-folder/out.raw";
  EXPECT_THROW(open_mixer_output(settings_), AudioError);
  {
    TDGCAudio audio(factory());
    EXPECT_NE(audio.silent_because().find("Cannot open the audio device"), std::string::npos)
        << "\"" << audio.silent_because() << "\"";
    TDGCSoundLib library;
    library.LoadFromBytes(write_sound_library(counting_sounds(13)));
    audio.SetSoundLibrary(&library);
    audio.Sound(11).Play();
    EXPECT_TRUE(audio.Sound(11).playing()) << "the cue rules hold without a device";
  }
  // The failure left nothing half open: a good device opens next.
  settings_.device_name = recording_;
  EXPECT_NO_THROW(TDGCAudio audio(factory()));
}

TEST_F(SoundMixer, OnlyOneOutputAtATime) {
  auto first = open_mixer_output(settings_);
  EXPECT_THROW(open_mixer_output(settings_), AudioError);
}

}  // namespace
}  // namespace frost
