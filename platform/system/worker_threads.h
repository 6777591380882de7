// worker_threads.h: whether the program may start threads of its own.
#pragma once

namespace frost {

// False in the page, which is built without threads; true everywhere else.
bool worker_threads_available();

}  // namespace frost
