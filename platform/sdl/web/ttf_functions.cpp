// web/ttf_functions.cpp: SDL_ttf linked into the program, where nothing opens libraries
// at run time (the browser).
#include "platform/sdl/ttf_functions.h"

namespace frost {

const TtfFunctions& ttf() {
  static const TtfFunctions functions{&TTF_Init,       &TTF_Quit,       &TTF_OpenFontIndexRW,
                                      &TTF_CloseFont,  &TTF_FontHeight, &TTF_FontAscent,
                                      &TTF_SetFontStyle, &TTF_SizeUTF8, &TTF_RenderUTF8_Blended};
  return functions;
}

}  // namespace frost
