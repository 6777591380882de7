// sound_library.cpp: reading and writing the "SL10" sound library layout.
#include "platform/audio/sound_library.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/system/data_folder.h"
#include "platform/system/system_places.h"

namespace frost {

namespace {

// Slowest and fastest rates a DirectSound buffer takes; anything outside is a broken header.
constexpr uint32_t min_samples_per_second = 100;
constexpr uint32_t max_samples_per_second = 200000;

uint16_t get_u16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t get_u32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int32_t get_i32(const unsigned char* p) { return static_cast<int32_t>(get_u32(p)); }

void put_u16(std::vector<unsigned char>& out, uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void put_u32(std::vector<unsigned char>& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void put_i32(std::vector<unsigned char>& out, int32_t v) { put_u32(out, static_cast<uint32_t>(v)); }

std::string sound_label(std::size_t index) { return "sound " + std::to_string(index); }

// A file that ends before its headers say it does: where it ends, and the size they announce
// (only a lower bound while a sound's data size is not known yet). 64 bits: a hostile count
// times the header size overflows a 32-bit size_t (the page's).
std::string cut_short(std::size_t size, std::uint64_t announced, bool exact, const std::string& where) {
  return "cut short at byte " + std::to_string(size) + " of " + (exact ? "" : "at least ") +
         std::to_string(announced) + ", " + where;
}

}  // namespace

LibrarySound make_pcm_sound(std::string name, uint16_t channels, uint32_t samples_per_second,
                            uint16_t bits_per_sample, std::vector<uint8_t> data) {
  LibrarySound sound;
  sound.format_tag = 1;
  sound.channels = channels;
  sound.samples_per_second = samples_per_second;
  sound.bits_per_sample = bits_per_sample;
  sound.block_align = static_cast<uint16_t>(channels * bits_per_sample / 8);
  sound.average_bytes_per_second = samples_per_second * sound.block_align;
  sound.name = std::move(name);
  sound.data = std::move(data);
  return sound;
}

void check_playable_format(const LibrarySound& sound, const std::string& which) {
  if (sound.format_tag != 1)
    throw SoundLibraryError(which + ": format tag " + std::to_string(sound.format_tag) +
                            " is not PCM (1)");
  if (sound.channels != 1 && sound.channels != 2)
    throw SoundLibraryError(which + ": " + std::to_string(sound.channels) +
                            " channels (only mono and stereo play)");
  if (sound.bits_per_sample != 8 && sound.bits_per_sample != 16)
    throw SoundLibraryError(which + ": " + std::to_string(sound.bits_per_sample) +
                            " bits per sample (only 8 and 16 play)");
  if (sound.samples_per_second < min_samples_per_second ||
      sound.samples_per_second > max_samples_per_second)
    throw SoundLibraryError(which + ": " + std::to_string(sound.samples_per_second) +
                            " samples per second is out of range");
  if (sound.pan < -10000 || sound.pan > 10000)
    throw SoundLibraryError(which + ": pan " + std::to_string(sound.pan) +
                            " is outside -10000 to 10000");
  if (sound.volume < -10000 || sound.volume > 0)
    throw SoundLibraryError(which + ": volume " + std::to_string(sound.volume) +
                            " is outside -10000 to 0");
  const unsigned expected_align = sound.channels * sound.bits_per_sample / 8u;
  if (sound.block_align != expected_align)
    throw SoundLibraryError(which + ": block align " + std::to_string(sound.block_align) +
                            " does not match " + std::to_string(sound.channels) +
                            " channels of " + std::to_string(sound.bits_per_sample) + " bits");
}

namespace {

// The library's bytes as the reader takes them: a block of memory, or an open file read
// piece by piece, so that the samples go straight into their sounds and a 5 MB library is
// never held twice.
class LibraryBytes {
 public:
  virtual ~LibraryBytes() = default;
  virtual std::size_t size() const = 0;
  // Copies `count` bytes from `offset` on; offset + count never passes size().
  virtual void copy(std::size_t offset, std::size_t count, unsigned char* to) = 0;
};

class MemoryBytes final : public LibraryBytes {
 public:
  explicit MemoryBytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  std::size_t size() const override { return bytes_.size(); }
  void copy(std::size_t offset, std::size_t count, unsigned char* to) override {
    if (count > 0) std::memcpy(to, bytes_.data() + offset, count);
  }

 private:
  std::span<const unsigned char> bytes_;
};

// A file that could not be read as far as its size said (it shrank meanwhile, or the disk
// failed): told apart from a library that is broken.
struct FileReadFailed {};

class FileBytes final : public LibraryBytes {
 public:
  // The size is the open file's own, taken once: bytes it gains later are past its end.
  explicit FileBytes(std::ifstream& file) : file_(file) {
    file_.seekg(0, std::ios::end);
    const std::streamoff end = file_.tellg();
    if (!file_ || end < 0) throw FileReadFailed{};
    size_ = static_cast<std::size_t>(end);
  }
  std::size_t size() const override { return size_; }
  void copy(std::size_t offset, std::size_t count, unsigned char* to) override {
    file_.seekg(static_cast<std::streamoff>(offset));
    file_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(count));
    if (!file_ || static_cast<std::size_t>(file_.gcount()) != count) throw FileReadFailed{};
  }

 private:
  std::ifstream& file_;
  std::size_t size_ = 0;
};

std::vector<LibrarySound> read_library(LibraryBytes& bytes) {
  if (bytes.size() < sound_library_header_bytes)
    throw SoundLibraryError("not a sound library: " + std::to_string(bytes.size()) +
                            " bytes, shorter than the 8-byte header");
  unsigned char start[sound_library_header_bytes];
  bytes.copy(0, sizeof start, start);
  static constexpr char signature[] = "SL10";
  for (int i = 0; i < 4; ++i) {
    if (std::toupper(start[i]) != signature[i])
      throw SoundLibraryError("not a sound library: the signature is not \"SL10\"");
  }
  const int32_t count = get_i32(start + 4);
  if (count < 0)
    throw SoundLibraryError("broken sound library: negative sound count " + std::to_string(count));
  // Each sound needs at least its header, so the count is bounded by the file size before
  // we reserve anything for it.
  const std::size_t room_for_headers = (bytes.size() - sound_library_header_bytes) / sound_header_bytes;
  if (static_cast<std::size_t>(count) > room_for_headers)
    throw SoundLibraryError(cut_short(bytes.size(),
                                      sound_library_header_bytes + std::uint64_t{sound_header_bytes} * count, false,
                                      "room for " + std::to_string(room_for_headers) + " of the " +
                                          std::to_string(count) + " sounds it announces"));

  std::vector<LibrarySound> sounds;
  sounds.reserve(static_cast<std::size_t>(count));
  std::size_t offset = sound_library_header_bytes;
  for (int32_t index = 0; index < count; ++index) {
    const std::string which = sound_label(static_cast<std::size_t>(index));
    if (bytes.size() - offset < sound_header_bytes)
      throw SoundLibraryError(cut_short(bytes.size(), offset + std::uint64_t{sound_header_bytes} * (count - index),
                                        false, "in the header of " + which));
    unsigned char header[sound_header_bytes];
    bytes.copy(offset, sizeof header, header);
    LibrarySound sound;
    sound.format_tag = get_u16(header + 0);
    sound.channels = get_u16(header + 2);
    sound.samples_per_second = get_u32(header + 4);
    sound.average_bytes_per_second = get_u32(header + 8);
    sound.block_align = get_u16(header + 12);
    sound.bits_per_sample = get_u16(header + 14);
    const unsigned name_length = header[20];
    if (name_length > sound_name_max_length)
      throw SoundLibraryError("broken sound library: " + which + " has a name of " +
                              std::to_string(name_length) + " characters (at most 11)");
    sound.name.assign(reinterpret_cast<const char*>(header + 21), name_length);
    sound.pan = get_i32(header + 32);
    sound.volume = get_i32(header + 36);
    const int32_t data_size = get_i32(header + 40);
    offset += sound_header_bytes;
    if (data_size < 0)
      throw SoundLibraryError("broken sound library: " + which + " has a negative data size " +
                              std::to_string(data_size));
    if (static_cast<std::size_t>(data_size) > bytes.size() - offset)
      throw SoundLibraryError(cut_short(bytes.size(),
                                        offset + std::uint64_t(data_size) +
                                            std::uint64_t{sound_header_bytes} * (count - index - 1),
                                        index + 1 == count,
                                        "inside the samples of " + which + ", which announces " +
                                            std::to_string(data_size) + " bytes, " +
                                            std::to_string(bytes.size() - offset) + " of them there"));
    check_playable_format(sound, which);
    sound.data.resize(static_cast<std::size_t>(data_size));
    bytes.copy(offset, sound.data.size(), sound.data.data());
    offset += static_cast<std::size_t>(data_size);
    sounds.push_back(std::move(sound));
  }
  // Bytes after the last sound are not ours to judge: the count says where the library ends.
  return sounds;
}

}  // namespace

std::vector<LibrarySound> read_sound_library(std::span<const unsigned char> bytes) {
  MemoryBytes memory(bytes);
  return read_library(memory);
}

std::vector<LibrarySound> read_sound_library_file(const std::string& path) {
  // Every message starts with the file opened, which may sit in the data folder: the one
  // line a player sees when the game gives up must say which file to mend.
  const std::string opened = data_file(path);
  const std::filesystem::path file_path = path_from_utf8(opened);
  std::error_code error;
  const auto status = std::filesystem::status(file_path, error);
  if (error || !std::filesystem::exists(status)) throw SoundLibraryError(opened + ": missing");
  if (!std::filesystem::is_regular_file(status)) throw SoundLibraryError(opened + ": not a file");
  std::ifstream file(file_path, std::ios::binary);
  if (!file) throw SoundLibraryError(opened + ": cannot be opened");
  try {
    FileBytes bytes(file);
    return read_library(bytes);
  } catch (const FileReadFailed&) {
    throw SoundLibraryError(opened + ": cannot be read");
  } catch (const SoundLibraryError& e) {
    throw SoundLibraryError(opened + ": " + e.what());
  }
}

std::vector<unsigned char> write_sound_library(const std::vector<LibrarySound>& sounds) {
  if (sounds.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
    throw SoundLibraryError("too many sounds for one library");
  std::size_t total = sound_library_header_bytes;
  for (std::size_t index = 0; index < sounds.size(); ++index) {
    const LibrarySound& sound = sounds[index];
    const std::string which = sound_label(index);
    check_playable_format(sound, which);
    if (sound.name.size() > sound_name_max_length)
      throw SoundLibraryError(which + ": the name \"" + sound.name + "\" is longer than 11 characters");
    if (sound.data.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
      throw SoundLibraryError(which + ": too much sample data for a 32-bit size");
    total += sound_header_bytes + sound.data.size();
  }

  std::vector<unsigned char> out;
  out.reserve(total);
  for (char c : {'S', 'L', '1', '0'}) out.push_back(static_cast<unsigned char>(c));
  put_i32(out, static_cast<int32_t>(sounds.size()));
  for (const LibrarySound& sound : sounds) {
    put_u16(out, sound.format_tag);
    put_u16(out, sound.channels);
    put_u32(out, sound.samples_per_second);
    put_u32(out, sound.average_bytes_per_second);
    put_u16(out, sound.block_align);
    put_u16(out, sound.bits_per_sample);
    put_u16(out, 0);  // extra format size
    put_u16(out, 0);  // reserved
    out.push_back(static_cast<unsigned char>(sound.name.size()));
    for (std::size_t i = 0; i < sound_name_max_length; ++i)
      out.push_back(i < sound.name.size() ? static_cast<unsigned char>(sound.name[i]) : 0);
    put_i32(out, sound.pan);
    put_i32(out, sound.volume);
    put_i32(out, static_cast<int32_t>(sound.data.size()));
    out.insert(out.end(), sound.data.begin(), sound.data.end());
  }
  return out;
}

}  // namespace frost
