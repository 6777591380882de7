// mixer_output.cpp: SDL_mixer behind AudioOutput: every sound converted once at attach time.
#include "platform/audio/mixer/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio/audio_error.h"
#include "platform/audio/mixer/wave_image.h"
#include "platform/audio/stereo_gain.h"

namespace frost {

namespace {

// SDL_mixer has one global device; a second output would share and then close it.
std::atomic<bool> mixer_output_open{false};

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPointer = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

constexpr Uint32 sdl_subsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;
constexpr int output_channels = 2;
constexpr int output_frame_bytes = output_channels * 2;  // 16-bit stereo

// The output format is fixed at 16-bit stereo, so pan and volume can be multiplied into
// the converted samples once: no per-buffer effect to run and none to lose when a channel
// finishes (SDL_mixer drops Mix_SetPanning then), and the exact dB curve of DirectSound
// rather than Mix_Volume's 128 steps.
void apply_gain(Mix_Chunk& chunk, StereoGain gain) {
  if (gain.left == 1.0 && gain.right == 1.0) return;
  const std::size_t frames = chunk.alen / output_frame_bytes;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    Sint16 sides[2];
    std::memcpy(sides, chunk.abuf + frame * output_frame_bytes, sizeof sides);
    sides[0] = static_cast<Sint16>(std::lround(sides[0] * gain.left));
    sides[1] = static_cast<Sint16>(std::lround(sides[1] * gain.right));
    std::memcpy(chunk.abuf + frame * output_frame_bytes, sides, sizeof sides);
  }
}

class MixerOutput final : public AudioOutput {
 public:
  explicit MixerOutput(const MixerSettings& settings) {
    if (mixer_output_open.exchange(true)) throw AudioError("the audio output is already open");
    if (SDL_InitSubSystem(sdl_subsystems) != 0) {
      mixer_output_open = false;
      throw AudioError(std::string("Cannot start SDL audio: ") + SDL_GetError());
    }
    // Only the rate may differ from what we ask: SDL converts to the device's format and
    // channel layout, so our chunks are always 16-bit stereo.
    const char* device = settings.device_name.empty() ? nullptr : settings.device_name.c_str();
    if (Mix_OpenAudioDevice(settings.frequency_hz, AUDIO_S16SYS, output_channels,
                            settings.buffer_frames, device, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
      const std::string why = Mix_GetError();
      SDL_QuitSubSystem(sdl_subsystems);
      mixer_output_open = false;
      throw AudioError("Cannot open the audio device: " + why);
    }
    SDL_AddEventWatch(&MixerOutput::watch_events, this);
  }

  ~MixerOutput() override {
    SDL_DelEventWatch(&MixerOutput::watch_events, this);
    release();
    Mix_CloseAudio();
    SDL_QuitSubSystem(sdl_subsystems);
    mixer_output_open = false;
  }

  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  void attach(std::span<const LibrarySound> sounds) override {
    release();
    Mix_AllocateChannels(static_cast<int>(sounds.size()));
    voices_.reserve(sounds.size());
    for (std::size_t index = 0; index < sounds.size(); ++index) {
      try {
        voices_.push_back(make_voice(sounds[index]));
      } catch (const AudioError& e) {
        release();
        throw AudioError("The audio output refused sound " + std::to_string(index) + ": " + e.what());
      }
    }
  }

  std::size_t voice_count() const override { return voices_.size(); }

  bool device_lost() const override { return lost_.load(); }

  bool is_playing(int voice) const override {
    if (!holds(voice)) return false;
    return Mix_Playing(voice) != 0 && Mix_Paused(voice) == 0;
  }

  VoiceResult start(int voice) override {
    if (lost_) return VoiceResult::DeviceLost;
    if (!holds(voice)) return VoiceResult::Failed;
    Mix_Chunk* chunk = voices_[static_cast<std::size_t>(voice)].get();
    if (!chunk) return VoiceResult::Done;  // no whole frame to play: over as soon as it starts
    // A paused channel also counts as playing for SDL_mixer; resume it where it stopped.
    if (Mix_Paused(voice)) {
      Mix_Resume(voice);
      return VoiceResult::Done;
    }
    if (Mix_Playing(voice)) return VoiceResult::Done;
    return Mix_PlayChannel(voice, chunk, 0) < 0 ? VoiceResult::Failed : VoiceResult::Done;
  }

  VoiceResult pause(int voice) override {
    if (lost_) return VoiceResult::DeviceLost;
    if (!holds(voice)) return VoiceResult::Failed;
    Mix_Pause(voice);
    return VoiceResult::Done;
  }

  VoiceResult rewind(int voice) override {
    if (lost_) return VoiceResult::DeviceLost;
    if (!holds(voice)) return VoiceResult::Failed;
    // A halted channel starts its chunk from the beginning at the next Mix_PlayChannel.
    Mix_HaltChannel(voice);
    return VoiceResult::Done;
  }

 private:
  bool holds(int voice) const { return voice >= 0 && static_cast<std::size_t>(voice) < voices_.size(); }

  static ChunkPointer make_voice(const LibrarySound& sound) {
    if (sound.frame_count() == 0) return nullptr;
    const std::vector<unsigned char> wave = wave_image(sound);
    SDL_RWops* stream = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (!stream) throw AudioError(SDL_GetError());
    ChunkPointer chunk(Mix_LoadWAV_RW(stream, 1));
    if (!chunk) throw AudioError(Mix_GetError());
    if (chunk->alen < static_cast<Uint32>(output_frame_bytes)) return nullptr;
    apply_gain(*chunk, stereo_gain(sound.pan, sound.volume));
    return chunk;
  }

  void release() {
    Mix_HaltChannel(-1);
    voices_.clear();
  }

  // Runs on whichever thread pushes the event, the audio thread included.
  static int SDLCALL watch_events(void* self, SDL_Event* event) {
    // `which` 0 reports a device we never opened leaving the system's list.
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0 && event->adevice.which != 0)
      static_cast<MixerOutput*>(self)->lost_ = true;
    return 1;
  }

  std::vector<ChunkPointer> voices_;
  std::atomic<bool> lost_{false};
};

}  // namespace

std::unique_ptr<AudioOutput> open_mixer_output(const MixerSettings& settings) {
  return std::make_unique<MixerOutput>(settings);
}

std::unique_ptr<AudioOutput> open_mixer_output() { return open_mixer_output(MixerSettings{}); }

}  // namespace frost
