// scratch_folder.h: fresh folders for tests that write files, on every platform: mkdtemp and
// folder links are POSIX, and MinGW's std::filesystem makes no symbolic links at all.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/system/data_folder.h"
#include "platform/system/system_places.h"

namespace frost::testing {

// A new, empty folder under the system's temporary folder, named `prefix` and a number no
// other run picks.
inline std::filesystem::path make_scratch_folder(const std::string& prefix) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
        (prefix + std::to_string(process_id()) + "-" + std::to_string(entropy()));
    std::error_code error;
    if (std::filesystem::create_directory(folder, error)) return folder;
  }
  throw std::runtime_error("cannot make a scratch folder for " + prefix);
}

// The data folder `dat` reachable as dat/ from `folder`, as the game reads it.
using frost::reach_data_from;

}  // namespace frost::testing
