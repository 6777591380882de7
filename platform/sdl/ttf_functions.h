// ttf_functions.h: the SDL_ttf functions the fonts use, from the library opened at first use.
#pragma once

#include <SDL_ttf.h>

namespace frost {

struct TtfFunctions {
  decltype(&TTF_Init) Init;
  decltype(&TTF_Quit) Quit;
  decltype(&TTF_OpenFontIndexRW) OpenFontIndexRW;
  decltype(&TTF_CloseFont) CloseFont;
  decltype(&TTF_FontHeight) FontHeight;
  decltype(&TTF_FontAscent) FontAscent;
  decltype(&TTF_SetFontStyle) SetFontStyle;
  decltype(&TTF_SizeUTF8) SizeUTF8;
  decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;
};

// Opens SDL_ttf the first time; throws FontError when it cannot be opened or lacks one of
// them. Safe to call from any thread.
const TtfFunctions& ttf();

}  // namespace frost
