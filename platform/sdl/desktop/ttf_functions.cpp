// desktop/ttf_functions.cpp: SDL_ttf opened by name (library_names.h).
#include "platform/sdl/ttf_functions.h"

#include "platform/sdl/font_library.h"
#include "platform/sdl/library_names.h"
#include "platform/sdl/shared_library.h"

namespace frost {

namespace {

// Loads SDL_ttf at run time and fills a table of its functions, which ttf() hands out. A
// SharedLibraryError surfaces as FontError.
TtfFunctions open_ttf() {
  try {
    // Static because the table's pointers lead into the library, which must stay loaded after this
    // returns.
    static const SharedLibrary library(kTtfLibraryName);
    TtfFunctions f{};
    library.bind(f.Init, "TTF_Init");
    library.bind(f.Quit, "TTF_Quit");
    library.bind(f.OpenFontIndexRW, "TTF_OpenFontIndexRW");
    library.bind(f.CloseFont, "TTF_CloseFont");
    library.bind(f.FontHeight, "TTF_FontHeight");
    library.bind(f.FontAscent, "TTF_FontAscent");
    library.bind(f.SetFontStyle, "TTF_SetFontStyle");
    library.bind(f.SizeUTF8, "TTF_SizeUTF8");
    library.bind(f.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
    return f;
  } catch (const SharedLibraryError& e) {
    throw FontError(e.what());
  }
}

}  // namespace

const TtfFunctions& ttf() {
  // Filled once; if opening throws, the next call tries again.
  static const TtfFunctions functions = open_ttf();
  return functions;
}

}  // namespace frost
