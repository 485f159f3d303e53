/*
 * Tests SearchPattern, which looks for a typed pattern in a Windows-1252 text under the search
 * options, and the Windows-1252 case and accent helpers it relies on. Case is ignored unless the
 * second option is set. With the third option, a plain vowel also matches its grave, acute and
 * circumflex forms, and accented vowels typed in the pattern become plain. Patterns of 1 to 30
 * characters are valid; empty or longer ones match nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "datawin/search_pattern.h"
#include "shell/codepage.h"

namespace zekodis {
namespace {

// Only the second field (case sensitivity) and the third field (ignoring accents) vary in these
// tests.
constexpr SearchOptions kPlain{};
constexpr SearchOptions kSensitive{false, true, false};
constexpr SearchOptions kAccents{false, false, true};
constexpr SearchOptions kSensitiveAccents{false, true, true};

TEST(SearchPatternTest, MatchesByCaseAndAccentRules) {
  struct Case {
    const char* pattern;  // UTF-8, converted to Windows-1252
    const char* text;
    SearchOptions options;
    bool found;
  };
  // Accented capitals and small letters are case pairs, so "ón" matches "ÓN" when case is ignored.
  // With case sensitivity on, a lowercase vowel accepts only lowercase accented forms.
  const Case cases[] = {
      {"ON", "Educación", kAccents, true},  // o-acute (243) lies in the o range
      {"ON", "Educación", kPlain, false},
      {"ón", "EDUCACIÓN", kPlain, true},  // an accented letter has its capital form
      {"ON", "EDUCACIÓN", kAccents, true},
      {"oN", "EDUCACIÓN", kSensitiveAccents, false},  // lower o accepts only ò ó ô
      {"ON", "EDUCACIÓN", kSensitiveAccents, true},
      {"ÓN", "EDUCACION", kAccents, true},  // typed accents become plain letters
      {"ÓN", "EDUCACION", kPlain, false},
      {"mat", "MATEMATICAS", kPlain, true},
      {"mat", "MATEMATICAS", kSensitive, false},
      {"MAT", "MATEMATICAS", kSensitive, true},
      {"ñ", "ESPAÑOL", kPlain, true},
      {"n", "ESPAÑOL", kAccents, false},  // ñ is no accented vowel
      {"ä", "Ä", kPlain, true},
      {"a", "ä", kAccents, false},  // only grave, acute and circumflex
      {"u", "ü", kAccents, false},
      {"E", "è é ê", kAccents, true},
      {"š", "Š", kPlain, true},
      {"ÿ", "Ÿ", kPlain, true},
  };
  for (const Case& c : cases) {
    // The pattern and the text are both converted to Windows-1252 before matching, as
    // SearchElements does.
    SearchPattern p(Cp1252(c.pattern), c.options);
    EXPECT_EQ(p.Contains(Cp1252(c.text)), c.found) << c.pattern << " in " << c.text;
  }
}

TEST(SearchPatternTest, EmptyOrOverlongTextMatchesNothing) {
  EXPECT_FALSE(SearchPattern("", kPlain).IsValid());
  // Thirty-one characters make the pattern invalid, so it finds nothing even in a text of 40
  // matching letters.
  EXPECT_FALSE(SearchPattern(std::string(31, 'a'), kPlain).IsValid());
  EXPECT_FALSE(SearchPattern(std::string(31, 'a'), kPlain).Contains(std::string(40, 'a')));
  SearchPattern thirty(std::string(30, 'a'), kPlain);
  EXPECT_TRUE(thirty.IsValid());
  // A 30-letter pattern is accepted and matches a text of the same length, case aside.
  EXPECT_TRUE(thirty.Contains(std::string(30, 'A')));
}

// MatchesAt succeeds only when the whole pattern fits from the given index. An index past the end,
// or a tail shorter than the pattern, gives false. FindIn returns the first matching index.
TEST(SearchPatternTest, MatchesAtStaysInsideTheText) {
  SearchPattern p("ab", kPlain);
  EXPECT_TRUE(p.MatchesAt("xxAB", 2));
  EXPECT_FALSE(p.MatchesAt("xxAB", 1));
  EXPECT_FALSE(p.MatchesAt("xxA", 2));
  EXPECT_FALSE(p.MatchesAt("xxAB", 5));
  EXPECT_EQ(p.FindIn("abab"), 0u);
  EXPECT_EQ(p.FindIn("xaB"), 1u);
}

TEST(SearchPatternTest, CaseFormsOfWindows1252) {
  // Every byte is checked: when UpperCp1252 changes a byte, LowerCp1252 restores it, and the
  // reverse holds too.
  for (int c = 0; c < 256; ++c) {
    uint8_t u = UpperCp1252(static_cast<uint8_t>(c));
    uint8_t l = LowerCp1252(static_cast<uint8_t>(c));
    if (u != c) {
      EXPECT_EQ(LowerCp1252(u), c) << c;
    }
    if (l != c) {
      EXPECT_EQ(UpperCp1252(l), c) << c;
    }
  }
  // × and ÷ sit among the accented letters but have no case form.
  EXPECT_EQ(UpperCp1252(215), 215);  // ×
  EXPECT_EQ(LowerCp1252(247), 247);  // ÷
  EXPECT_EQ(UpperCp1252(223), 223);  // ß has no capital
  EXPECT_EQ(PlainVowel(243), 'o');
  EXPECT_EQ(PlainVowel(219), 'U');
  // PlainVowel maps only grave, acute and circumflex vowels, so Ü stays as it is.
  EXPECT_EQ(PlainVowel(220), 220);  // Ü
  EXPECT_EQ(AccentRangeStart('i'), 236);
  // AccentRangeStart gives 0 for a letter without an accented range.
  EXPECT_EQ(AccentRangeStart('n'), 0);
}

}  // namespace
}  // namespace zekodis
