// embedded_file.h: a file the build placed inside the program (see cmake/embed.cmake).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace frost {

struct EmbeddedFile {
  std::string_view name;
  std::span<const unsigned char> bytes;
};

// Finds a file by name in one embedded set; empty span when absent.
inline std::span<const unsigned char> find_embedded(std::span<const EmbeddedFile> files,
                                                    std::string_view name) {
  for (const EmbeddedFile& f : files)
    if (f.name == name) return f.bytes;
  return {};
}

}  // namespace frost
