// mixer_output.h: the audio output on SDL_mixer, one mixer channel per sound slot.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_output.h"

namespace frost {

struct MixerSettings {
  // The game's sounds are all stored at 22,050 Hz: an output at that rate plays them with
  // nothing to resample, which is most of what the audio thread would otherwise do.
  int frequency_hz = 22050;
  int buffer_frames = 1024;  // 46 ms at 22,050 Hz
  // Empty for the system's default device. With SDL's disk driver this names the file
  // the mixed output is written to.
  std::string device_name;
};

// Opens the audio device (SDL_mixer, 16-bit stereo). Throws AudioError saying why when no
// device can be opened. Only one mixer output can be open at a time; destroying it
// releases every sound and closes the device.
std::unique_ptr<AudioOutput> open_mixer_output(const MixerSettings& settings);
std::unique_ptr<AudioOutput> open_mixer_output();

// Opens SDL_mixer's library, so that the first output opened does not wait for it; safe from
// any thread. Throws AudioError when it cannot be opened.
void prepare_mixer_output();

// Silences whatever mixer output is open, or opens later, without stopping its voices.
void set_mixer_output_muted(bool muted);

}  // namespace frost
