// web/stored_file_keeping.cpp: a page's files live in memory and vanish with it; each one
// replaced is handed to the page's storage (persistent_files.js), which keeps a copy in
// IndexedDB and puts it back in the working folder before the next start.
#include "platform/system/stored_file_keeping.h"

#include <emscripten.h>

namespace frost {
namespace {

// Without the page's storage (the replay runner on Node.js, whose files are real) nothing
// more is needed.
EM_JS(void, hand_to_page_storage, (const char* path), {
  if (typeof Module.frostKeepFile === 'function') Module.frostKeepFile(UTF8ToString(path));
});

}  // namespace

void keep_stored_file(const std::string& path) noexcept { hand_to_page_storage(path.c_str()); }

}  // namespace frost
