// linux/memory_return.cpp: glibc's allocator told to map every large block on its own.
#include "platform/system/memory_return.h"

#include <malloc.h>

namespace frost {

void return_large_blocks_at_once() {
  // glibc raises its threshold for mapping a block on its own to the size of every such block
  // freed, up to 32 MB: after the first picture had gone, surfaces and texts of a few MB came
  // from the heap, whose free holes between live blocks stay resident. A fixed threshold keeps
  // every block from 128 KB up in a mapping of its own, unmapped when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace frost
