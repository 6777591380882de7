// sound_library.h: the "SL10" sound library file, read and written as a list of PCM sounds.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace frost {

// A library file that cannot be read, or holds a sound the player cannot play.
class SoundLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One sound as the file stores it. The first six fields are the WAVEFORMATEX layout.
struct LibrarySound {
  uint16_t format_tag = 1;  // 1 = PCM, the only format we accept
  uint16_t channels = 1;    // stereo data is interleaved left, right
  uint32_t samples_per_second = 22050;
  uint32_t average_bytes_per_second = 44100;
  uint16_t block_align = 2;  // bytes per frame
  uint16_t bits_per_sample = 16;  // 8-bit samples are unsigned (silence 128), 16-bit signed
  std::string name;               // at most 11 characters; the game never looks at it
  int32_t pan = 0;     // DirectSound units: -10000 full left .. +10000 full right
  int32_t volume = 0;  // attenuation in hundredths of a dB: 0 full, -10000 silent
  std::vector<uint8_t> data;  // whole sample frames, little-endian

  std::size_t frame_count() const { return block_align == 0 ? 0 : data.size() / block_align; }
  double duration_seconds() const {
    return samples_per_second == 0 ? 0.0
                                   : static_cast<double>(frame_count()) / samples_per_second;
  }
};

inline constexpr std::size_t sound_library_header_bytes = 8;
inline constexpr std::size_t sound_header_bytes = 44;
inline constexpr std::size_t sound_name_max_length = 11;

// A PCM sound with its derived fields (block align, bytes per second) filled in.
LibrarySound make_pcm_sound(std::string name, uint16_t channels, uint32_t samples_per_second,
                            uint16_t bits_per_sample, std::vector<uint8_t> data);

// Parses a whole library image. Every size in the headers is checked against the bytes
// actually present before anything is reserved, so a hostile header cannot make us
// allocate more than the file itself holds. Throws SoundLibraryError saying why.
std::vector<LibrarySound> read_sound_library(std::span<const unsigned char> bytes);

// Parses the file as above, reading each sound's samples straight into it.
std::vector<LibrarySound> read_sound_library_file(const std::string& path);

// Serialises sounds in slot order. Throws SoundLibraryError for a sound the reader would
// refuse (name too long, a format it cannot play, more data than 32 bits can count).
std::vector<unsigned char> write_sound_library(const std::vector<LibrarySound>& sounds);

// Checks that a sound is one the player can play; throws SoundLibraryError otherwise.
// `which` names the sound in the message.
void check_playable_format(const LibrarySound& sound, const std::string& which);

}  // namespace frost
