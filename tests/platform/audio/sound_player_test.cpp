// sound_player_test.cpp: the cue rules of TDGCAudio, its errors and its recovery from a lost
// device, against a scripted output that records what it was asked to do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_error.h"
#include "platform/audio/dgc_audio.h"
#include "platform/audio/silent_output.h"
#include "tests/support/library_bytes.h"

namespace frost {
namespace {

using namespace frost::testing;

// What every scripted output did, kept outside the outputs so a test can see all of them,
// also those the player has already closed.
struct Script {
  std::vector<std::string> calls;  // "start 3", "pause 3", "rewind 3", "attach 13"
  // Counts attempts, not successes: the factory raises it before it decides whether to throw, so a
  // failed open is included.
  int opened = 0;
  int open_failures_left = 0;     // the next opens that throw, as with no device present
  // Copied into device_lost by each successful open. While it is false, a reopened output starts
  // out healthy.
  bool lose_device_on_open = false;
  VoiceResult start_result = VoiceResult::Done;
  VoiceResult pause_result = VoiceResult::Done;
  VoiceResult rewind_result = VoiceResult::Done;
  bool refuse_attach = false;
  bool device_lost = false;  // of the output opened last
};

// Logs a request in the shared Script first and then answers with the scripted result. A voice's
// playing flag changes only when that result is Done, so a scripted failure leaves the voice as it
// was.
class ScriptedOutput final : public AudioOutput {
 public:
  explicit ScriptedOutput(Script& script) : script_(script) {}
  // Replaces all playing flags, so every voice is stopped after an attach. A refusal is logged
  // too, and it leaves voice_count at 0 before throwing.
  void attach(std::span<const LibrarySound> sounds) override {
    script_.calls.push_back("attach " + std::to_string(sounds.size()));
    playing_.assign(sounds.size(), false);
    if (script_.refuse_attach) {
      playing_.clear();
      throw AudioError("refused");
    }
  }
  std::size_t voice_count() const override { return playing_.size(); }
  bool device_lost() const override { return script_.device_lost; }
  // at() throws std::out_of_range for a voice outside the last attach. A negative voice turns into
  // a huge index and is caught the same way.
  bool is_playing(int voice) const override { return playing_.at(static_cast<std::size_t>(voice)); }
  VoiceResult start(int voice) override {
    script_.calls.push_back("start " + std::to_string(voice));
    if (script_.start_result == VoiceResult::Done) playing_.at(static_cast<std::size_t>(voice)) = true;
    return script_.start_result;
  }
  VoiceResult pause(int voice) override {
    script_.calls.push_back("pause " + std::to_string(voice));
    if (script_.pause_result == VoiceResult::Done) playing_.at(static_cast<std::size_t>(voice)) = false;
    return script_.pause_result;
  }
  // Leaves the playing flag alone: rewinding neither starts nor stops a voice, so a restart also
  // needs its own start.
  VoiceResult rewind(int voice) override {
    script_.calls.push_back("rewind " + std::to_string(voice));
    return script_.rewind_result;
  }
  // Stands for a sound reaching its end. It bypasses the log, so the calls a test compares hold
  // just what the player asked for.
  void finish(int voice) { playing_.at(static_cast<std::size_t>(voice)) = false; }

 private:
  Script& script_;
  std::vector<bool> playing_;
};

class SoundPlayer : public ::testing::Test {
 protected:
  // The player calls this factory while it is being constructed, and again when it recovers from a
  // lost device. The lambda keeps this, so later changes to script_ steer the later opens.
  SoundPlayer()
      : audio_([this]() -> std::unique_ptr<AudioOutput> {
          ++script_.opened;
          if (script_.open_failures_left > 0) {
            --script_.open_failures_left;
            throw AudioError("no device");
          }
          script_.device_lost = script_.lose_device_on_open;
          auto output = std::make_unique<ScriptedOutput>(script_);
          // Not owned: the player holds the output, and this pointer is good only until the player
          // closes it. A failed open leaves the old value in place.
          last_output_ = output.get();
          return output;
        }) {}

  // Clears the log last, so the attach itself does not show up and a test's expected calls begin
  // with its first cue.
  void attach(int sounds) {
    library_.LoadFromBytes(write_sound_library(counting_sounds(sounds)));
    audio_.SetSoundLibrary(&library_);
    script_.calls.clear();
  }

  // Returns the text of the AudioError that the action throws. Exceptions of other types pass
  // through and fail the test.
  std::string error_of(const std::function<void()>& action) {
    try {
      action();
    } catch (const AudioError& e) {
      return e.what();
    }
    return "";
  }

