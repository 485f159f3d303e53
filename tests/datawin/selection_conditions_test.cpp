#include <gtest/gtest.h>

#include <vector>

#include "datawin/element_find.h"
#include "datawin/element_sort.h"
#include "datawin/selection_conditions.h"
#include "shell/codepage.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Field ids of the data windows.
enum : int {
  kAbbr = 2,
  kName = 3,
  kLevel = 4,
  kType = 5,
  kCode = 6,
  kLevelAlpha = 10,
  kFirst = 14,
  kSecond = 15,
  kFormat = 20,
  kDays = 27,
  kHours = 28,
  kLongest = 29,
  kGiven = 37,
  kTeachersLevel = 49,
  kPost = 120,
  kWeekly = 140,
};

// Subjects (abbreviation, name, level / second level, department, format, types, code):
//   0 MAT1 Algebra    1/-   4   22   0x3  C1
//   1 mat1 ALGEBRA    1/2   4   112  0x3  c1
//   2 MAT2 Álgebra    1/-   7   4    0x7  C2
//   3 MÁT1 Geometria  2/-   4   22   0x1
//   4 LEN1 Lengua     1/-   63  31   0x0
// Teachers (abbreviation, name, level, weekly hours, post / second post):
//   1 ANA  Pérez López, Ana  4  18  3/-
//   2 LUIS Ruiz López, ana   4  20  3/5
//   3 EVA  Gil Sanz, Eva     7  18  3/-
//   4 PIO  pérez Sanz, Pio   7  0   5/3
class SelectionConditionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TodFileBuilder b;
    struct S {
      const char* abbreviation;
      const char* name;
      int level, second, department;
      const char* format;
      uint16_t types;
      const char* code;
    } subjects[] = {{"MAT1", "Algebra", 1, 0, 4, "22", 0x3, "C1"},
                    {"mat1", "ALGEBRA", 1, 3, 4, "112", 0x3, "c1"},
                    {"MAT2", "Álgebra", 1, 0, 7, "4", 0x7, "C2"},
                    {"MÁT1", "Geometria", 2, 0, 4, "22", 0x1, ""},
                    {"LEN1", "Lengua", 1, 0, 63, "31", 0x0, ""}};
    for (const S& s : subjects) {
      int r = b.AddSubject(Cp1252(s.abbreviation), Cp1252(s.name), s.level, s.department, s.format);
      b.Subject(r).SetSecondLevel(s.second);
      b.Subject(r).SetTypes(s.types);
      b.Subject(r).SetCode(s.code);
    }
    struct T {
      const char* abbreviation;
      const char* name;
      int level, weekly, post, secondPost;
    } teachers[] = {{"ANA", "Pérez López, Ana", 4, 18, 3, 0},
                    {"LUIS", "Ruiz López, ana", 4, 20, 3, 6},
                    {"EVA", "Gil Sanz, Eva", 7, 18, 3, 0},
                    {"PIO", "pérez Sanz, Pio", 7, 0, 5, 4}};
    for (const T& t : teachers) {
      int r = b.AddTeacher(Cp1252(t.abbreviation), Cp1252(t.name), t.level, t.weekly);
      b.Teacher(r).SetPost(t.post);
      b.Teacher(r).SetSecondPost(t.secondPost);
    }
    ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  }
  // The records marked, in record order.
  static std::vector<int> Marked(const ChooserMarks& marks) {
    std::vector<int> records;
    for (size_t r = 0; r < marks.size(); ++r) {
      if (marks[r] == kConditionMark)
        records.push_back(static_cast<int>(r));
      else
        EXPECT_EQ(marks[r], 0) << r;
    }
    return records;
  }

  ScriptedPrompter ui;
  TimetableDocument doc;
};

