// dgc_audio.cpp: the cue rules of the player and its recovery from a lost audio device.
#include "platform/audio/dgc_audio.h"

#include <string>

#include "platform/audio/audio_error.h"
#include "platform/audio/silent_output.h"

namespace frost {

TDGCAudio::TDGCAudio(OutputFactory open_output) : open_output_(std::move(open_output)) {
  if (!open_output_) throw AudioError("no audio output to open");
  try {
    output_ = open_output_();
    if (!output_) silent_because_ = "the audio output could not be opened";
  } catch (const std::exception& e) {
    silent_because_ = e.what();
  }
  if (silent_because_.empty()) return;
  // No device at start is not a device lost: asking for it again at every cue (ten times a
  // second in the attract mode) would only fail again, so the session stays silent.
  output_.reset();
  open_output_ = open_silent_output;
  output_ = open_silent_output();
}

TDGCAudio::~TDGCAudio() = default;

void TDGCAudio::SetSoundLibrary(TDGCSoundLib* library) {
  library_ = library;
  playable_count_ = 0;
  if (!output_usable()) {
    // The device went away since the output was opened: open it again for these sounds.
    output_.reset();
    try {
      output_ = open_output_();
    } catch (const std::exception&) {
      output_.reset();
    }
    if (!output_) {
      // Still away: held silent, like sounds whose device went while they played. The
      // next Play opens the output again and makes them playable then.
      playable_count_ = library ? library->Count() : 0;
      return;
    }
  }
  // Releases what was playable, even when it throws.
  if (library)
    output_->attach_shared(library->shared_sounds());
  else
    output_->attach({});
  playable_count_ = library ? library->Count() : 0;
}

PlayableSound TDGCAudio::Sound(int n) {
  check_slot(n);
  return PlayableSound(*this, n);
}

void TDGCAudio::check_slot(int n) const {
  if (playable_count_ == 0) throw AudioError(no_library_message);
  if (n < 0 || n >= playable_count_)
    throw AudioError("Sound slot " + std::to_string(n) + " does not exist: the library holds " +
                     std::to_string(playable_count_) + " sounds (slots 0 to " +
                     std::to_string(playable_count_ - 1) + ")");
}

void TDGCAudio::cue(int slot, Cue which) {
  // A handle may outlive the attach that made it; check again before anything happens.
  check_slot(slot);
  if (observer_) observer_(slot, which);
  switch (which) {
    case Cue::Play:
      play_voice(slot);
      break;
    case Cue::Stop:
      stop_voice(slot);
      break;
    case Cue::Restart:
      stop_voice(slot);
      rewind_voice(slot);
      play_voice(slot);
      break;
  }
}

void TDGCAudio::play_voice(int slot) {
  if (!output_usable()) {
    recover_lost_output();
    return;
  }
  if (output_->is_playing(slot)) return;  // the attract mode asks this ten times a second
  switch (output_->start(slot)) {
    case VoiceResult::Done:
      return;
    case VoiceResult::DeviceLost:
      recover_lost_output();
      return;
    case VoiceResult::Failed:
      throw AudioError(play_failed_message);
  }
}

void TDGCAudio::stop_voice(int slot) {
  if (!output_usable() || !output_->is_playing(slot)) return;
  if (output_->pause(slot) == VoiceResult::Failed) throw AudioError(stop_failed_message);
}

void TDGCAudio::rewind_voice(int slot) {
  if (!output_usable()) return;  // the Play that follows brings the output back
  if (output_->rewind(slot) == VoiceResult::Failed) throw AudioError(set_position_failed_message);
}

bool TDGCAudio::voice_playing(int slot) const {
  return output_usable() && slot >= 0 && static_cast<std::size_t>(slot) < output_->voice_count() &&
         output_->is_playing(slot);
}

void TDGCAudio::recover_lost_output() {
  output_.reset();  // the old output must be closed before a new one can open
  std::unique_ptr<AudioOutput> fresh;
  try {
    fresh = open_output_();
  } catch (const std::exception&) {
    return;
  }
  if (!fresh) return;
  int count = 0;
  if (library_) {
    if (!library_->FileName().empty()) {
      try {
        library_->LoadFromFile(library_->FileName());
      } catch (const std::exception&) {
        // The file went bad meanwhile: the sounds read before are still good to play.
      }
    }
    try {
      fresh->attach_shared(library_->shared_sounds());
    } catch (const std::exception&) {
      return;
    }
    count = library_->Count();
  }
  output_ = std::move(fresh);
  playable_count_ = count;
}

void PlayableSound::Play() { player_->cue(slot_, Cue::Play); }
void PlayableSound::Restart() { player_->cue(slot_, Cue::Restart); }
void PlayableSound::Stop() { player_->cue(slot_, Cue::Stop); }
bool PlayableSound::playing() const { return player_->voice_playing(slot_); }

}  // namespace frost
