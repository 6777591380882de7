// silent_output.cpp: voice bookkeeping without sound.
#include "platform/audio/silent_output.h"

namespace frost {

// Answers cues from one flag per voice, with Failed for a slot outside the attached sounds.
// Attaching again sizes the flags to the new set and clears them all, so nothing stays playing
// across it.
void SilentOutput::attach(std::span<const LibrarySound> sounds) {
  playing_.assign(sounds.size(), false);
}

// The range check comes first, so a negative or too large slot reads as not playing.
bool SilentOutput::is_playing(int voice) const { return holds(voice) && playing_[static_cast<std::size_t>(voice)]; }

VoiceResult SilentOutput::start(int voice) {
  if (!holds(voice)) return VoiceResult::Failed;
  playing_[static_cast<std::size_t>(voice)] = true;
  return VoiceResult::Done;
}

VoiceResult SilentOutput::pause(int voice) {
  if (!holds(voice)) return VoiceResult::Failed;
  playing_[static_cast<std::size_t>(voice)] = false;
  return VoiceResult::Done;
}

VoiceResult SilentOutput::rewind(int voice) { return holds(voice) ? VoiceResult::Done : VoiceResult::Failed; }

void SilentOutput::finish(int voice) {
  if (holds(voice)) playing_[static_cast<std::size_t>(voice)] = false;
}

std::unique_ptr<AudioOutput> open_silent_output() { return std::make_unique<SilentOutput>(); }

}  // namespace frost
