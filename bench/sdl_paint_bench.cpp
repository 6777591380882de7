// sdl_paint_bench.cpp: the cost of repainting one playfield cell and of a whole 1280 x 1024 window.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/headless/headless_host.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/headless/scripted_events.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_handles.h"

namespace frost {
namespace {

// 22 by 28 cells make the 616 images of the playfield, and at 20 pixels a cell the field measures
// 440 x 560.
constexpr int kColumns = 22;
constexpr int kRows = 28;
constexpr int kCell = 20;

// Leaves a 3-pixel white rim around a 14 x 14 centre (pixels 3 to 16). The rim includes the
// bottom-left pixel, whose colour is the one that turns see-through on a transparent control.
TBitmap tile(TColor inner) {
  TBitmap b(kCell, kCell, clWhite);
  for (int y = 3; y < kCell - 3; ++y)
    for (int x = 3; x < kCell - 3; ++x) b.SetPixel(x, y, inner);
  return b;
}

// A window shaped like the game's: a background picture, a playfield of 616 transparent
// cells over its own background (every other one showing), an information panel with labels.
struct GameLikeWindow {
  GameLikeWindow() {
    form.SetClientSize(1280, 1024);
    form.SetColor(clBlack);
    auto* back = form.Own<TImage>("Imageback");
    back->SetParent(&form);
    back->SetBounds(0, 0, 1280, 768);
    back->SetPicture(TBitmap(1280, 768, 0xDEA074));

    field = form.Own<TPanel>("PanelSpel");
    field->SetParent(&form);
    field->SetBevelOuter(TBevel::bvNone);
    field->SetColor(clBlack);
    // The field spans y 232 to 792, so its last 24 pixels lie below the 768-pixel-high background
    // picture.
    field->SetBounds(420, 232, kColumns * kCell, kRows * kCell);
    auto* field_back = form.Own<TImage>("imggameback");
    field_back->SetParent(field);
    field_back->SetBounds(0, 0, kColumns * kCell, kRows * kCell);
    field_back->SetPicture(TBitmap(kColumns * kCell, kRows * kCell, 0x203040));
    const TBitmap block = tile(0xC02020);
    for (int n = 0; n < kColumns * kRows; ++n) {
      auto* cell = form.Own<TImage>("Image" + std::to_string(n + 1));
      cell->SetParent(field);
      // Row-major placement inside the panel: n = 23 gives column 1, row 1, so the cell sits at
      // (20, 20).
      cell->SetBounds((n % kColumns) * kCell, (n / kColumns) * kCell, kCell, kCell);
      cell->SetPicture(block);
      cell->SetTransparent(true);
      // The column count is even, so n keeps the parity of its column: the 308 visible cells form
      // vertical stripes, not a checkerboard.
      cell->SetVisible(n % 2 == 0);
    }

    auto* info = form.Own<TPanel>("PanelFakta");
    info->SetParent(&form);
    info->SetBevelOuter(TBevel::bvNone);
    info->SetColor(clGreen);
    info->SetBounds(90, 234, 300, 600);
    auto* score = form.Own<TImage>("Imagescore");
    score->SetParent(info);
    score->SetBounds(0, 0, 300, 600);
    score->SetPicture(TBitmap(300, 600, 0x406080));
    for (const char* name : {"Point", "LevelText"}) {
      auto* label = form.Own<TLabel>(name);
      label->SetParent(info);
      label->SetAutoSize(false);
      label->SetTransparent(true);
      label->SetAlignment(TAlignment::taCenter);
      // The first letter picks the height: "Point" goes to y 258, "LevelText" to y 339.
      label->SetBounds(100, name[0] == 'P' ? 258 : 339, 100, 50);
      TFont font;
      font.Name = "Comic Sans MS";
      font.Height = -32;
      font.Color = clRed;
      font.Style = fsBold | fsItalic;
      label->SetFont(font);
      label->SetCaption("12345");
    }
    canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 1024, 32, SDL_PIXELFORMAT_RGB888));
  }

  // Declaration order matters: events, app and form are each constructed from members above them,
  // and destruction runs in reverse.
  VirtualClock clock;
  ScriptedEvents events{clock};
  HeadlessHost host;
  TApplication app{clock, events, host};
  TForm form{"MainForm", app};
  TPanel* field = nullptr;
  SurfacePtr canvas;
};

// Built on the first call and then shared by both benchmarks, so the library is constructed once
// per run.
FontLibrary& fonts() {
  static FontLibrary library;
  return library;
}

void BM_PaintOneCell(benchmark::State& state) {
  GameLikeWindow window;
  Painter painter(fonts());
  painter.paint_all(window.form, window.canvas.get());  // pictures converted once, as in the game
  // Column 10, row 14 is n = 318, an even number and so a visible cell. The panel's offset is
  // added to reach window coordinates: (620, 512).
  const TRect cell{window.field->Left() + 10 * kCell, window.field->Top() + 14 * kCell, kCell, kCell};
  for (auto _ : state) {
    painter.paint(window.form, window.canvas.get(), std::span<const TRect>(&cell, 1));
    // Makes the compiler treat the painted pixels as observed, so the writes can't be optimised
    // away.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintOneCell);

void BM_PaintWholeWindow(benchmark::State& state) {
  GameLikeWindow window;
  Painter painter(fonts());
  painter.paint_all(window.form, window.canvas.get());
  for (auto _ : state) {
    painter.paint_all(window.form, window.canvas.get());
    benchmark::ClobberMemory();
  }
  // An item is one pixel, 1,310,720 per iteration, so the reported rate is pixels per second.
  state.SetItemsProcessed(state.iterations() * 1280 * 1024);
}
BENCHMARK(BM_PaintWholeWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frost

BENCHMARK_MAIN();
