// streamed_voice.h: one sound slot held at the library's own rate and channels, converted to
// the output format a buffer at a time as it plays.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/sound_library.h"
#include "platform/audio/stereo_gain.h"

namespace frost {

// The long tunes would take four times their size (and eight while SDL converts them) as
// full-rate 16-bit stereo copies; held as stored and converted in pieces they cost their own
// size and a few kilobytes of conversion buffer.
//
// Not thread-safe by itself: the output calls every member with its lock held, from the UI
// thread (cues) and the audio thread (mix).
class StreamedVoice {
 public:
  // Plays sound `index` of the set, sharing its samples: the set lives as long as the voice,
  // so a library read again meanwhile leaves what we play alone. Throws AudioError when SDL
  // cannot convert from the sound's format to the output's.
  StreamedVoice(std::shared_ptr<const std::vector<LibrarySound>> sounds, std::size_t index, int output_rate);
  ~StreamedVoice();
  StreamedVoice(const StreamedVoice&) = delete;
  StreamedVoice& operator=(const StreamedVoice&) = delete;

  bool empty() const { return data_.empty(); }
  bool playing() const { return playing_; }
  // Goes on from the kept position: what was converted before a stop is heard first.
  void start() { playing_ = !data_.empty(); }
  void pause() { playing_ = false; }
  void rewind();

  // Adds this voice's next `frames` output frames (16-bit stereo) into `out`, with its pan
  // and volume, saturating. A voice that runs out of data stops at the beginning.
  void mix_into(Sint16* out, int frames);

 private:
  // Keeps the conversion stream at least `bytes` ahead, or drained to its end.
  void feed(int bytes);
  void mix_pass(Sint16* out, int frames);

  std::shared_ptr<const std::vector<LibrarySound>> sounds_;
  std::span<const std::uint8_t> data_;  // the sound's whole frames, inside sounds_
  std::size_t frame_bytes_;
  StereoGain gain_;
  SDL_AudioStream* stream_ = nullptr;
  std::size_t next_byte_ = 0;  // first byte of data_ not yet handed to the stream
  bool flushed_ = false;       // the stream holds the last of data_
  bool playing_ = false;
  std::vector<Sint16> scratch_;
};

}  // namespace frost
