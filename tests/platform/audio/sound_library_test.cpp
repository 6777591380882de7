// sound_library_test.cpp: reading and writing the SL10 layout, and what the reader refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/audio/dgc_sound_lib.h"
#include "tests/platform/audio/largest_allocation.h"
#include "tests/support/library_bytes.h"

namespace frost {
namespace {

using namespace frost::testing;

// Writes libraries of made-up sounds, damages chosen bytes and checks both that the reader refuses
// them and what it says. This helper turns the outcome into text, the error's message or an empty
// string for an accepted library, so tables of cases can hold both. The layout behind the offsets
// is 8 bytes of signature and count, then for each sound a 44-byte header followed directly by its
// samples. The later tests repeat the checks on real files, where the message also names the path.
std::string refusal_of(const std::vector<unsigned char>& bytes) {
  try {
    read_sound_library(bytes);
  } catch (const SoundLibraryError& e) {
    return e.what();
  }
  return "";
}

// The three sounds differ in channels, sample size, pan and volume, so a field that is mixed up or
// left at its default shows. The empty one proves that a header without samples is complete.
TEST(SoundLibrary, WrittenLibraryReadsBackFieldForField) {
  std::vector<LibrarySound> sounds;
  sounds.push_back(counting_sound("IntroMusic", 100));
  LibrarySound stereo8 = make_pcm_sound("Whoosh2", 2, 44100, 8, {1, 2, 3, 4, 250, 251});
  stereo8.pan = -2500;
  stereo8.volume = -600;
  sounds.push_back(stereo8);
  sounds.push_back(make_pcm_sound("", 1, 11025, 8, {}));  // empty sound, empty name

  const std::vector<unsigned char> bytes = write_sound_library(sounds);
  // Signature and count, three headers, 100 samples of 16 bits, 6 bytes of stereo, and nothing for
  // the empty sound: 346 bytes.
  ASSERT_EQ(bytes.size(), 8 + 3 * 44 + 200 + 6u);
  const std::vector<LibrarySound> back = read_sound_library(bytes);
  ASSERT_EQ(back.size(), sounds.size());
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    SCOPED_TRACE("sound " + std::to_string(i));
    EXPECT_EQ(back[i].format_tag, sounds[i].format_tag);
    EXPECT_EQ(back[i].channels, sounds[i].channels);
    EXPECT_EQ(back[i].samples_per_second, sounds[i].samples_per_second);
    EXPECT_EQ(back[i].average_bytes_per_second, sounds[i].average_bytes_per_second);
    EXPECT_EQ(back[i].block_align, sounds[i].block_align);
    EXPECT_EQ(back[i].bits_per_sample, sounds[i].bits_per_sample);
    EXPECT_EQ(back[i].name, sounds[i].name);
    EXPECT_EQ(back[i].pan, sounds[i].pan);
    EXPECT_EQ(back[i].volume, sounds[i].volume);
    EXPECT_EQ(back[i].data, sounds[i].data);
  }
  EXPECT_EQ(back[1].average_bytes_per_second, 88200u) << "44,100 frames of 2 bytes";
}

// Compares the bytes with a layout written by hand, because a mistake made alike in writer and
// reader would survive a round trip. Numbers are stored low byte first: 11025 is 0x2B11 and
// appears as 0x11, 0x2B. Pan and volume stand at the ends of their ranges, which are still
// accepted.
TEST(SoundLibrary, HeaderLayoutMatchesTheFileFormat) {
  LibrarySound s = make_pcm_sound("Mil1", 1, 11025, 8, {128, 129, 130});
  s.pan = 10000;
  s.volume = -10000;
  const std::vector<unsigned char> bytes = write_sound_library({s});
  const std::vector<unsigned char> expected_start = {
      'S', 'L', '1', '0', 1, 0, 0, 0,          // signature, count
      1, 0, 1, 0, 0x11, 0x2B, 0, 0,            // PCM, mono, 11025
      0x11, 0x2B, 0, 0, 1, 0, 8, 0,            // 11025 bytes/s, align 1, 8 bits
      0, 0, 0, 0, 4, 'M', 'i', 'l', '1', 0,    // extra size, reserved, name
      0, 0, 0, 0, 0, 0,                        // rest of the name field
      0x10, 0x27, 0, 0, 0xF0, 0xD8, 0xFF, 0xFF,  // pan 10000, volume -10000
      3, 0, 0, 0, 128, 129, 130};
  EXPECT_EQ(bytes, expected_start);
}

TEST(SoundLibrary, SignatureIsComparedWithoutLetterCase) {
  struct Case {
    const char* signature;
    bool accepted;
  };
  const Case cases[] = {{"SL10", true}, {"sl10", true}, {"Sl10", true}, {"sL10", true},
                        {"SL11", false}, {"XL10", false}, {"SL1 ", false}, {"RIFF", false}};
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = write_sound_library(counting_sounds(1));
    // Replaces just the four signature bytes, so the rest of the library stays valid and a refusal
    // can only come from them.
    std::memcpy(bytes.data(), c.signature, 4);
    const std::string refusal = refusal_of(bytes);
    EXPECT_EQ(refusal.empty(), c.accepted) << c.signature << ": " << refusal;
    if (!c.accepted) {
      EXPECT_NE(refusal.find("signature"), std::string::npos) << refusal;
    }
  }
}

