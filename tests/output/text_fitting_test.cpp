// FitText against a fixed-width printer font of 10 pixels a character.
#include "output/text_fitting.h"

#include <gtest/gtest.h>

#include "print_fakes.h"
#include "shell/codepage.h"
#include "shell/scripted_prompter.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

using testing::FakeMeasurer;

struct FitCase {
  const char* text;
  int width;
  int expected;
};

template <size_t N>
void ExpectFits(const FitCase (&cases)[N]) {
  FakeMeasurer m;
  for (const FitCase& c : cases) {
    EXPECT_EQ(FitText(c.text, m, kNormalFont, c.width), c.expected) << c.text << " / " << c.width;
  }
}

TEST(FitText, LongestPrefixEndingAtABreakThatFits) {
  const FitCase cases[] = {
      {"uno dos tres", 75, 7},  // "uno dos" is 70
      {"uno dos tres", 70, 7},  // a width equal to the text's fits
      {"uno dos tres", 69, 3},
      {"uno dos tres", 120, 12},          // the end of the text is a break point
      {"uno dos\ntres cuatro", 1000, 7},  // the scan stops at the line feed
      {"uno\r\ndos", 1000, 3},
      {"uno\tdos tres", 75, 7},  // a tab is a break point
      {"uno  dos", 45, 4},       // a break right after a break: "uno " fits
      {" uno dos", 45, 4},       // the blank at the start is no break point
      {"", 50, 0},
  };
  ExpectFits(cases);
}

TEST(FitText, AWordTooLongIsCutAfterAPunctuationMarkOrByCharacters) {
  const FitCase cases[] = {
      {"palabra-larga fin", 100, 8},  // "palabra-"
      {"a/b/c/d fin", 45, 4},         // "a/b/"
      {"abcdefghij fin", 35, 3},      // no mark: the characters that fit
      {"a.bcdefg", 55, 2},            // after the mark, although 5 characters fit
      {"abcdef", 5, 6},               // not one character fits: the whole text
      {"abcdef\nxyz", 5, 10},
  };
  ExpectFits(cases);
}

TEST(FitText, AccentedLettersAreLettersNotMarks) {
  FakeMeasurer m;
  // "añbcdefg": ñ is a letter, so the cut falls where the width ends, not after the ñ.
  EXPECT_EQ(FitText(Cp1252("añbcdefg"), m, kNormalFont, 55), 5);
  EXPECT_EQ(FitText(Cp1252("aébcdefg"), m, kNormalFont, 55), 5);
  // "º" is a letter as well; "·" is not.
  EXPECT_EQ(FitText(Cp1252("1ºbcdefg"), m, kNormalFont, 55), 5);
  EXPECT_EQ(FitText(Cp1252("a·bcdefg"), m, kNormalFont, 55), 2);
}

TEST(FitText, MeasuresInTheGivenFont) {
  FakeMeasurer m;
  m.fonts[kFontFootNotes].width = 20;
  EXPECT_EQ(FitText("uno dos tres", m, kNormalFont, 140), 12);
  EXPECT_EQ(FitText("uno dos tres", m, {kFontFootNotes, false}, 140), 7);
  EXPECT_EQ(FitText("uno dos tres", m, {kFontFootNotes, false}, 139), 3);
  EXPECT_EQ(FitText("uno dos tres", m, kBoldFont, 84), 7);  // 12 a character
}

TEST(PrintElementTexts, NameAndAbbreviationCutToTheirLimits) {
  TodFileBuilder b = SmallSchool();
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  // The first subject: "MAT1 " with level 1 ("1ESO ") and "Matemáticas 1".
  struct Case {
    int n;
    std::string name, abbrev;
  } cases[] = {
      {-3, "", ""},
      {0, "", ""},
      {4, Cp1252("Mate"), "MAT1"},
      {11, Cp1252("Matemáticas"), "MAT1 1ESO  "},
      {40, Cp1252("Matemáticas 1") + std::string(22, ' '), "MAT1 1ESO  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintElementName(doc, kSubjects, 0, c.n), c.name) << c.n;
    EXPECT_EQ(PrintElementAbbrev(doc, kSubjects, 0, c.n), c.abbrev) << c.n;
  }
}

}  // namespace
}  // namespace zekodis
