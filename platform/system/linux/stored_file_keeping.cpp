// linux/stored_file_keeping.cpp: a file on a disk outlasts the program once the rename that put
// it in place has itself reached the disk: the folder's entry is flushed, so that a power cut
// leaves the new file, not the old one or none.
#include "platform/system/stored_file_keeping.h"

#include <fcntl.h>
#include <unistd.h>

namespace frost {
namespace {

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

void keep_stored_file(const std::string& path) noexcept {
  // A failure here leaves a complete file either way, so it is not worth an error.
  const int folder = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

}  // namespace frost
