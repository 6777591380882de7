// text_renderer.cpp: anti-aliased text from SDL_ttf, rendered once per font, colour and text.
#include "platform/sdl/text_renderer.h"

namespace frost {
namespace {

// What one kept render costs: its pixels, its surface and its key's text, plus about what
// the map and list nodes take.
std::size_t bytes_of(const SDL_Surface& surface, const std::string& text) {
  constexpr std::size_t kNodes = 160;
  return static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h) + sizeof(SDL_Surface) +
         text.capacity() + kNodes;
}

}  // namespace

SDL_Surface* TextRenderer::render(const TFont& font, TColor color, const std::string& text) {
  if (text.empty()) return nullptr;
  Key key{font.Name, font.Height, font.Style, color, text};
  if (auto found = renders_.find(key); found != renders_.end()) {
    recency_.splice(recency_.end(), recency_, found->second.recency);
    return found->second.surface.get();
  }

  const SDL_Color ink{red_of(color), green_of(color), blue_of(color), 255};
  SurfacePtr drawn(ttf().RenderUTF8_Blended(fonts_.open(font), text.c_str(), ink));
  if (!drawn) return nullptr;  // text that has no width (blanks only) draws nothing
  SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_BLEND);
  const std::size_t bytes = bytes_of(*drawn, text);
  const Renders::iterator added = renders_.emplace(std::move(key), Render{std::move(drawn), bytes, {}}).first;
  added->second.recency = recency_.insert(recency_.end(), added);
  bytes_kept_ += bytes;
  // Captions that change every tick (the score, the points pop-up, the ranks' highlight
  // colours) would otherwise pile up for as long as the program runs.
  drop_oldest_beyond_limit();
  return added->second.surface.get();
}

void TextRenderer::drop_oldest_beyond_limit() {
  // The newest render is never dropped: its caller is about to draw it.
  while (bytes_kept_ > bytes_limit_ && recency_.size() > 1) {
    const Renders::iterator oldest = recency_.front();
    bytes_kept_ -= oldest->second.bytes;
    recency_.pop_front();
    renders_.erase(oldest);
  }
}

void TextRenderer::draw(SDL_Surface* target, const TFont& font, TColor color, const std::string& text,
                        int x, int y) {
  SDL_Surface* drawn = render(font, color, text);
  if (drawn == nullptr) return;
  SDL_Rect at{x, y, drawn->w, drawn->h};
  SDL_BlitSurface(drawn, nullptr, target, &at);
}

}  // namespace frost
