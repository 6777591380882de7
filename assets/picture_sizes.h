// picture_sizes.h: the size of each picture a page fetches, known before it arrives (the
// build reads them from the files it serves; picture_sizes.cpp is generated).
#pragma once

#include <optional>
#include <string_view>

namespace frost {

struct PictureSize {
  int width;
  int height;
};

std::optional<PictureSize> fetched_picture_size(std::string_view name);

}  // namespace frost