TEST_F(SelectionConditionsTest, SubjectFieldsEqualToTheFirstSubject) {
  struct Case {
    int field;
    TypeEquality types;
    std::vector<int> equal;  // among subjects 1..4
  } cases[] = {
      {kAbbr, TypeEquality::kExclusive, {1}},
      {kName, TypeEquality::kExclusive, {1}},
      {kCode, TypeEquality::kExclusive, {1}},
      {kLevel, TypeEquality::kExclusive, {2, 4}},
      {kFormat, TypeEquality::kExclusive, {3}},
      {kTeachersLevel, TypeEquality::kExclusive, {1, 3}},
      {kDays, TypeEquality::kExclusive, {3, 4}},
      {kHours, TypeEquality::kExclusive, {1, 2, 3, 4}},
      {kLongest, TypeEquality::kExclusive, {1, 3}},
      {kType, TypeEquality::kExclusive, {1}},
      {kType, TypeEquality::kIncluding, {1, 2}},
      {kLevelAlpha, TypeEquality::kExclusive, {}},
      {kPost, TypeEquality::kExclusive, {}},
      {kWeekly, TypeEquality::kExclusive, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> equal;
    for (int r = 1; r <= 4; ++r) {
      if (FieldValuesEqual(doc, kSubjects, c.field, 0, r, c.types)) equal.push_back(r);
    }
    EXPECT_EQ(equal, c.equal) << "field " << c.field;
  }
}

TEST_F(SelectionConditionsTest, TeacherFieldsEqualToTheFirstTeacher) {
  struct Case {
    int field;
    std::vector<int> equal;  // among teachers 2..4
  } cases[] = {
      {kGiven, {2}},  {kFirst, {4}}, {kSecond, {2}},       {kPost, {3}},
      {kWeekly, {3}}, {kLevel, {2}}, {kTeachersLevel, {}}, {kFormat, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> equal;
    for (int r = 2; r <= 4; ++r) {
      if (FieldValuesEqual(doc, kTeachers, c.field, 1, r, TypeEquality::kExclusive))
        equal.push_back(r);
    }
    EXPECT_EQ(equal, c.equal) << "field " << c.field;
  }
}

TEST_F(SelectionConditionsTest, EqualValueMarksTheCurrentElementAndItsEquals) {
  ChooserMarks marks(5, 0x41);  // stale bits go
  EXPECT_EQ(MarkEqualValue(doc, kSubjects, 0, kType, TypeEquality::kIncluding, marks), 3);
  EXPECT_EQ(Marked(marks), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(MarkEqualValue(doc, kSubjects, 0, kType, TypeEquality::kExclusive, marks), 2);
  EXPECT_EQ(Marked(marks), (std::vector<int>{0, 1}));
  EXPECT_EQ(MarkEqualValue(doc, kSubjects, 2, kLevelAlpha, TypeEquality::kExclusive, marks), 1);
  EXPECT_EQ(Marked(marks), (std::vector<int>{2}));
  EXPECT_EQ(MarkEqualValue(doc, kSubjects, -1, kHours, TypeEquality::kExclusive, marks), 0);
  EXPECT_EQ(marks.size(), 5u);
}

// "Siguiente campo igual" and "Anterior campo igual" walk the display order, wrapping, and
// compare as the equal-value condition does with identical types.
TEST_F(SelectionConditionsTest, NextAndPreviousEqualFieldWalkTheDisplayOrder) {
  const int order[] = {4, 2, 0, 3, 1};  // subjects by position
  for (int p = 0; p < 5; ++p) doc.SetOrderEntry(kSubjects, p, order[p]);
  struct Case {
    int kind;
    int cursor;  // position
    int field;
    bool forwards;
    int found;
  } cases[] = {
      {kSubjects, 2, kAbbr, true, 4},     // MAT1 to mat1
      {kSubjects, 2, kAbbr, false, 4},    // back over MAT2 and LEN1, wrapping
      {kSubjects, 4, kType, true, 2},     // MAT2 includes the types but is not identical
      {kSubjects, 2, kLevel, true, 0},    // mat1's second level makes it differ
      {kSubjects, 2, kLevel, false, 1},   //
      {kSubjects, 3, kFormat, true, 2},   // round the end to MAT1
      {kSubjects, 3, kFormat, false, 2},  //
      {kSubjects, 0, kName, true, -1},    // no other Lengua
      {kSubjects, 2, kLevelAlpha, true, -1}, {kSubjects, -1, kAbbr, true, -1},  // no cursor
      {kTeachers, 1, kWeekly, true, 3},  // ANA's 18 hours again at EVA
      {kTeachers, 1, kPost, false, 3},   // past PIO's 5/3 to EVA's 3
      {kTeachers, 4, kPost, true, -1},   // nobody else has 5 with 3 as second
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualFieldPosition(doc, c.kind, c.cursor, c.field, c.forwards), c.found)
        << c.kind << " " << c.cursor << " " << c.field << " " << c.forwards;
  }
}

TEST_F(SelectionConditionsTest, QuestionOnTypesChoosesTheEquality) {
  ui.Answer(kAnswerYes).Answer(kAnswerNo).Answer(kAnswerCancel);
  EXPECT_EQ(AskTypeEquality(ui), TypeEquality::kExclusive);
  EXPECT_EQ(AskTypeEquality(ui), TypeEquality::kIncluding);
  EXPECT_EQ(AskTypeEquality(ui), std::nullopt);
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{418, 418, 418}));
  EXPECT_EQ(ui.Boxes()[0].text, Cp1252("¿Igualdad en modo exclusivo?"));
  EXPECT_EQ(ui.Boxes()[0].style, 3u | 32u);
}

