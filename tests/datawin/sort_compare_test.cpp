/*
 * Tests CompareElements, which orders two records of a kind by a list of sort keys, along with the
 * text comparison and name splitting used by its text keys. Each key case makes a fresh document
 * with two new records and writes a value into each through a setter. It then checks the sign of
 * the result ascending, and again with the key descending, where the sign must flip. Other tests
 * cover the limit on how many keys are used, ids that leave the decision to the next key, teacher
 * 1 sorting first, the case and accent rules of CompareTextNoCase, CollationKey agreeing with it,
 * and how SplitName splits a padded name.
 */
#include "datawin/element_compare.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "shell/codepage.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// Reduces a comparison result to -1, 0 or 1, so the tests check direction only.
int Sign(int v) {
  return (v > 0) - (v < 0);
}

struct Pair {
  TimetableDocument doc;
  ScriptedPrompter ui;
  int a = 0;
  int b = 0;
  // Resets the document and adds two records. Record a is added first, so entry order puts it
  // before b.
  Pair(int kind) {
    doc.ResetDocument(ui, true);
    a = doc.AddRecord(ui, kind);
    b = doc.AddRecord(ui, kind);
  }
};

// Bit i of descending marks the i-th key as descending, so Keys({x, y}, 0b10) sorts by x up and
// then by y down.
SortKeys Keys(std::initializer_list<int> ids, uint8_t descending = 0) {
  SortKeys keys;
  int i = 0;
  for (int id : ids) keys.Append(id, ((descending >> i++) & 1) != 0);
  return keys;
}

using Setter = std::function<void(TimetableDocument&, uint8_t*)>;

Setter Name(std::string utf8) {
  return [=](TimetableDocument&, uint8_t* r) { RecordView(r).SetName(Cp1252(utf8)); };
}
Setter Abbreviation(std::string utf8) {
  return [=](TimetableDocument&, uint8_t* r) { RecordView(r).SetAbbreviation(Cp1252(utf8)); };
}
Setter Code(std::string text) {
  return [=](TimetableDocument&, uint8_t* r) { RecordView(r).SetCode(text); };
}
Setter Byte(size_t offset, uint8_t value) {
  return [=](TimetableDocument&, uint8_t* r) { r[offset] = value; };
}
Setter Format(std::string digits) {
  return [=](TimetableDocument&, uint8_t* r) { SubjectRecord(r).SetFormatText(digits); };
}
Setter Types(uint16_t bits) {
  return [=](TimetableDocument&, uint8_t* r) { RecordView(r).SetTypes(bits); };
}
// Runs x and then y on the same record, so one case can set two fields.
Setter Both(Setter x, Setter y) {
  return [=](TimetableDocument& d, uint8_t* r) {
    x(d, r);
    y(d, r);
  };
}

struct KeyCase {
  const char* what;
  int kind;
  int key;
  Setter a;
  Setter b;
  int expected;  // sign of CompareElements(a, b)
};

