// web/window_push.cpp: the page's present: only the changed rectangles of the window surface
// go to the canvas, where SDL's emscripten framebuffer would copy all of it every time. The
// surface is SDL's framebuffer, 32 bits a pixel in the canvas's own byte order (R, G, B,
// A), as SDL's copy assumes too; the alpha bytes are made opaque here.
#include "platform/sdl/window_push.h"

#include <emscripten.h>

namespace frost {
namespace {

// `rects`: x, y, width, height for each, clipped to the surface by the caller.
EM_JS(void, put_rects_on_canvas, (const void* pixels, int pitch, const int* rects, int count), {
  var canvas = Module.canvas;
  if (!canvas) return;
  var page = Module.frostCanvas || (Module.frostCanvas = {});
  if (page.canvas !== canvas) {
    page.canvas = canvas;
    page.context = canvas.getContext('2d');
    page.images = {};
  }
  for (var r = 0; r < count; r++) {
    var x = HEAP32[(rects >> 2) + 4 * r], y = HEAP32[(rects >> 2) + 4 * r + 1];
    var w = HEAP32[(rects >> 2) + 4 * r + 2], h = HEAP32[(rects >> 2) + 4 * r + 3];
    if (w <= 0 || h <= 0) continue;
    // An image per size, kept: a game's presents are mostly the same few cells.
    var key = w + 'x' + h;
    var image = page.images[key];
    if (!image) {
      image = page.images[key] = page.context.createImageData(w, h);
      image.data32 = new Int32Array(image.data.buffer);
    }
    var data32 = image.data32;
    for (var row = 0; row < h; row++) {
      var from = (pixels + (y + row) * pitch + 4 * x) >> 2;
      data32.set(HEAP32.subarray(from, from + w), row * w);
    }
    var data8 = image.data;
    for (var i = 3; i < data8.length; i += 4) data8[i] = 255;
    page.context.putImageData(image, x, y);
  }
  if (typeof Module.frostLoaded === 'function') Module.frostLoaded();
});

}  // namespace

int push_to_window(SDL_Window*, SDL_Surface* surface, const std::vector<SDL_Rect>& rects) {
  if (rects.empty()) return 0;
  // SDL_Rect is four ints: x, y, w, h.
  static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));
  put_rects_on_canvas(surface->pixels, surface->pitch, reinterpret_cast<const int*>(rects.data()),
                      static_cast<int>(rects.size()));
  return 0;
}

}  // namespace frost