TEST(SoundLibrary, FilesShorterThanTheHeaderAreRefused) {
  const std::vector<unsigned char> full = write_sound_library({});
  ASSERT_EQ(full.size(), 8u);
  EXPECT_TRUE(read_sound_library(full).empty()) << "an empty library is still a library";
  // Nothing at all, the signature alone, and one byte less than a whole header.
  for (std::size_t size : {0u, 4u, 7u}) {
    const std::vector<unsigned char> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_NE(refusal_of(bytes).find("shorter than the 8-byte header"), std::string::npos) << size << " bytes";
  }
}

// Names count from 0, so the last sound is S19, and its ten 16-bit samples take 20 bytes.
TEST(SoundLibrary, TwentySoundsAreAllRead) {
  const std::vector<LibrarySound> back = read_sound_library(write_sound_library(counting_sounds(20, 10)));
  ASSERT_EQ(back.size(), 20u);
  EXPECT_EQ(back[19].name, "S19");
  EXPECT_EQ(back[19].data.size(), 20u);
}

TEST(SoundLibrary, FileEndingEarlyIsRefusedWithWhereItEnds) {
  // Two sounds of 20 bytes: headers at 8 and 72, samples at 52 and 116, 136 bytes in all.
  const std::vector<unsigned char> full = write_sound_library(counting_sounds(2, 10));
  ASSERT_EQ(full.size(), 136u);
  struct Case {
    std::size_t size;
    const char* refusal;
  };
  // The first file lacks only its last sample byte. The second stops one byte before the data
  // size, which fills bytes 112 to 115. The third is refused on the count alone: two headers need
  // 8 + 2 x 44 = 96 bytes, and after the first 8 there is room for one.
  const Case cases[] = {
      {135, "cut short at byte 135 of 136, inside the samples of sound 1"},
      // The second header's data size is gone too: the size is known only from below.
      {111, "cut short at byte 111 of at least 116, in the header of sound 1"},
      {60, "cut short at byte 60 of at least 96, room for 1 of the 2 sounds it announces"},
  };
  for (const Case& c : cases) {
    const std::vector<unsigned char> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.size));
    const std::string refusal = refusal_of(bytes);
    // Compares only the beginning, since the message may go on with further details.
    EXPECT_EQ(refusal.substr(0, std::string(c.refusal).size()), c.refusal) << c.size << " bytes";
  }
}

// The untouched library has 8 + 44 + 128 = 180 bytes, and each case overwrites one 32-bit number
// in it. A count of 2 passes the first check, as two headers would fit in 96 bytes, and fails only
// after sound 0, where a second header would have to end at 224. The largest data size gives 52 +
// 2147483647 = 2147483699, just past what a signed 32-bit number holds.
TEST(SoundLibrary, HostileSizesAreRefusedBeforeAnythingIsReserved) {
  struct Case {
    const char* what;
    std::size_t offset;
    int32_t value;
    const char* message_part;
  };
  const Case cases[] = {
      {"negative count", count_offset, -1, "negative sound count"},
      // 8 + 44 x 2147483647: more than a 32-bit size holds.
      {"absurd count", count_offset, std::numeric_limits<int32_t>::max(), "cut short at byte 180 of at least 94489280476"},
      {"count one too many", count_offset, 2, "cut short at byte 180 of at least 224, in the header of sound 1"},
      {"negative data size", first_sound + data_size_field, -5, "negative data size"},
      {"absurd data size", first_sound + data_size_field, std::numeric_limits<int32_t>::max(),
       "cut short at byte 180 of 2147483699"},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = write_sound_library(counting_sounds(1, 64));
    poke_i32(bytes, c.offset, c.value);
    // Comes after the library is built, so that only the reader's own requests are measured. The
    // limit of 4096 leaves room for the text of the error.
    testing::reset_largest_allocation();
    const std::string refusal = refusal_of(bytes);
    EXPECT_NE(refusal.find(c.message_part), std::string::npos) << c.what << ": \"" << refusal << "\"";
    EXPECT_LT(testing::largest_allocation(), 4096u) << c.what << " made the reader reserve memory";
  }
}

