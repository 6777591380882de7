// silent_output.h: an audio output that plays nothing, for running the game without a device.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"

namespace frost {

// Keeps only each voice's playing flag. Time does not pass here: a started voice plays
// until it is paused or rewound and never reaches its end by itself, and positions are
// not tracked. finish() lets a test end a voice as if its data had run out.
class SilentOutput final : public AudioOutput {
 public:
  void attach(std::span<const LibrarySound> sounds) override;
  std::size_t voice_count() const override { return playing_.size(); }
  bool device_lost() const override { return false; }
  bool is_playing(int voice) const override;
  VoiceResult start(int voice) override;
  VoiceResult pause(int voice) override;
  VoiceResult rewind(int voice) override;

  void finish(int voice);

 private:
  bool holds(int voice) const { return voice >= 0 && static_cast<std::size_t>(voice) < playing_.size(); }
  std::vector<bool> playing_;
};

// Factory for TDGCAudio: `TDGCAudio audio{open_silent_output};`
std::unique_ptr<AudioOutput> open_silent_output();

}  // namespace frost
