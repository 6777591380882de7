// windows_1252_test.cpp: names go into the high-score file one byte a character and come back
// as the same text.
#include <gtest/gtest.h>

#include "screens/windows_1252.h"

namespace frost {
namespace {

TEST(Windows1252, CharactersTheCodePageHoldsBecomeTheirByte) {
  const std::pair<std::string, std::string> cases[] = {
      {"Eve", "Eve"},
      {"Ren\xC3\xA9", "Ren\xE9"},           // é, in Latin-1's half
      {"\xE2\x82\xAC" "5", "\x80" "5"},     // the euro sign, in the 0x80 row
      {"\xC5\xBD" "ak", "\x8E" "ak"},       // Ž
      {"\xE2\x84\xA2", "\x99"},             // ™
  };
  for (const auto& [utf8, bytes] : cases) {
    EXPECT_EQ(to_windows_1252(utf8), bytes) << utf8;
    EXPECT_EQ(from_windows_1252(bytes), utf8) << utf8;
  }
}

TEST(Windows1252, WhatItCannotHoldBecomesAQuestionMark) {
  EXPECT_EQ(to_windows_1252("\xE9\x9B\xAA" "man"), "?man");     // 雪
  EXPECT_EQ(to_windows_1252("\xF0\x9F\x8E\x84"), "?");          // 🎄
  EXPECT_EQ(to_windows_1252("a\xC3"), "a?") << "a sequence cut short";
  EXPECT_EQ(to_windows_1252("\xFF" "b"), "?b") << "a byte that starts nothing";
  EXPECT_EQ(to_windows_1252("\xC0\xA9"), "??") << "an overlong form of a character";
}

TEST(Windows1252, TypedTextKeepsOnlyTheCharactersTheFileCanHold) {
  const std::pair<std::string, std::string> cases[] = {
      {"Zo\u00EB \u96EA", "Zo\u00EB "},                        // Zoë 雪
      {"\u20AC\u0160\u017D\u2122\u0178\u00FF", "\u20AC\u0160\u017D\u2122\u0178\u00FF"},  // the 0x80 row and Latin-1
      {"a\U0001F384b", "ab"},                               // 🎄
      {"?", "?"},                                           // a question mark is a character
      {"\u0081\u008D\u008F\u0090\u009D\u0080\u0085", ""},  // C1 controls, kept by the code page or not
      {"x\ty\x7F", "xy"},                                   // controls of the ASCII half
      {"a\xC3", "a"},                                       // a sequence cut short
      {"\xFF" "b\xED\xA0\x80", "b"},                         // a byte that starts nothing; a surrogate
      {"\xC0\xA9", ""},                                      // an overlong ')'
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(windows_1252_characters(typed), kept) << typed;
}

TEST(Windows1252, EveryByteSurvivesAReadAndAWrite) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(to_windows_1252(from_windows_1252(all)), all);
}

}  // namespace
}  // namespace frost
