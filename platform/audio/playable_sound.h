// playable_sound.h: the handle to one sound slot of the player, with its three cues.
#pragma once

namespace frost {

class TDGCAudio;

// A small value handed out by TDGCAudio::Sound; it names a slot and forwards the cues, so
// it stays safe to use while the player rebuilds its sounds. Every cue returns at once.
class PlayableSound {
 public:
  // Starts the slot unless it is playing: a stopped sound goes on from its position, one
  // that played to its end starts afresh.
  void Play();
  // Stop, back to the beginning, Play: heard from the start whether or not it was playing.
  void Restart();
  // Stops a playing sound where it is; stopping a stopped sound does nothing.
  void Stop();

  int slot() const { return slot_; }
  // Whether the slot is being heard now (false while the audio device is away).
  bool playing() const;

 private:
  friend class TDGCAudio;
  PlayableSound(TDGCAudio& player, int slot) : player_(&player), slot_(slot) {}

  TDGCAudio* player_;
  int slot_;
};

}  // namespace frost
