// streamed_voice.cpp: converting a stored sound in pieces and mixing it into the output.
#include "platform/audio/mixer/streamed_voice.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "platform/audio/audio_error.h"

namespace frost {

namespace {

constexpr int output_channels = 2;
constexpr int output_frame_bytes = output_channels * 2;
// Source handed to the converter at a time: small enough to keep its buffers at a few
// kilobytes, large enough that a buffer of output takes only a few calls.
constexpr std::size_t feed_frames = 1024;
// Output mixed per pass; a device buffer larger than this is mixed in several passes.
constexpr int pass_frames = 2048;

Sint16 saturate(long value) {
  return static_cast<Sint16>(std::clamp<long>(value, SHRT_MIN, SHRT_MAX));
}

}  // namespace

StreamedVoice::StreamedVoice(std::shared_ptr<const std::vector<LibrarySound>> sounds, std::size_t index,
                             int output_rate)
    : sounds_(std::move(sounds)) {
  const LibrarySound& sound = sounds_->at(index);
  frame_bytes_ = sound.block_align == 0 ? 1 : sound.block_align;
  gain_ = stereo_gain(sound.pan, sound.volume);
  data_ = std::span<const std::uint8_t>(sound.data).first(sound.frame_count() * sound.block_align);
  if (data_.empty()) return;
  // Sized once here, so the audio thread never allocates for it.
  scratch_.resize(static_cast<std::size_t>(pass_frames) * output_channels);
  const SDL_AudioFormat format = sound.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  stream_ = SDL_NewAudioStream(format, static_cast<Uint8>(sound.channels), static_cast<int>(sound.samples_per_second),
                               AUDIO_S16SYS, output_channels, output_rate);
  if (stream_ == nullptr) throw AudioError(std::string("cannot convert the sound: ") + SDL_GetError());
}

StreamedVoice::~StreamedVoice() {
  if (stream_) SDL_FreeAudioStream(stream_);
}

void StreamedVoice::rewind() {
  playing_ = false;
  next_byte_ = 0;
  flushed_ = false;
  if (stream_) SDL_AudioStreamClear(stream_);
}

void StreamedVoice::feed(int bytes) {
  while (SDL_AudioStreamAvailable(stream_) < bytes && !flushed_) {
    if (next_byte_ < data_.size()) {
      const std::size_t piece = std::min(data_.size() - next_byte_, feed_frames * frame_bytes_);
      if (SDL_AudioStreamPut(stream_, data_.data() + next_byte_, static_cast<int>(piece)) != 0) {
        next_byte_ = data_.size();  // the converter gave up: end the sound rather than spin
      } else {
        next_byte_ += piece;
      }
    } else {
      SDL_AudioStreamFlush(stream_);
      flushed_ = true;
    }
  }
}

void StreamedVoice::mix_into(Sint16* out, int frames) {
  while (playing_ && frames > 0) {
    const int pass = std::min(frames, pass_frames);
    mix_pass(out, pass);
    out += pass * output_channels;
    frames -= pass;
  }
}

void StreamedVoice::mix_pass(Sint16* out, int frames) {
  const int wanted = frames * output_frame_bytes;
  feed(wanted);
  const int got = std::max(0, SDL_AudioStreamGet(stream_, scratch_.data(), wanted));
  const int samples = got / 2;
  if (gain_.left == 1.0 && gain_.right == 1.0) {
    for (int i = 0; i < samples; ++i) out[i] = saturate(long{out[i]} + scratch_[static_cast<std::size_t>(i)]);
  } else {
    for (int i = 0; i < samples; ++i) {
      const double gain = i % 2 == 0 ? gain_.left : gain_.right;
      out[i] = saturate(out[i] + std::lround(scratch_[static_cast<std::size_t>(i)] * gain));
    }
  }
  // Played to its end: stopped, and the next start begins afresh.
  if (got < wanted && flushed_ && SDL_AudioStreamAvailable(stream_) == 0) rewind();
}

}  // namespace frost
