// high_score_screen_test.cpp: the table in the window: read at start, the game over, the name
// entry with its sort and save, and the moving rank highlight.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/screens/temp_folder.h"
#include "screens/high_score_file.h"
#include "tests/screens/screens_harness.h"

namespace frost::testing {
namespace {

using Cues = std::vector<ScreensHarness::SoundCue>;
using Items = std::vector<std::string>;

// The nine items the window description gives HighList.
const Items kWindowItems = {"      .",      "     ...",      "    .....",      "   .......",  "  .........",
                            " ...........", ".............", " ............", "  .........."};

// A table in order: rank r at level 10 - r with 100 * (10 - r) points, named "R<r>".
HighScoreTable ordered_table() {
  HighScoreTable t;
  for (int r = 1; r <= 9; ++r) {
    t.numbers[2 * r - 1] = 10 - r;
    t.numbers[2 * r] = 100 * (10 - r);
    t.items[r - 1] = "R" + std::to_string(r);
  }
  return t;
}

class HighScores : public TempFolder {
 protected:
  // A window made in this folder, activated, its attract mode off so the board stays still.
  std::unique_ptr<ScreensHarness> open_game() {
    auto game = std::make_unique<ScreensHarness>();
    game->start();
    (*game)->TimerCool->SetEnabled(false);
    return game;
  }

  // The end of a game at this level and score, as the game clock reaches it.
  static void end_game(ScreensHarness& game, int level, int points) {
    game->PanelIntro->Hide();
    game->LevelText->SetCaption(std::to_string(level));
    game->Point->SetCaption(std::to_string(points));
    game->TimerSpel->SetInterval(350);
    game->TimerSpel->SetEnabled(false);
    game.cues.clear();
    game->GameOver();
  }

  static void expect_name_entry(ScreensHarness& game) {
    EXPECT_EQ(game->TimerSpel->Interval(), 1000);
    EXPECT_TRUE(game->HighPanel->Visible());
    EXPECT_FALSE(game->PanelOK->Visible());
    EXPECT_TRUE(game->Hightext->Enabled());
    EXPECT_EQ(game->ActiveControl(), game->Hightext);
    EXPECT_FALSE(game->ImageHigh->Enabled());
    EXPECT_FALSE(game->ImageQuit->Enabled());
  }

  static void expect_result_shown(ScreensHarness& game) {
    EXPECT_EQ(game->TimerSpel->Interval(), 1000);
    EXPECT_TRUE(game->HighPanel->Visible());
    EXPECT_TRUE(game->PanelOK->Visible());
    EXPECT_FALSE(game->Hightext->Enabled());
    EXPECT_EQ(game->ActiveControl(), game->Buttonok);
    EXPECT_TRUE(game->ImageStart->Enabled());
    EXPECT_TRUE(game->ImageHigh->Enabled());
    EXPECT_TRUE(game->ImageQuit->Enabled());
  }

  static void enter_name(ScreensHarness& game, const std::string& name) {
    game.type(name);
    game.key(VK_RETURN);
  }

