// largest_allocation.cpp: replaces the global operator new to remember the largest request.
#include "tests/platform/audio/largest_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Keeps a running maximum over the sizes passed to operator new; the array form forwards to it and
// so counts too. It is atomic because several threads may allocate at once.
std::atomic<std::size_t> largest{0};
}

namespace frost::testing {
void reset_largest_allocation() { largest = 0; }
std::size_t largest_allocation() { return largest.load(); }
}  // namespace frost::testing

void* operator new(std::size_t size) {
  std::size_t seen = largest.load();
  // A failed exchange reloads seen, so the loop ends once another thread has recorded something at
  // least as large.
  while (size > seen && !largest.compare_exchange_weak(seen, size)) {
  }
  // malloc(0) may return null, which would look like a failure, so an empty request asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