// Every case starts from a fresh valid library and spoils one field, so no refusal can be owed to
// an earlier case. Block align 4 is wrong only in combination: 16-bit mono has 2 bytes to a frame.
TEST(SoundLibrary, FormatsThePlayerCannotPlayAreRefused) {
  struct Case {
    const char* what;
    std::size_t field;
    uint16_t value;
  };
  const Case cases[] = {
      {"format tag 2 (ADPCM)", format_tag_field, 2},
      {"3 channels", channels_field, 3},
      {"no channels", channels_field, 0},
      {"24 bits", bits_field, 24},
      {"block align 4 for 16-bit mono", block_align_field, 4},
      {"rate 0", rate_field, 0},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = write_sound_library(counting_sounds(1));
    poke_u16(bytes, first_sound + c.field, c.value);
    EXPECT_NE(refusal_of(bytes), "") << c.what;
  }
  std::vector<unsigned char> long_name = write_sound_library(counting_sounds(1));
  // The length byte can say 12, but the name field behind it holds 11 characters.
  long_name[first_sound + name_length_field] = 12;
  EXPECT_NE(refusal_of(long_name).find("at most 11"), std::string::npos);
  // Values one step outside the ranges: pan runs from -10000 to 10000, volume from -10000 to 0.
  for (auto [field, value] : {std::pair{pan_field, 10001}, {pan_field, -10001}, {volume_field, 1}, {volume_field, -10001}}) {
    std::vector<unsigned char> bytes = write_sound_library(counting_sounds(1));
    poke_i32(bytes, first_sound + field, value);
    EXPECT_NE(refusal_of(bytes), "") << "field " << field << " = " << value;
  }
}

// The name has 12 letters, one more than fits. Refusing it on writing keeps a library from being
// saved that could not be loaded again.
TEST(SoundLibrary, WriterRefusesWhatTheReaderWould) {
  LibrarySound long_name = counting_sound("TwelveLetter", 4);
  EXPECT_THROW(write_sound_library({long_name}), SoundLibraryError);
  LibrarySound adpcm = counting_sound("A", 4);
  adpcm.format_tag = 2;
  EXPECT_THROW(write_sound_library({adpcm}), SoundLibraryError);
}

// Gives each test a folder of its own, named after the process and the test, so that tests running
// side by side do not touch each other's files. It is removed with all its contents afterwards,
// whether the test passed or not.
class SoundLibraryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("frost-sound-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = (folder_ / name).string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  std::filesystem::path folder_;
};

// The samples go from the file straight into their sounds: the library is never held twice.
TEST_F(SoundLibraryFile, ReadsTheWholeFileWithoutHoldingItWhole) {
  // Thirteen sounds of 10,000 bytes make 130,580 bytes in all. The limit of a quarter, 32,645,
  // lets the reader reserve any single sound but not the whole file.
  const std::vector<unsigned char> bytes = write_sound_library(counting_sounds(13, 5000));
  const std::string path = write("lib.sdl", bytes);
  // Placed after the writing, whose buffer holds the whole library and would break the limit by
  // itself.
  testing::reset_largest_allocation();
  const std::vector<LibrarySound> read = read_sound_library_file(path);
  EXPECT_LT(testing::largest_allocation(), bytes.size() / 4) << "the file was read whole into memory";
  ASSERT_EQ(read.size(), 13u);
  // Writing the sounds again must give the same bytes, which checks every field and sample at
  // once.
  EXPECT_EQ(write_sound_library(read), bytes);
}

TEST_F(SoundLibraryFile, FileEndingEarlyIsRefusedWithItsNameAndWhatIsLeft) {
  std::vector<unsigned char> bytes = write_sound_library(counting_sounds(2, 10));
  // Leaves 131 bytes. The samples of sound 1 start at byte 116, so 15 of its 20 are there.
  bytes.resize(bytes.size() - 5);
  const std::string path = write("cut.sdl", bytes);
  try {
    read_sound_library_file(path);
    // Reached only if nothing was thrown; without it, a reader that accepts the file would pass
    // unnoticed.
    FAIL() << "a cut file was read";
  } catch (const SoundLibraryError& e) {
    EXPECT_EQ(std::string(e.what()),
              path + ": cut short at byte 131 of 136, inside the samples of sound 1, which announces 20 bytes, "
                     "15 of them there");
  }
}

TEST_F(SoundLibraryFile, MissingFileOrFolderIsRefusedByName) {
  const std::string missing = (folder_ / "skyvane2.sdl").string();
  try {
    read_sound_library_file(missing);
    FAIL() << "a missing file was read";
  } catch (const SoundLibraryError& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
  }
  // A folder exists under its path but cannot be read as a library, and must end in the same kind
  // of error.
  EXPECT_THROW(read_sound_library_file(folder_.string()), SoundLibraryError);
}

// A load either replaces the sounds and the file name together or leaves both alone, so a failed
// one does not cost the player the library already in use.
TEST_F(SoundLibraryFile, FailedLoadKeepsTheSoundsAndNameItHad) {
  TDGCSoundLib library;
  const std::string good = write("good.sdl", write_sound_library(counting_sounds(13)));
  library.LoadFromFile(good);
  ASSERT_EQ(library.Count(), 13);
  // A valid signature and a count of 9 with no header behind it: the file gets past the signature
  // check and fails on its length.
  const std::string bad = write("bad.sdl", {'S', 'L', '1', '0', 9, 0, 0, 0});
  EXPECT_THROW(library.LoadFromFile(bad), SoundLibraryError);
  EXPECT_EQ(library.Count(), 13);
  EXPECT_EQ(library.FileName(), good);

  library.LoadFromBytes(write_sound_library(counting_sounds(3)));
  EXPECT_EQ(library.Count(), 3);
  EXPECT_EQ(library.FileName(), "") << "stored bytes have no file to read again";
}

}  // namespace
}  // namespace frost
