// web/worker_threads.cpp: the page is built without threads (they would need headers from
// the server that a plain static server does not send).
#include "platform/system/worker_threads.h"

namespace frost {

bool worker_threads_available() { return false; }

}  // namespace frost