TEST(CompareElementsTest, EachKeyComparesItsOwnValue) {
  // Leaves both records blank, for cases decided by entry order alone.
  const Setter none = [](TimetableDocument&, uint8_t*) {};
  // Format digits are hours per day. "21" beats "1F" on the first day, 2 > 1, and "1101" loses to
  // "111" on the third day, 0 < 1. Days counts the non-zero digits, 2 against 3. Hours sums them,
  // 6 against 4. The longest day takes the largest digit, 3 against 2.
  const KeyCase cases[] = {
      {"Introd puts a first", kSubjects, kKeyEntryOrder, none, none, -1},
      {"abbreviation ignores case", kSubjects, kKeyAbbreviation, Abbreviation("mat"),
       Abbreviation("MAT"), 0},
      {"abbreviation", kSubjects, kKeyAbbreviation, Abbreviation("LEN"), Abbreviation("fis"), 1},
      {"name", kTeachers, kKeyName, Name("Alba"), Name("alberto"), -1},
      {"code", kSubjects, kKeyCode, Code("B2"), Code("b10"), 1},
      {"level", kSubjects, kKeyLevel, Byte(144, 3), Byte(144, 5), -1},
      {"level keeps its top bits out", kSubjects, kKeyLevel, Byte(144, 0xC3), Byte(144, 3), 0},
      {"no second level before one", kSubjects, kKeyLevel, Byte(144, 3),
       Both(Byte(144, 3), Byte(169, 1)), -1},
      {"second level", kTeachers, kKeyLevel, Both(Byte(144, 3), Byte(207, 6)),
       Both(Byte(144, 3), Byte(207, 2)), 1},
      {"types unsigned", kSubjects, kKeyType, Types(0x8000), Types(0x7FFF), 1},
      {"teachers' level low 7 bits", kSubjects, kKeyTeachersLevel, Byte(162, 0x85), Byte(162, 6),
       -1},
      {"post", kTeachers, kKeyPost, Byte(216, 4), Byte(216, 2), 1},
      {"second post", kTeachers, kKeyPost, Both(Byte(216, 4), Byte(217, 0)),
       Both(Byte(216, 4), Byte(217, 1)), -1},
      {"weekly hours", kTeachers, kKeyWeeklyHours, Byte(218, 20), Byte(218, 18), 1},
      {"format first day decides", kSubjects, kKeyFormat, Format("21"), Format("1F"), 1},
      {"format later day", kSubjects, kKeyFormat, Format("1101"), Format("111"), -1},
      {"format of a long first day", kSubjects, kKeyFormat, Format("8"), Format("7"), 1},
      {"format of the longest first day", kSubjects, kKeyFormat, Format("F"), Format("9F"), 1},
      {"format after a long first day", kSubjects, kKeyFormat, Format("81"), Format("8F"), -1},
      {"format of every day", kSubjects, kKeyFormat, Format("FFFFFFFFFFFFFFFF"),
       Format("FFFFFFFFFFFFFFFE"), 1},
      {"format equal to the last day", kSubjects, kKeyFormat, Format("F00000000000000F"),
       Format("F00000000000000F"), 0},
      {"days", kSubjects, kKeyDays, Format("3300"), Format("1101"), -1},
      {"hours", kSubjects, kKeyHours, Format("3300"), Format("1111"), 1},
      {"hours equal", kSubjects, kKeyHours, Format("22"), Format("1111"), 0},
      {"longest day", kSubjects, kKeyLongestDay, Format("1113"), Format("2222"), 1},
      {"given name", kTeachers, kKeyGivenName, Name("Pérez Gil, Ana"), Name("Luis Alba Cano"), -1},
      {"first surname", kTeachers, kKeyFirstSurname, Name("Ana Pérez Gil"), Name("Pérez Gil, Luis"),
       0},
      {"second surname", kTeachers, kKeySecondSurname, Name("Ana Pérez de la Zarza"),
       Name("Luis Pérez Abad"), 1},
      {"post is not a subject key", kSubjects, kKeyPost, Byte(216, 9), Byte(216, 1), -1},
      {"format is not a teacher key", kTeachers, kKeyFormat, Format("9"), Format("1"), -1},
      {"any other id puts a first", kTeachers, 77, Name("Z"), Name("A"), -1},
      {"the id before the other windows' numbers", kSubjects, 78, Name("Z"), Name("A"), -1},
      {"the id after the other windows' numbers", kTeachers, 113, Name("Z"), Name("A"), -1},
      {"first number of another window", kSubjects, 79, Name("Z"), Name("A"), 0},
      {"number of another window", kTeachers, 95, Byte(218, 9), Byte(218, 1), 0},
      {"last number of another window", kTeachers, 112, Name("Z"), Name("A"), 0},
  };
  // Level compares with its top two bits cleared, so 0xC3 equals 3. The teachers' level keeps only
  // the low seven bits, so 0x85 reads as 5 and comes before 6. Types compare unsigned, so 0x8000
  // is above 0x7FFF.
  for (const KeyCase& c : cases) {
    Pair p(c.kind);
    c.a(p.doc, p.doc.RecordAt(c.kind, p.a));
    c.b(p.doc, p.doc.RecordAt(c.kind, p.b));
    SortKeys keys = Keys({c.key});
    // Ids 79 to 112 compare equal and leave the order to any later key. Ids 77, 78 and 113, and
    // keys that do not belong to the kind, behave like entry order and still flip when descending.
    EXPECT_EQ(Sign(CompareElements(p.doc, c.kind, p.a, p.b, keys, 8)), c.expected) << c.what;
    // Descending must negate every sign, so cases that compare equal stay at 0.
    SortKeys down = Keys({c.key}, 1);
    EXPECT_EQ(Sign(CompareElements(p.doc, c.kind, p.a, p.b, down, 8)), -c.expected)
        << c.what << " descending";
  }
}

