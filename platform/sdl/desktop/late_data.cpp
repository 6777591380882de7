// desktop/late_data.cpp: the desktop's files are all on the disk before the program starts.
#include "platform/sdl/late_data.h"

namespace frost {

void wait_for_late_file(const std::string&) {}

}  // namespace frost
