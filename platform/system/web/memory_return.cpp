// web/memory_return.cpp: a page's memory is one WebAssembly heap that never shrinks, so there
// is nothing to give back before the page goes.
#include "platform/system/memory_return.h"

namespace frost {

void return_large_blocks_at_once() {}

}  // namespace frost