  static std::vector<std::int32_t> numbers(ScreensHarness& game) {
    return {game->HighScoreNumbers.begin() + 1, game->HighScoreNumbers.end()};
  }
};

struct Result {
  int level;
  int points;
  bool qualifies;
};

TEST_F(HighScores, AResultEntersTheTableOnlyWhenItBeatsRankNine) {
  // Rank 9 of the ordered table is level 1 with 100 points.
  const Result against_ordered[] = {
      {1, 100, false}, {1, 99, false}, {0, 5000, false}, {1, 101, true}, {2, 0, true},
  };
  const Result against_defaults[] = {{1, 0, false}, {1, 4, true}, {2, 0, true}};
  for (const bool ordered : {false, true}) {
    if (ordered) write_file(HighScoreFile, write_high_score_file(ordered_table()));
    for (const Result& r : ordered ? std::vector<Result>(std::begin(against_ordered), std::end(against_ordered))
                                   : std::vector<Result>(std::begin(against_defaults), std::end(against_defaults))) {
      SCOPED_TRACE((ordered ? "ordered table, level " : "default table, level ") + std::to_string(r.level) +
                   ", points " + std::to_string(r.points));
      auto game = open_game();
      end_game(*game, r.level, r.points);
      EXPECT_EQ((*game)->GameOverLevel, r.level);
      if (r.qualifies) {
        EXPECT_EQ(game->cues, (Cues{{12, Cue::Restart}}));
        expect_name_entry(*game);
      } else {
        EXPECT_EQ(game->cues, (Cues{{8, Cue::Restart}}));
        EXPECT_EQ((*game)->ActiveControl(), (*game)->Buttonok);
        EXPECT_TRUE((*game)->PanelOK->Visible());
        EXPECT_FALSE((*game)->Hightext->Enabled());
        EXPECT_EQ((*game)->TimerSpel->Interval(), 1000);
      }
    }
  }
}

TEST_F(HighScores, ANameEntryGoesToTheTopOfTheDefaultTableIsSavedAndShownAfterARestart) {
  auto game = open_game();
  EXPECT_EQ((*game)->HighList->Items(), kWindowItems) << "no file: the dots stay";
  end_game(*game, 1, 4);
  enter_name(*game, "Ann");
  expect_result_shown(*game);
  EXPECT_EQ((*game)->Hightext->Text(), "");

  Items expected = {"1 L       4 P Ann"};
  expected.insert(expected.end(), kWindowItems.begin(), kWindowItems.end() - 1);
  EXPECT_EQ((*game)->HighList->Items(), expected);
  EXPECT_EQ(numbers(*game), (std::vector<std::int32_t>{1, 4, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));

  std::string file = "1\r\n4\r\n";
  for (int rank = 2; rank <= 9; ++rank) file += "1\r\n0\r\n";
  for (const std::string& item : expected) file += item + "\r\n";
  EXPECT_EQ(read_file(HighScoreFile), file);
  EXPECT_FALSE(std::filesystem::exists(kHighScoreTempFile));

  game.reset();
  ScreensHarness restarted;
  EXPECT_EQ(restarted->HighList->Items(), expected);
  EXPECT_EQ(numbers(restarted), (std::vector<std::int32_t>{1, 4, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
}

TEST_F(HighScores, TheNewEntryLandsDirectlyBelowAnEqualRankAndTheOldRankNineIsDropped) {
  // Rank 5 of the ordered table is level 5 with 500 points.
  write_file(HighScoreFile, write_high_score_file(ordered_table()));
  auto game = open_game();
  end_game(*game, 5, 500);
  enter_name(*game, "New");
  EXPECT_EQ((*game)->HighList->Items(),
            (Items{"R1", "R2", "R3", "R4", "R5", "5 L     500 P New", "R6", "R7", "R8"}));
  EXPECT_EQ(numbers(*game),
            (std::vector<std::int32_t>{9, 900, 8, 800, 7, 700, 6, 600, 5, 500, 5, 500, 4, 400, 3, 300, 2, 200}));
}

TEST_F(HighScores, TheSortPassVisitsEveryPairAlsoAboveAnEntryThatStaysAtRankNine) {
  // Ranks 3 and 4 out of order: the pass sets them right although the entry below stays put.
  HighScoreTable t = ordered_table();
  std::swap(t.items[2], t.items[3]);
  std::swap(t.numbers[5], t.numbers[7]);
  std::swap(t.numbers[6], t.numbers[8]);
  write_file(HighScoreFile, write_high_score_file(t));
  auto game = open_game();
  end_game(*game, 1, 150);
  enter_name(*game, "N");
  EXPECT_EQ((*game)->HighList->Items(), (Items{"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "1 L     150 P N"}));
}

TEST_F(HighScores, EnterEndsTheEntryWithoutPressingOkAndOtherKeysOnlyEdit) {
  auto game = open_game();
  int ok_presses = 0;
  (*game)->Buttonok->OnClick = [&](TObject*) { ++ok_presses; };
  end_game(*game, 1, 4);
  game->type("Bo");
  game->key(VK_BACK);
  game->key(VK_F1);
  game->key(VK_ESCAPE);
  game->key('A');
  EXPECT_FALSE(std::filesystem::exists(HighScoreFile)) << "only Enter ends the entry";
  expect_name_entry(*game);
  game->key(VK_RETURN, ssShift);
  expect_result_shown(*game);
  EXPECT_EQ(ok_presses, 0) << "the Enter that ended the entry pressed OK as well";
  EXPECT_EQ((*game)->HighList->Items()[0], "1 L       4 P B");
  game->key(VK_RETURN);
  EXPECT_EQ(ok_presses, 1) << "the next Enter goes to the OK button";
}

TEST_F(HighScores, TheNameBoxTakesOnlyWhatTheFileCanKeepWhichComesBackAfterARestart) {
  auto game = open_game();
  end_game(*game, 3, 1250);
  // Each run arrives as one text event, as a paste or a finished composition does.
  const std::pair<const char*, const char*> typed[] = {
      {"Jö", "Jö"},
      {"rg \u96ea", "Jörg "},         // 雪 has no place in the code page
      {"\U0001F384", "Jörg "},        // nor has 🎄, typed alone
      {"\u20AC\u2603\u2122", "Jörg €™"},  // the snowman between two characters that have one
      {"\u0081\u009D", "Jörg €™"},   // C1 controls the code page keeps, but no glyphs
      {"!\xC3", "Jörg €™!"},          // a sequence cut short
  };
  for (const auto& [run, shown] : typed) {
    game->type(run);
    EXPECT_EQ((*game)->Hightext->Text(), shown) << "after typing " << run;
  }
  game->key(VK_RETURN);
  EXPECT_EQ((*game)->HighList->Items()[0], "3 L    1250 P Jörg €™!");
  EXPECT_EQ(read_high_score_file(read_file(HighScoreFile)).items[0], "3 L    1250 P J\xF6rg \x80\x99!");
  game.reset();
  ScreensHarness restarted;
  EXPECT_EQ(restarted->HighList->Items()[0], "3 L    1250 P Jörg €™!");
}

TEST_F(HighScores, AFailedSaveKeepsTheOldFileReportsTheErrorAndStillEndsTheEntry) {
  const std::string old_file = write_high_score_file(ordered_table());
  write_file(HighScoreFile, old_file);
  std::filesystem::create_directories(std::filesystem::path(kHighScoreTempFile) / "blocked");
  auto game = open_game();
  end_game(*game, 9, 5000);
  enter_name(*game, "Cy");
  EXPECT_EQ(read_file(HighScoreFile), old_file);
  ASSERT_EQ(game->app.shown_messages().size(), 1u);
  EXPECT_NE(game->app.shown_messages()[0].find(kHighScoreTempFile), std::string::npos) << game->app.shown_messages()[0];
  EXPECT_EQ((*game)->HighList->Items()[0], "9 L    5000 P Cy") << "the table in memory keeps the entry";
  expect_result_shown(*game);
}

struct StartFile {
  const char* what;
  std::optional<std::string> bytes;  // nothing: no file at all
  std::array<std::int32_t, 4> first_ranks;  // level and points of ranks 1 and 2
  const char* first_item;            // null: the dots of the window description stay
};

TEST_F(HighScores, EveryBadFileStartsTheGameNormally) {
  std::string lf_table = "4\n44\n";
  for (int rank = 2; rank <= 9; ++rank) lf_table += "1\n0\n";
  const StartFile cases[] = {
      {"no file", std::nullopt, {1, 0, 1, 0}, nullptr},
      {"empty", "", {1, 0, 1, 0}, ""},
      {"five lines", "4\r\n44\r\n3\r\n33\r\n2\r\n", {4, 44, 3, 33}, ""},
      {"garbage", std::string("\x00\xFF\xFE\r\n\x1A\x7F", 7), {1, 0, 1, 0}, ""},
      {"line 3 not a number", "4\r\n44\r\nthree\r\n33\r\n", {4, 44, 1, 0}, ""},
      {"LF only", lf_table + "Ann\n", {4, 44, 1, 0}, "Ann"},
  };
  for (const StartFile& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(HighScoreFile);
    if (c.bytes) write_file(HighScoreFile, *c.bytes);
    auto game = open_game();
    EXPECT_TRUE(game->app.shown_messages().empty());
    EXPECT_FALSE((*game)->Closed());
    // The steps of the start-up after the read ran: the grid is laid out.
    EXPECT_EQ((*game)->Image[300]->Left(), 13 * 20);
    EXPECT_EQ((*game)->Image[300]->Top(), 13 * 20);
    EXPECT_EQ(std::vector<std::int32_t>((*game)->HighScoreNumbers.begin() + 1, (*game)->HighScoreNumbers.begin() + 5),
              std::vector<std::int32_t>(c.first_ranks.begin(), c.first_ranks.end()));
    ASSERT_EQ((*game)->HighList->Items().size(), 9u);
    if (c.first_item)
      EXPECT_EQ((*game)->HighList->Items()[0], c.first_item);
    else
      EXPECT_EQ((*game)->HighList->Items(), kWindowItems);
    // Rank 9 is level 1 with no points in every case: a game ending there does not qualify.
    end_game(*game, 1, 0);
    EXPECT_EQ(game->cues, (Cues{{8, Cue::Restart}}));
  }
}

TEST_F(HighScores, TheHighlightWalksDownTheRanksAndWrapsEvery1800Ms) {
  auto game = open_game();  // the highlight runs whether or not the table is shown
  const auto white_ranks = [&] {
    std::vector<int> ranks;
    for (int n = 13; n <= 21; ++n) {
      const TColor colour = (*game)->Label[n]->Font().Color;
      if (colour == clWhite) ranks.push_back(n - 12);
      else EXPECT_EQ(colour, clGray) << "Label" << n;
    }
    return ranks;
  };
  EXPECT_EQ(white_ranks(), std::vector<int>{9});
  for (const int rank : {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) {
    game->run_for(200);
    EXPECT_EQ(white_ranks(), std::vector<int>{rank});
  }
  // With no rank lit, the timer leaves the labels alone.
  (*game)->Label[14]->SetFontColor(clGray);
  game->run_for(1000);
  EXPECT_EQ(white_ranks(), std::vector<int>{});
}

}  // namespace
}  // namespace frost::testing