TEST_F(SelectionConditionsTest, DialogTitlesAndPreselectedField) {
  EXPECT_EQ(LevelsOrTypesDialogTitle(kSubjects), "Elija Asignaturas");
  EXPECT_EQ(LevelsOrTypesDialogTitle(kTeachers), "Elija Profesores");
  EXPECT_EQ(EqualValueFieldDialogTitle(kTeachers),
            Cp1252("Elija campo para selección de Profesor"));
  EXPECT_EQ(EqualValueFieldLine(kSubjects, kFormat), 2);
  EXPECT_EQ(EqualValueFieldLine(kTeachers, kPost), 5);
  EXPECT_EQ(EqualValueFieldLine(kTeachers, kFormat), 0);
}

TEST_F(SelectionConditionsTest, ChosenRecordsDepartmentsPostsAndAbbreviation) {
  ChooserMarks marks;
  EXPECT_EQ(MarkRecords(doc, kTeachers, std::vector<int>{4, 1}, marks), 2);
  EXPECT_EQ(Marked(marks), (std::vector<int>{1, 4}));
  EXPECT_EQ(marks.size(), 5u);

  EXPECT_EQ(MarkByTeachersLevel(doc, std::vector<int>{4}, marks), 3);
  EXPECT_EQ(Marked(marks), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(MarkByTeachersLevel(doc, std::vector<int>{63, 7}, marks), 2);
  EXPECT_EQ(Marked(marks), (std::vector<int>{2, 4}));

  // Teacher 1 ("Sin profesor", post 0) is never marked by post.
  EXPECT_EQ(MarkByPosts(doc, std::vector<int>{0, 5}, marks), 2);
  EXPECT_EQ(Marked(marks), (std::vector<int>{2, 4}));
  EXPECT_EQ(MarkByPosts(doc, std::vector<int>{}, marks), 0);

  EXPECT_EQ(MarkEqualAbbreviation(doc, 0, marks), 2);
  EXPECT_EQ(Marked(marks), (std::vector<int>{0, 1}));
  EXPECT_EQ(MarkEqualAbbreviation(doc, 3, marks), 1);
  EXPECT_EQ(Marked(marks), (std::vector<int>{3}));
}

}  // namespace
}  // namespace zekodis
