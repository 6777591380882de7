// windows/memory_return.cpp: the Windows heap already gives blocks of half a megabyte and more
// back to the system when they are freed, and has no threshold to set.
#include "platform/system/memory_return.h"

namespace frost {

void return_large_blocks_at_once() {}

}  // namespace frost
