// state_dump.cpp: writing the state dump, read straight from the window's controls.
#include "replay/state_dump.h"

#include "replay/dump_text.h"
#include "replay/picture_codes.h"
#include "screens/screen_state.h"
#include "screens/screens_window.h"
#include "screens/windows_1252.h"

namespace frost {
namespace {

// Prints the state of the game window as plain text lines. The entry point at the end calls one
// helper per section, and these read the form and the moment they are given and write straight to
// the stream, so the order of the calls is the order of the text. Nothing is kept here between
// dumps; the list of sound calls is emptied by the caller once the dump is written.
int flag(bool b) { return b ? 1 : 0; }

char cue_letter(Cue cue) {
  switch (cue) {
    case Cue::Play: return 'P';
    case Cue::Restart: return 'R';
    case Cue::Stop: return 'S';
  }
  return '?';
}

char kind_letter(std::int32_t kind) {
  // A kind's number is its index in this string, so the letters must stay in the order of the
  // kinds. The range test comes before the lookup, and a number outside it prints '?' instead of
  // reading past the array.
  static constexpr char kLetters[] = "-SCBHU";
  return kind >= skNone && kind <= skUN ? kLetters[kind] : '?';
}

void write_header(std::ostream& out, const ScreensWindow& form, const DumpMoment& moment) {
  out << "dump at " << moment.at_ms << '\n';
  out << "draws " << moment.draws << '\n';
  out << "state " << ScreenStateName(CurrentScreen(form)) << '\n';
  out << "flags intro " << flag(form.PanelIntro->Visible()) << " high " << flag(form.HighPanel->Visible())
      << " ok " << flag(form.PanelOK->Visible()) << " pause " << flag(form.Labelpause->Visible()) << " cloud "
      << flag(form.imgcloudbonus->Visible()) << '\n';
  // With no active control the pointer is null, and the line reads "focus window".
  const TControl* focus = form.ActiveControl();
  out << "focus " << (focus ? focus->Name() : std::string("window")) << '\n';
  for (const TTimer* timer : {form.TimerSpel, form.TimerScore, form.TimerHigh, form.TimerCool, form.TimerStartMusic})
    out << "timer " << timer->Name() << ' ' << flag(timer->Enabled()) << ' ' << timer->Interval() << '\n';
}

void write_values(std::ostream& out, const ScreensWindow& form, const PictureCodes& pictures) {
  out << "score " << dump_bare(form.Point->Caption()) << '\n';
  out << "level " << dump_bare(form.LevelText->Caption()) << '\n';
  out << "fall " << form.FallInterval << '\n';
  out << "next " << form.NextShape << '\n';
  // The braces print a number whatever small type the field has, and refuse to compile if it could
  // lose its value in an int.
  out << "bonus " << int{form.BonusActive} << '\n';
  out << "newpiece " << int{form.NewPieceNeeded} << '\n';
  // Blocks count from 1, and the same k picks both the block's data and the image that shows it.
  for (int k = 1; k <= kPieceBlocks; ++k) {
    const PieceBlock& block = form.FallingPiece[k];
    const TImage& image = *form.f[k];
    out << "block " << k << " shape " << block.shape << " kind " << static_cast<std::int32_t>(block.special)
        << " cell " << block.cell << " left " << image.Left() << " top " << image.Top() << " shown "
        << flag(image.Visible()) << " picture " << pictures.code(image.Picture()) << '\n';
  }
  const TLabel& popup = *form.VisaPoint;
  out << "popup " << dump_quoted(popup.Caption()) << " top " << popup.Top() << " left " << popup.Left() << " size "
      << popup.Font().Size() << '\n';
  out << "music " << dump_quoted(form.LabelOnOff->Caption()) << '\n';
}

void write_high_scores(std::ostream& out, const ScreensWindow& form) {
  int highlight = 0;
  // Ranks 1 to 9 are Label[13] to Label[21]. The loop stops at the first white one, so white on
  // Label[15] gives 3, and 0 means that none is white.
  for (int rank = 1; rank <= 9 && highlight == 0; ++rank)
    if (form.Label[12 + rank]->Font().Color == clWhite) highlight = rank;
  out << "highlight " << highlight << '\n';
  const std::vector<std::string>& items = form.HighList->Items();
  for (int rank = 1; rank <= 9; ++rank) {
    // Rank 1 is item 0. A list shorter than nine still gives nine rank lines, the lacking ones
    // with empty text.
    const std::size_t index = static_cast<std::size_t>(rank - 1);
    // The list holds UTF-8; the dump shows the bytes the high-score file would hold.
    const std::string item = index < items.size() ? to_windows_1252(items[index]) : std::string();
    out << "rank " << rank << ' ' << rank_level(form.HighScoreNumbers, rank) << ' ' << rank_points(form.HighScoreNumbers, rank)
        << ' ' << dump_quoted(item) << '\n';
  }
}

void write_preview(std::ostream& out, const ScreensWindow& form) {
  for (int k = 1; k <= 5; ++k) {
    const TImage& preview = *form.s[k];
    out << "preview " << k << " left " << preview.Left() << " top " << preview.Top() << " shown "
        << flag(preview.Visible()) << '\n';
  }
}

void write_board(std::ostream& out, const ScreensWindow& form, const PictureCodes& pictures) {
  // One buffer serves every row of both grids; each column is written again on each row, so
  // nothing carries over.
  std::string row(kBoardColumns, '.');
  out << "board\n";
  for (int r = 0; r < kBoardRows; ++r) {
    for (int c = 0; c < kBoardColumns; ++c) {
      const BoardCell& cell = form.Board[cell_index(r, c)];
      // The image is followed only for an occupied cell; an empty one prints '.' without touching
      // the pointer.
      row[static_cast<std::size_t>(c)] = cell.Occupied() ? pictures.code(cell.image->Picture()) : '.';
    }
    out << row << '\n';
  }
  // The same cells a second time, so a row and column here match those under "board".
  out << "kinds\n";
  for (int r = 0; r < kBoardRows; ++r) {
    for (int c = 0; c < kBoardColumns; ++c) {
      const BoardCell& cell = form.Board[cell_index(r, c)];
      row[static_cast<std::size_t>(c)] = cell.Occupied() ? kind_letter(cell.kind) : '.';
    }
    out << row << '\n';
  }
}

void write_sound_and_messages(std::ostream& out, const DumpMoment& moment) {
  out << "cues";
  // Each call is its letter and slot run together, as "P3" for a Play on slot 3; with no calls the
  // line is just "cues".
  for (const CueCall& call : moment.cues) out << ' ' << cue_letter(call.cue) << call.slot;
  out << '\n';
  out << "messages " << moment.messages.size() << '\n';
  for (const std::string& text : moment.messages) out << "message " << dump_quoted(text) << '\n';
}

}  // namespace

void write_state_dump(std::ostream& out, const ScreensWindow& form, const DumpMoment& moment) {
  // Built once per dump and shared, so falling blocks and board cells take their codes from the
  // same object.
  const PictureCodes pictures(form);
  write_header(out, form, moment);
  write_values(out, form, pictures);
  write_high_scores(out, form);
  write_preview(out, form);
  write_board(out, form, pictures);
  write_sound_and_messages(out, moment);
}

}  // namespace frost
