// picture_sizes.h: the size of each picture a page fetches, known before it arrives (the
// build reads them from the files it serves; picture_sizes.cpp is generated).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frost {

struct PictureSize {
  int width;
  int height;
};

std::optional<PictureSize> fetched_picture_size(std::string_view name);

// Every picture the page fetches, in the order the screens need them.
std::vector<std::string> fetched_picture_names();

}  // namespace frost
