// disk_recording.h: reads what SDL's disk audio driver wrote (16-bit stereo frames).
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace frost::testing {

struct Frame {
  int16_t left = 0;
  int16_t right = 0;
};

inline std::vector<Frame> read_recording(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<Frame> frames;
  Frame f;
  while (in.read(reinterpret_cast<char*>(&f), sizeof f)) frames.push_back(f);
  return frames;
}

// The left samples that are not silence, in order: for a sound whose samples count up
// from 1 this is the order in which its positions were heard.
inline std::vector<int> heard_positions(const std::vector<Frame>& frames) {
  std::vector<int> heard;
  for (const Frame& f : frames)
    if (f.left != 0) heard.push_back(f.left);
  return heard;
}

}  // namespace frost::testing