  Script script_;
  ScriptedOutput* last_output_ = nullptr;
  TDGCSoundLib library_;
  // Must stay the last member: its constructor runs the factory, which uses script_ and
  // last_output_, and its output refers to script_ until it is destroyed. Members are built in
  // this order and destroyed in reverse.
  TDGCAudio audio_;
};

using Calls = std::vector<std::string>;

TEST_F(SoundPlayer, OpensItsOutputWhenMadeAndHoldsNoSoundsYet) {
  EXPECT_EQ(script_.opened, 1);
  EXPECT_EQ(error_of([&] { audio_.Sound(0); }), "A library must be assigned to SoundLibrary");
}

TEST_F(SoundPlayer, AssigningALibraryMakesEverySoundPlayableAgain) {
  attach(3);
  audio_.Sound(1).Play();
  EXPECT_TRUE(audio_.Sound(1).playing());
  audio_.SetSoundLibrary(&library_);  // the same library again: all sounds fresh and stopped
  // No "pause 1" comes before the attach: the sound that was playing is stopped by the attach
  // itself.
  EXPECT_EQ(script_.calls, (Calls{"start 1", "attach 3"}));
  EXPECT_FALSE(audio_.Sound(1).playing());

  audio_.SetSoundLibrary(nullptr);
  EXPECT_EQ(error_of([&] { audio_.Sound(0).Play(); }), "A library must be assigned to SoundLibrary");
}

TEST_F(SoundPlayer, SlotsBeyondTheLibraryAreErrorsThatNameTheSlot) {
  attach(3);
  // Slots count from 0, so with three sounds 3 is the first one past the end; 12 is far past it
  // and -1 lies below the range.
  for (int slot : {3, 12, -1}) {
    const std::string error = error_of([&] { audio_.Sound(slot); });
    EXPECT_NE(error.find("Sound slot " + std::to_string(slot)), std::string::npos) << error;
    EXPECT_NE(error.find("holds 3 sounds"), std::string::npos) << error;
  }
  // A handle kept from a larger library is checked again when it is cued.
  attach(13);
  PlayableSound kept = audio_.Sound(12);
  attach(3);
  EXPECT_NE(error_of([&] { kept.Play(); }), "");
  // The slot is checked before the output is asked for anything, so no "start 12" is logged.
  EXPECT_TRUE(script_.calls.empty());
}

TEST_F(SoundPlayer, PlayStartsOnlyAStoppedSound) {
  attach(13);
  audio_.Sound(11).Play();
  audio_.Sound(11).Play();  // the attract mode's tick while the music plays
  audio_.Sound(11).Play();
  EXPECT_EQ(script_.calls, (Calls{"start 11"}));
  last_output_->finish(11);  // the music reached its end
  audio_.Sound(11).Play();
  EXPECT_EQ(script_.calls, (Calls{"start 11", "start 11"}));
}

TEST_F(SoundPlayer, StopPausesOnlyAPlayingSoundAndKeepsItsPosition) {
  attach(13);
  audio_.Sound(9).Stop();  // game over with the music never started
  EXPECT_TRUE(script_.calls.empty());
  audio_.Sound(9).Play();
  audio_.Sound(9).Stop();
  audio_.Sound(9).Stop();
  audio_.Sound(9).Play();
  // No rewind between: the output goes on from where it was paused.
  EXPECT_EQ(script_.calls, (Calls{"start 9", "pause 9", "start 9"}));
}

TEST_F(SoundPlayer, RestartAlwaysRewindsBeforePlaying) {
  attach(13);
  audio_.Sound(7).Restart();
  audio_.Sound(7).Restart();  // a rapid second move cuts the click off and begins it again
  // The first Restart finds slot 7 stopped and needs no pause; the second finds it playing and
  // pauses it before the rewind.
  EXPECT_EQ(script_.calls, (Calls{"rewind 7", "start 7", "pause 7", "rewind 7", "start 7"}));
}

TEST_F(SoundPlayer, OutputFailuresBecomeTheCuesErrors) {
  struct Case {
    // A pointer to member picks which of the three scripted results this case makes fail, so one
    // loop serves all three.
    VoiceResult Script::*result;
    std::function<void(PlayableSound)> cue;
    bool playing_before;  // Play of a playing sound, or Stop of a stopped one, asks nothing
    const char* message;
  };
  const Case cases[] = {
      {&Script::start_result, [](PlayableSound s) { s.Play(); }, false, "Play Failed"},
      {&Script::pause_result, [](PlayableSound s) { s.Stop(); }, true, "Stop Failed"},
      {&Script::rewind_result, [](PlayableSound s) { s.Restart(); }, false, "SetPosition Failed"},
  };
  for (const Case& c : cases) {
    // Attaching afresh stops every voice. Without it slot 4 would still be playing after the
    // failed pause of the Stop case.
    attach(13);
    if (c.playing_before) audio_.Sound(4).Play();
    // Set after the preparing Play, and put back to Done below, because the Stop case needs a
    // start that works before its pause can fail.
    script_.*c.result = VoiceResult::Failed;
    EXPECT_EQ(error_of([&] { c.cue(audio_.Sound(4)); }), c.message);
    script_.*c.result = VoiceResult::Done;
  }
}

TEST_F(SoundPlayer, RefusedAttachLeavesNoPlayableSounds) {
  attach(13);
  script_.refuse_attach = true;
  // The 13 sounds attached before are not kept as a fallback: after the refusal even slot 0
  // reports that no library is assigned.
  EXPECT_THROW(audio_.SetSoundLibrary(&library_), AudioError);
  EXPECT_EQ(error_of([&] { audio_.Sound(0).Play(); }), "A library must be assigned to SoundLibrary");
}

TEST_F(SoundPlayer, ObserverSeesEveryCueInOrder) {
  attach(13);
  std::vector<std::pair<int, Cue>> seen;
  audio_.set_cue_observer([&](int slot, Cue cue) { seen.emplace_back(slot, cue); });
  // Game over: Stop 9, Restart 10, Restart 12.
  audio_.Sound(9).Stop();
  audio_.Sound(10).Restart();
  audio_.Sound(12).Restart();
  // The observer sees cues, not output calls: Stop 9 is reported although slot 9 was not playing
  // and the output had nothing to pause.
  EXPECT_EQ(seen, (std::vector<std::pair<int, Cue>>{{9, Cue::Stop}, {10, Cue::Restart}, {12, Cue::Restart}}));
  EXPECT_THROW(audio_.Sound(13).Play(), AudioError);
  EXPECT_EQ(seen.size(), 3u) << "a slot that does not exist is never cued";
}

// Adds a library file on disk, for recoveries that read the sounds again. The process id and test
// name in the path keep tests that run side by side from sharing a file.
class SoundPlayerWithFile : public SoundPlayer {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("frost-player-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sdl"))
                .string();
  }
  void TearDown() override { std::filesystem::remove(path_); }
  void write_library(int sounds) {
    const std::vector<unsigned char> bytes = write_sound_library(counting_sounds(sounds));
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be loaded straight away. Opening it this way also discards any earlier content.
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
  }
  std::string path_;
};

