// text_renderer.cpp: anti-aliased text from SDL_ttf, rendered once per font, colour and text.
#include "platform/sdl/text_renderer.h"

namespace frost {
namespace {

// A screen holds a few dozen captions; a bound keeps captions that change every tick (the
// score, the points pop-up) from piling up.
constexpr std::size_t kRendersKept = 1024;

}  // namespace

SDL_Surface* TextRenderer::render(const TFont& font, TColor color, const std::string& text) {
  if (text.empty()) return nullptr;
  Key key{font.Name, font.Height, font.Style, color, text};
  if (auto found = renders_.find(key); found != renders_.end()) return found->second.get();

  const SDL_Color ink{red_of(color), green_of(color), blue_of(color), 255};
  SurfacePtr drawn(ttf().RenderUTF8_Blended(fonts_.open(font), text.c_str(), ink));
  if (!drawn) return nullptr;  // text that has no width (blanks only) draws nothing
  SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_BLEND);
  if (renders_.size() >= kRendersKept) renders_.clear();
  return renders_.emplace(std::move(key), std::move(drawn)).first->second.get();
}

void TextRenderer::draw(SDL_Surface* target, const TFont& font, TColor color, const std::string& text,
                        int x, int y) {
  SDL_Surface* drawn = render(font, color, text);
  if (drawn == nullptr) return;
  SDL_Rect at{x, y, drawn->w, drawn->h};
  SDL_BlitSurface(drawn, nullptr, target, &at);
}

}  // namespace frost
