// picture_store.cpp: finding and decoding a stored picture.
#include "assets/picture_store.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "assets/stored_pictures.h"

namespace frost {
namespace {

// The stored files are read once, when the form is built, and then only the decoded copy in
// the control is used. Their pages (8 MB for the two full-window backgrounds alone) would
// otherwise stay resident for the whole run; they are read-only pages of the program file,
// so the kernel can drop them and read them again should anyone look. Only pages wholly
// inside the file are given back, never one it shares with other data.
void release_pages(std::span<const unsigned char> bytes) {
#if defined(__linux__)
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return;
  const auto size = static_cast<std::uintptr_t>(page);
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::uintptr_t first = (begin + size - 1) / size * size;
  const std::uintptr_t last = (begin + bytes.size()) / size * size;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
  (void)bytes;
#endif
}

}  // namespace

TBitmap stored_picture(const BitmapReader& reader, std::string_view name) {
  const auto bytes = find_embedded(stored_pictures(), name);
  if (bytes.empty()) throw std::logic_error("the program carries no picture named " + std::string(name));
  TBitmap picture = reader.decode(bytes);
  release_pages(bytes);
  return picture;
}

}  // namespace frost
