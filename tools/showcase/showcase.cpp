// showcase.cpp: renders the main window in a few telling states to BMP files, headless, so
// the look of the game can be checked by eye without playing it.
//   frost_showcase <output folder>    (run from the folder that holds dat/)
#include <cstdio>
#include <exception>
#include <string>

#include "app/main_form.h"
#include "platform/sdl/bitmap_file.h"
#include "platform/audio/silent_output.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/scripted_events.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/screenshot.h"

namespace frost {
namespace {

void lay_sample_board(TMainForm& form) {
  form.PanelIntro->Hide();
  // Every piece picture and every marker along the bottom rows.
  TImage* const pictures[] = {form.b[1], form.b[2], form.b[3], form.b[4], form.b[5], form.b[6],
                              form.b[7], form.b[8], form.b[9], form.b[10], form.b[11], form.ImgS,
                              form.ImgC, form.ImgB, form.IMGHV, form.IMGUN, form.b[0]};
  int i = 0;
  for (int row = 23; row < kBoardRows; ++row)
    for (int column = 0; column < kBoardColumns; ++column) {
      if ((row * 7 + column * 3) % 5 == 0) continue;  // leave holes, as a real game does
      BoardCell& cell = form.Board[cell_index(row, column)];
      cell.image->SetTransparent(true);
      FillCell(cell, pictures[i++ % std::size(pictures)]->Picture(), skNone);
    }
  // A snowman piece on its way down.
  const int cells[] = {cell_index(8, 10), cell_index(9, 10), cell_index(9, 11), cell_index(10, 11)};
  for (int k = 1; k <= 4; ++k) {
    PieceBlock& block = form.FallingPiece[k];
    block.cell = cells[k - 1];
    block.image->SetPicture(form.b[2]->Picture());
    block.image->SetLeft(column_of(block.cell) * 20);
    block.image->SetTop(row_of(block.cell) * 20);
    block.image->Show();
  }
  // The next piece in the preview, at twice its size.
  const TPoint preview[] = {{92, 70}, {132, 70}, {132, 110}, {172, 110}, {0, 0}};
  for (int k = 1; k <= 4; ++k) {
    form.s[k]->SetPicture(form.Imgsmallblock->Picture());
    form.s[k]->SetLeft(preview[k - 1].x);
    form.s[k]->SetTop(preview[k - 1].y);
  }
  form.Point->SetCaption("1250");
  form.LevelText->SetCaption("3");
  form.ShowPointsPopup("500", 300, 180);
}

int run(const std::string& folder) {
  VirtualClock clock;
  ScriptedEvents events{clock};
  HeadlessHost host{1280, 1024};
  TApplication app{clock, events, host};
  app.Title = "Frostvale";
  app.set_bitmap_reader(&sdl_bitmap_reader());
  Random random;
  TMainForm form(app, WindowServices{random, [] { return 1u; }, open_silent_output});
  FontLibrary fonts;
  Painter painter{fonts};
  app.set_measurer(nullptr);
  app.Start(form);
  app.Dispatch(ActivateEvent{});

  auto save = [&](const char* name) {
    const std::string path = folder + "/" + name + ".bmp";
    save_screenshot(form, painter, path);
    std::printf("%s\n", path.c_str());
  };
  save("intro");
  lay_sample_board(form);
  save("game");
  form.imgcloudbonus->Show();
  for (int k = 1; k <= 3; ++k) form.FallingPiece[k].image->SetPicture(form.b[0]->Picture());
  form.FallingPiece[4].image->Hide();
  save("bonus");
  form.imgcloudbonus->Hide();
  form.HighPanel->Show();
  form.HighList->SetItems({"12 L  25000 P Santa", "9 L    8120 P Rudolph", "7 L    5400 P Holly",
                           "5 L    3300 P Jack Frost", "3 L    1250 P Noel", "2 L     700 P Ivy",
                           "1 L     350 P Pine", "1 L      40 P Elf", "1 L       0 P "});
  form.FocusControl(form.Buttonok);
  save("highscore");
  form.PanelOK->Hide();
  form.Hightext->SetEnabled(true);
  form.FocusControl(form.Hightext);
  form.Hightext->SetText("Snowy");
  save("name_entry");
  return 0;
}

}  // namespace
}  // namespace frost

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: frost_showcase <output folder>\n");
    return 2;
  }
  try {
    return frost::run(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "frost_showcase: %s\n", e.what());
    return 1;
  }
}
