// desktop/worker_threads.cpp: Linux and Windows start threads of the program's own.
#include "platform/system/worker_threads.h"

namespace frost {

bool worker_threads_available() { return true; }

}  // namespace frost