TEST_F(SoundPlayerWithFile, LostDeviceSilencesTheCueAndReadsTheFileAgain) {
  write_library(13);
  library_.LoadFromFile(path_);
  audio_.SetSoundLibrary(&library_);
  write_library(20);  // the file changed on disk: the reload must read it, not reuse memory
  script_.calls.clear();
  script_.device_lost = true;

  EXPECT_NO_THROW(audio_.Sound(11).Play());
  // One open when the player was made and one for the recovery. The factory clears device_lost on
  // success, so the next Play does not reopen again.
  EXPECT_EQ(script_.opened, 2);
  EXPECT_EQ(script_.calls, (Calls{"attach 20"})) << "the cue that noticed stays silent";
  EXPECT_EQ(audio_.SoundCount(), 20);
  // The reload goes into the test's own library object, so its count moves from 13 to 20 along
  // with the player's.
  EXPECT_EQ(library_.Count(), 20);

  audio_.Sound(11).Play();  // the next tick is heard
  EXPECT_EQ(script_.calls, (Calls{"attach 20", "start 11"}));
}

TEST_F(SoundPlayerWithFile, LostDeviceWithABrokenFilePlaysTheSoundsHeld) {
  write_library(13);
  library_.LoadFromFile(path_);
  audio_.SetSoundLibrary(&library_);
  // The reload now fails to parse, yet the cue must not throw: the 13 sounds already in memory are
  // attached to the new output instead.
  std::ofstream(path_, std::ios::trunc) << "not a library";
  script_.device_lost = true;
  EXPECT_NO_THROW(audio_.Sound(3).Restart());
  EXPECT_EQ(audio_.SoundCount(), 13);
  EXPECT_TRUE(audio_.output_open());
}