// Level 1 is labelled MAT and level 2 LEN. By label, a therefore comes after b, while by level
// number it comes first.
TEST(CompareElementsTest, LevelAlphabeticalComparesTheLevelLabels) {
  Pair p(kTeachers);
  int state = kLabelChangeMarked;
  p.doc.labels.SetLabel(p.ui, LevelLabelIndex(kTeachers, 1), "MAT  Matemáticas", state,
                        p.doc.modified);
  p.doc.labels.SetLabel(p.ui, LevelLabelIndex(kTeachers, 2), "LEN  Lengua", state, p.doc.modified);
  p.doc.TeacherAt(p.a).SetLevel(1);
  p.doc.TeacherAt(p.b).SetLevel(2);
  EXPECT_GT(CompareElements(p.doc, kTeachers, p.a, p.b, Keys({kKeyLevelAlphabetical}), 8), 0);
  EXPECT_LT(CompareElements(p.doc, kTeachers, p.a, p.b, Keys({kKeyLevel}), 8), 0);
}

// Both records share level 2, so when only the first key is counted the result is 0. With two keys
// counted, abbreviation B against A decides, and making the second key descending flips that. An
// empty key list compares equal.
TEST(CompareElementsTest, KeysAreTakenInOrderUpToTheCountGiven) {
  Pair p(kSubjects);
  p.doc.SubjectAt(p.a).SetLevel(2);
  p.doc.SubjectAt(p.b).SetLevel(2);
  p.doc.SubjectAt(p.a).SetAbbreviation("B");
  p.doc.SubjectAt(p.b).SetAbbreviation("A");
  SortKeys keys = Keys({kKeyLevel, kKeyAbbreviation});
  EXPECT_EQ(CompareElements(p.doc, kSubjects, p.a, p.b, keys, 1), 0);
  EXPECT_GT(CompareElements(p.doc, kSubjects, p.a, p.b, keys, 2), 0);
  EXPECT_LT(CompareElements(p.doc, kSubjects, p.a, p.b, Keys({kKeyLevel, kKeyAbbreviation}, 2), 8),
            0);
  EXPECT_EQ(CompareElements(p.doc, kSubjects, p.a, p.b, SortKeys{}, 8), 0);
}

// Ids 79, 100 and 112 leave the decision to the abbreviation that follows them, in either
// direction of that second key.
TEST(CompareElementsTest, AnotherWindowsNumberLeavesTheDecisionToTheNextKey) {
  for (int kind : {kSubjects, kTeachers}) {
    Pair p(kind);
    RecordView(p.doc.RecordAt(kind, p.a)).SetAbbreviation("B");
    RecordView(p.doc.RecordAt(kind, p.b)).SetAbbreviation("A");
    for (int id : {79, 100, 112}) {
      EXPECT_GT(CompareElements(p.doc, kind, p.a, p.b, Keys({id, kKeyAbbreviation}), 8), 0) << id;
      EXPECT_LT(CompareElements(p.doc, kind, p.a, p.b, Keys({id, kKeyAbbreviation}, 0b10), 8), 0)
          << id;
    }
  }
}

// Record 0 of teachers comes first in both argument orders, even under a descending key.
TEST(CompareElementsTest, TeacherOneIsSmallerThanAnyTeacher) {
  Pair p(kTeachers);
  SortKeys keys = Keys({kKeyName}, 1);
  EXPECT_LT(CompareElements(p.doc, kTeachers, 0, p.a, keys, 8), 0);
  EXPECT_GT(CompareElements(p.doc, kTeachers, p.b, 0, keys, 8), 0);
}

