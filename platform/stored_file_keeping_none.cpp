// stored_file_keeping_none.cpp: files on a disk need nothing more once replaced.
#include "platform/system/stored_file_keeping.h"

namespace frost {

void keep_stored_file(const std::string&) noexcept {}

}  // namespace frost
