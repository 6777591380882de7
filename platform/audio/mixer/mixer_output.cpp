// mixer_output.cpp: SDL_mixer behind AudioOutput: every sound kept as stored and converted
// to the output format while it plays.
#include "platform/audio/mixer/mixer_output.h"

#include <SDL.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_error.h"
#include "platform/audio/mixer/mixer_functions.h"
#include "platform/audio/mixer/sound_permission.h"
#include "platform/audio/mixer/streamed_voice.h"

namespace frost {

namespace {

// SDL_mixer has one global device; a second output would share and then close it.
std::atomic<bool> mixer_output_open{false};
std::atomic<bool> mixer_output_muted{false};

constexpr Uint32 sdl_subsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;
constexpr int output_channels = 2;

// SDL_mixer opens the device and calls our hook for every buffer; its own channels are not
// used, because a Mix_Chunk must hold the whole sound already converted to the output rate.
// Our voices mix themselves into the buffer, pan and volume included: the exact dB curve of
// DirectSound rather than Mix_Volume's 128 steps, and nothing to lose when a sound ends.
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
    if (mixer().OpenAudioDevice(settings.frequency_hz, AUDIO_S16SYS, output_channels,
                                settings.buffer_frames, device, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
      const std::string why = Mix_GetError();
      SDL_QuitSubSystem(sdl_subsystems);
      mixer_output_open = false;
      throw AudioError("Cannot open the audio device: " + why);
    }
    int frequency = settings.frequency_hz, channels = output_channels;
    Uint16 format = AUDIO_S16SYS;
    mixer().QuerySpec(&frequency, &format, &channels);
    output_rate_ = frequency;
    mixer().AllocateChannels(0);
    mixer().HookMusic(&MixerOutput::mix, this);
    SDL_AddEventWatch(&MixerOutput::watch_events, this);
  }

  ~MixerOutput() override {
    SDL_DelEventWatch(&MixerOutput::watch_events, this);
    mixer().HookMusic(nullptr, nullptr);  // waits for a mix under way
    mixer().CloseAudio();
    SDL_QuitSubSystem(sdl_subsystems);
    mixer_output_open = false;
  }

  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  // Sounds nobody shares with us are copied once, into a set the voices own together.
  void attach(std::span<const LibrarySound> sounds) override {
    attach_shared(std::make_shared<const std::vector<LibrarySound>>(sounds.begin(), sounds.end()));
  }

  void attach_shared(const std::shared_ptr<const std::vector<LibrarySound>>& sounds) override {
    release();
    const std::size_t count = sounds ? sounds->size() : 0;
    std::vector<std::unique_ptr<StreamedVoice>> made;
    made.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
      try {
        made.push_back(std::make_unique<StreamedVoice>(sounds, index, output_rate_));
      } catch (const AudioError& e) {
        throw AudioError("The audio output refused sound " + std::to_string(index) + ": " + e.what());
      }
    }
    const std::lock_guard lock(mutex_);
    voices_.swap(made);
  }

  std::size_t voice_count() const override {
    const std::lock_guard lock(mutex_);
    return voices_.size();
  }

  bool device_lost() const override { return lost_.load(); }

  bool is_playing(int voice) const override {
    const std::lock_guard lock(mutex_);
    return holds(voice) && voices_[static_cast<std::size_t>(voice)]->playing();
  }

  VoiceResult start(int voice) override {
    return with_voice(voice, [](StreamedVoice& v) {
      if (sound_may_start()) v.start();
    });
  }
  VoiceResult pause(int voice) override { return with_voice(voice, [](StreamedVoice& v) { v.pause(); }); }
  VoiceResult rewind(int voice) override { return with_voice(voice, [](StreamedVoice& v) { v.rewind(); }); }

 private:
  bool holds(int voice) const { return voice >= 0 && static_cast<std::size_t>(voice) < voices_.size(); }

  template <typename Step>
  VoiceResult with_voice(int voice, Step step) {
    if (lost_) return VoiceResult::DeviceLost;
    const std::lock_guard lock(mutex_);
    if (!holds(voice)) return VoiceResult::Failed;
    step(*voices_[static_cast<std::size_t>(voice)]);
    return VoiceResult::Done;
  }

  void release() {
    std::vector<std::unique_ptr<StreamedVoice>> gone;
    {
      const std::lock_guard lock(mutex_);
      gone.swap(voices_);
    }
    // Freed here, outside the lock, so the audio thread never waits for it.
  }

  // The audio thread: SDL_mixer has filled the buffer with silence.
  static void SDLCALL mix(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<MixerOutput*>(self);
    const std::lock_guard lock(output.mutex_);
    Sint16* out = reinterpret_cast<Sint16*>(stream);
    const int frames = length / (output_channels * 2);
    for (const auto& voice : output.voices_) voice->mix_into(out, frames);
    // Muted, the voices still move on, so the sound is where it should be when it returns.
    if (mixer_output_muted) SDL_memset(stream, 0, static_cast<std::size_t>(length));
  }

  // Runs on whichever thread pushes the event, the audio thread included.
  static int SDLCALL watch_events(void* self, SDL_Event* event) {
    // `which` 0 reports a device we never opened leaving the system's list.
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0 && event->adevice.which != 0)
      static_cast<MixerOutput*>(self)->lost_ = true;
    return 1;
  }

  mutable std::mutex mutex_;  // the voices, between cues and the audio thread
  std::vector<std::unique_ptr<StreamedVoice>> voices_;
  int output_rate_ = MixerSettings{}.frequency_hz;
  std::atomic<bool> lost_{false};
};

}  // namespace

std::unique_ptr<AudioOutput> open_mixer_output(const MixerSettings& settings) {
  return std::make_unique<MixerOutput>(settings);
}

std::unique_ptr<AudioOutput> open_mixer_output() { return open_mixer_output(MixerSettings{}); }

void prepare_mixer_output() { mixer(); }

void set_mixer_output_muted(bool muted) { mixer_output_muted = muted; }

}  // namespace frost
