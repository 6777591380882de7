// worker_threads.cpp: the page is built without threads; every other build has them.
#include "platform/worker_threads.h"

namespace frost {

bool worker_threads_available() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return true;
#endif
}

}  // namespace frost