TEST_F(SoundPlayer, DeviceStillMissingKeepsCuesSilentAndRetries) {
  attach(13);
  script_.device_lost = true;
  // The first Play uses up one failure (opened 2) and the second Play the other (opened 3). The
  // Stop and the playing() query between them try no open, or the count would be higher. The third
  // Play succeeds (opened 4) but stays silent, and the fourth is heard.
  script_.open_failures_left = 2;
  audio_.Sound(11).Play();
  EXPECT_FALSE(audio_.output_open());
  audio_.Sound(11).Stop();  // nothing to stop while there is no output
  EXPECT_FALSE(audio_.Sound(11).playing());
  audio_.Sound(11).Play();
  EXPECT_EQ(script_.opened, 3);
  audio_.Sound(11).Play();  // the device is back
  EXPECT_TRUE(audio_.output_open());
  EXPECT_EQ(script_.opened, 4);
  audio_.Sound(11).Play();
  EXPECT_TRUE(audio_.Sound(11).playing());
}

TEST_F(SoundPlayer, AttachWhileTheLostDeviceIsStillAwayHoldsTheSoundsSilent) {
  attach(3);
  script_.device_lost = true;
  // This one failure is spent while the library is being assigned, so the first Play afterwards
  // finds a device.
  script_.open_failures_left = 1;
  library_.LoadFromBytes(write_sound_library(counting_sounds(13)));
  EXPECT_NO_THROW(audio_.SetSoundLibrary(&library_));
  EXPECT_FALSE(audio_.output_open());
  EXPECT_EQ(audio_.SoundCount(), 13);
  script_.device_lost = false;
  audio_.Sound(11).Play();  // silent: this cue brings the device back
  // The sounds were held while there was no output and reach it on reopening: one attach with the
  // new 13, none with the old 3.
  EXPECT_EQ(script_.calls, (Calls{"attach 13"}));
  audio_.Sound(11).Play();
  EXPECT_TRUE(audio_.Sound(11).playing());
}

// Differs from a device lost later: one missing from the start is not retried, and slots keep
// their playing state without it.
TEST(SoundNoDeviceAtStart, ThePlayerGoesOnSilentAndSaysWhyOnce) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<AudioOutput>()> open;
    const char* reason;
  };
  int opened = 0;
  const Case cases[] = {
      {"an output that throws",
       [&]() -> std::unique_ptr<AudioOutput> {
         ++opened;
         throw AudioError("Cannot open the audio device: ALSA: no card");
       },
       "Cannot open the audio device: ALSA: no card"},
      {"no output at all",
       [&]() -> std::unique_ptr<AudioOutput> {
         ++opened;
         return nullptr;
       },
       "the audio output could not be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter is shared by both cases through the lambdas' captures, so it starts again at 0
    // for each player.
    opened = 0;
    TDGCAudio audio(c.open);
    // A thrown error's own text becomes the reason. A factory that returns null has no text to
    // give, so the player supplies a general one.
    EXPECT_EQ(audio.silent_because(), c.reason);
    TDGCSoundLib library;
    library.LoadFromBytes(write_sound_library(counting_sounds(13)));
    audio.SetSoundLibrary(&library);
    // The cue rules hold: a playing slot stays playing, a stopped one stops, no slot 13.
    for (int tick = 0; tick < 30; ++tick) audio.Sound(11).Play();
    EXPECT_TRUE(audio.Sound(11).playing());
    audio.Sound(11).Stop();
    EXPECT_FALSE(audio.Sound(11).playing());
    EXPECT_THROW(audio.Sound(13), AudioError);
    EXPECT_EQ(opened, 1) << "a device missing at start is not asked for again at every cue";
  }
}

TEST(SoundSilentOutput, RunsThePlayerWithNoDevice) {
  SilentOutput* output = nullptr;
  TDGCAudio audio([&]() -> std::unique_ptr<AudioOutput> {
    auto made = std::make_unique<SilentOutput>();
    // Taken before ownership passes to the player, so the test can still reach the output. It is
    // valid while that player keeps it.
    output = made.get();
    return made;
  });
  TDGCSoundLib library;
  library.LoadFromBytes(write_sound_library(counting_sounds(13)));
  audio.SetSoundLibrary(&library);
  audio.Sound(11).Play();
  EXPECT_TRUE(audio.Sound(11).playing());
  audio.Sound(11).Stop();
  EXPECT_FALSE(audio.Sound(11).playing());
  audio.Sound(2).Play();
  // Ends the voice from the output's side, without a Stop cue; the player must read the state from
  // the output to notice.
  output->finish(2);
  EXPECT_FALSE(audio.Sound(2).playing());
  EXPECT_THROW(audio.Sound(13), AudioError);
}

}  // namespace
}  // namespace frost
