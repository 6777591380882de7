// dgc_audio.h: TDGCAudio, the player: one playable sound per sound of its library.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/audio/cue.h"
#include "platform/audio/dgc_sound_lib.h"
#include "platform/audio/playable_sound.h"

namespace frost {

// Owns the audio output from construction (the window's creation) to destruction (the
// window's end). Everything runs on the UI thread; nothing here waits for a sound.
class TDGCAudio {
 public:
  using OutputFactory = std::function<std::unique_ptr<AudioOutput>()>;

  // Opens the output at once. One that cannot be opened (no sound card, a stopped sound
  // service) leaves the player on a silent output for good, since nothing of the game needs
  // sound to be played: silent_because() then says why. The factory is kept to open the
  // output again after the device was lost. An empty factory throws AudioError.
  explicit TDGCAudio(OutputFactory open_output);
  ~TDGCAudio();
  TDGCAudio(const TDGCAudio&) = delete;
  TDGCAudio& operator=(const TDGCAudio&) = delete;

  // Assigning the library, also the one already assigned: releases every playable sound,
  // then makes one per sound of the library, each stopped at the beginning with its pan
  // and volume. nullptr leaves the player with none. Throws AudioError when the output
  // refuses a sound; the player then holds none. A device lost since the output opened and
  // not to be had again yet is no error: the sounds are held silent, as after a loss while
  // playing, and the next Play tries the device again. The library must outlive the player
  // or be replaced before it goes.
  void SetSoundLibrary(TDGCSoundLib* library);
  TDGCSoundLib* SoundLibrary() const { return library_; }

  // The playable sound of slot n. Throws AudioError "A library must be assigned to
  // SoundLibrary" while the player holds none, and an AudioError naming the slot for a
  // slot it does not hold.
  PlayableSound Sound(int n);
  int SoundCount() const { return playable_count_; }

  // Sees every cue before it is carried out; pass an empty function to remove it.
  void set_cue_observer(CueObserver observer) { observer_ = std::move(observer); }

  // False while the device is away and could not be opened again yet; cues are silent then.
  bool output_open() const { return output_ != nullptr; }
  // Why the output could not be opened when the player was made; empty when it was.
  const std::string& silent_because() const { return silent_because_; }

 private:
  friend class PlayableSound;

  void check_slot(int n) const;
  void cue(int slot, Cue which);
  void play_voice(int slot);
  void stop_voice(int slot);
  void rewind_voice(int slot);
  bool voice_playing(int slot) const;
  bool output_usable() const { return output_ && !output_->device_lost(); }
  // After the device was taken away: reopen the output, read the library file again and
  // make every sound playable anew. Any failure leaves the output closed, and the next
  // Play tries again; none of it is an error for the cue that noticed.
  void recover_lost_output();

  OutputFactory open_output_;
  std::unique_ptr<AudioOutput> output_;
  TDGCSoundLib* library_ = nullptr;
  int playable_count_ = 0;
  CueObserver observer_;
  std::string silent_because_;
};

}  // namespace frost