// Case is ignored. An accent breaks only a tie, so Ábaco is above abaco but ábaco is below abad. Ñ
// falls between n and o, space sorts before '-', '-' before digits and digits before letters. A
// trailing space makes the longer string greater.
TEST(CompareTextTest, CaseAccentsAndCharacterClasses) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"abc", "ABC", 0}, {"Ábaco", "abaco", 1}, {"ábaco", "abad", -1}, {"nube", "ñu", -1},
      {"ñu", "oca", -1}, {"Ñu", "ñU", 0},       {"9", "A", -1},        {"-", "0", -1},
      {" ", "-", -1},    {"AB", "AB ", -1},     {"Éter", "ÉTER", 0},   {"zeta", "Álamo", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareTextNoCase(Cp1252(c.a), Cp1252(c.b))), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(Sign(CompareTextNoCase(Cp1252(c.b), Cp1252(c.a))), -c.expected) << c.b << " " << c.a;
  }
}

// Runs 3000 random pairs from a fixed seed over letters, accents, digits and punctuation.
// Comparing their collation keys bytewise must give the same sign as CompareTextNoCase.
TEST(CompareTextTest, CollationKeysOrderAsTheComparison) {
  std::mt19937 rng(7);
  const std::string alphabet = Cp1252("aAbBnNñÑáÁéoO 0-9,");
  auto random = [&] {
    std::string s(1 + rng() % 5, ' ');
    for (char& c : s) c = alphabet[rng() % alphabet.size()];
    return s;
  };
  for (int i = 0; i < 3000; ++i) {
    std::string a = random(), b = random();
    EXPECT_EQ(Sign(CollationKey(a).compare(CollationKey(b))), Sign(CompareTextNoCase(a, b)))
        << a << "|" << b;
  }
}

// For teachers, particles such as "de la" and "y" are dropped and a comma puts the surnames first.
// Extra leading words join the given name. Subjects are split by words only, so "Pérez" becomes
// the given part and the comma stays in "Gil,".
TEST(SplitNameTest, GivenNameAndSurnames) {
  struct Case {
    int kind;
    const char* name;
    const char* given;
    const char* first;
    const char* second;
  } cases[] = {
      {kTeachers, "Ana Pérez Gil", "Ana", "Pérez", "Gil"},
      {kTeachers, "Ana Pérez de la Gil", "Ana", "Pérez", "Gil"},
      {kTeachers, "Pérez Gil, Ana", "Ana", "Pérez", "Gil"},
      {kTeachers, "Pérez Gil, Ana María", "Ana María", "Pérez", "Gil"},
      {kTeachers, "María José Pérez Gil", "María José", "Pérez", "Gil"},
      {kTeachers, "Ana Pérez", "Ana", "Pérez", ""},
      {kTeachers, "Pérez", "", "Pérez", ""},
      {kTeachers, "Pérez, Ana", "Ana", "Pérez", ""},
      {kTeachers, "Luis J. Pérez y Gil", "Luis J.", "Pérez", "Gil"},
      {kTeachers, "  Ana   Pérez   Gil ", "Ana", "Pérez", "Gil"},
      {kSubjects, "Pérez Gil, Ana", "Pérez", "Gil,", "Ana"},
      {kTeachers, "", "", "", ""},
  };
  for (const Case& c : cases) {
    std::string name = Cp1252(c.name);
    // SplitName gets the name padded with spaces to 35 bytes, so trailing blanks must not become
    // words.
    name.resize(35, ' ');
    NameParts parts = SplitName(c.kind, name);
    EXPECT_EQ(parts.given, Cp1252(c.given)) << c.name;
    EXPECT_EQ(parts.first, Cp1252(c.first)) << c.name;
    EXPECT_EQ(parts.second, Cp1252(c.second)) << c.name;
  }
}

}  // namespace
}  // namespace zekodis
