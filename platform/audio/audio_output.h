// audio_output.h: what the player needs from an audio output: one voice per sound slot.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/sound_library.h"

namespace frost {

enum class VoiceResult {
  Done,        // the voice did what was asked (or had nothing to do)
  DeviceLost,  // the device went away: nothing is heard until the output is opened again
  Failed,      // any other refusal of the output
};

// One voice per attached sound. A voice is stopped (with a position) or playing; playing
// to the end of its data leaves it stopped at the beginning. The player keeps the cue
// rules (Play of a playing voice does nothing, and so on); an output only moves voices.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Releases every voice, then makes one voice per sound, in order, stopped at the
  // beginning with the sound's pan and volume applied. Throws AudioError when a sound is
  // refused; the output then holds no voices.
  virtual void attach(std::span<const LibrarySound> sounds) = 0;
  // The same for sounds the caller shares: an output that keeps the samples may hold on to
  // the set instead of copying it, so a library and its voices cost its size only once.
  virtual void attach_shared(const std::shared_ptr<const std::vector<LibrarySound>>& sounds) {
    attach(sounds ? std::span<const LibrarySound>(*sounds) : std::span<const LibrarySound>());
  }
  virtual std::size_t voice_count() const = 0;

  // True once the device has been taken away; the output stays useless after that.
  virtual bool device_lost() const = 0;

  virtual bool is_playing(int voice) const = 0;
  // Starts a stopped voice from its current position; a playing voice is left alone.
  virtual VoiceResult start(int voice) = 0;
  // Stops a playing voice where it is.
  virtual VoiceResult pause(int voice) = 0;
  // Moves a stopped voice back to the beginning.
  virtual VoiceResult rewind(int voice) = 0;
};

}  // namespace frost
