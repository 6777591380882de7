// picture_store.h: the window description's stored pictures, decoded by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/bitmap_reader.h"

namespace frost {

// Throws std::logic_error when the program carries no picture of that name.
TBitmap stored_picture(const BitmapReader& reader, std::string_view name);

// The name of every stored picture, for whoever decodes them all ahead of the form.
std::vector<std::string> stored_picture_names();

}  // namespace frost
