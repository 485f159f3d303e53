/*
 * Checks the text shown for a cell or row of the distribution panes, the cutting of long texts,
 * and the short labels used to build rows. Each fixture test opens the hand-worked school with
 * labels on two subject levels. It picks a row from one of the model's lists with FindRow and
 * compares DescriptionText with a string built by hand, each line ending in "\r\n". When a colour
 * entry is passed, the text ends with a "Fondo" line carrying the next number: 8 gives "Fondo 9"
 * and 55 gives "Fondo 56". The cut tests and the row-text test open their own documents.
 */
#include "distribution/description_text.h"

#include <gtest/gtest.h>

#include "distribution/row_text.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

// The hand-worked school with labels for its subject levels.
TodFileBuilder School() {
  // Starts from the shared school and labels subject levels 1 and 2, so a level row's text gets a
  // label line such as "1ESO :1 ESO".
  TodFileBuilder b = HandWorkedSchool();
  b.SetLabel(LevelLabelIndex(kSubjects, 1), "1ESO 1 ESO");
  b.SetLabel(LevelLabelIndex(kSubjects, 2), "2ESO 2 ESO");
  return b;
}

// Returns the index of the first row with this kind and department. When other is not negative,
// the row's level or its teacher must also equal it; either field is enough. With no match it
// records a non-fatal failure and returns 0, so the test goes on and fails at the text comparison
// instead of indexing out of range.
int FindRow(const DistributionList& list, RowKind kind, int department, int other = -1) {
  for (size_t i = 0; i < list.rows.size(); ++i) {
    const DistributionRow& r = list.rows[i];
    if (r.kind != kind || r.department != department) continue;
    if (other < 0 || r.level == other || r.teacher == other) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no such row";
  return 0;
}

// Every test gets a freshly opened document. SetUp asserts that opening worked, because the
// helpers dereference o_.model. Text leaves the colour as kNoColourEntry, and the tests show that
// this gives no Fondo line.
class DescriptionTextTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(o_.Open(School())); }
  std::string Subject(int s) { return o_.doc.DescribeElement(kSubjects, s); }
  std::string Text(const DistributionList& list, int row, int cell, int colour = kNoColourEntry) {
    return DescriptionText(*o_.model, o_.doc, list, row, cell, colour);
  }

  OpenedDistribution o_;
};

TEST_F(DescriptionTextTest, HeadingsHaveNone) {
  const DistributionList& subjects = o_.model->SubjectsList();
  // Headings, row 0 of the misplaced list and row indexes just outside the list on either side all
  // give an empty text, even when a colour is passed.
  EXPECT_EQ(Text(subjects, FindRow(subjects, RowKind::kDepartmentHeading, 0), -1, 8), "");
  EXPECT_EQ(Text(o_.model->MisplacedList(), 0, -1, 7), "");
  EXPECT_EQ(Text(subjects, -1, -1), "");
  EXPECT_EQ(Text(subjects, static_cast<int>(subjects.rows.size()), -1), "");
}

TEST_F(DescriptionTextTest, LevelRowListsItsSubjects) {
  const DistributionList& subjects = o_.model->SubjectsList();
  // Level 1 of department 0. The label line reads 13 - 4: three MAT1 entries of 4 hours plus a
  // 1-hour TUT make 13, and the one unassigned MAT1 makes 4. Each subject line then gives its
  // entries and how many of them have no teacher.
  const int row = FindRow(subjects, RowKind::kLevelRow, 0, 1);
  // MAT1 (s0) three entries, one without teacher; TUT (s3) one entry with Eva.
  EXPECT_EQ(Text(subjects, row, -1, 8),
            " 1 MAT    Matematicas\r\n"
            "1ESO :1 ESO : 13 - 4\r\n"
            "\r\n" +
                Subject(0) + ": 3 - 1\r\n" + Subject(3) +
                ": 1 - 0\r\n"
                "Fondo 9\r\n");
  // A cell beyond the last describes the row; without a colour there is no colour line.
  const std::string row_text = Text(subjects, row, 5);
  // The department line " 1 MAT    " is padded to 10 characters; with "Matematicas" (11) and
  // "\r\n" it comes to the 23 characters compared here.
  EXPECT_EQ(row_text.find("Fondo"), std::string::npos);
  EXPECT_EQ(row_text.substr(0, 23), " 1 MAT    Matematicas\r\n");
}

TEST_F(DescriptionTextTest, TeacherRowListsItsRuns) {
  const DistributionList& teachers = o_.model->TeachersList();
  const std::string ana = o_.doc.DescribeElement(kTeachers, 1);
  // Teacher 1's row gives one line per subject she teaches, with her number of entries for it: two
  // of s0 and one of s1.
  EXPECT_EQ(Text(teachers, FindRow(teachers, RowKind::kTeacherRow, 0, 1), -1, 8),
            " 1 MAT    Matematicas\r\n" + ana + ": 0 -11\r\n\r\n" + Subject(0) + ": 2\r\n" +
                Subject(1) + ": 1\r\nFondo 9\r\n");
}

TEST_F(DescriptionTextTest, CellDescribesTheSubjectByDepartmentAndTeacher) {
  const DistributionList& subjects = o_.model->SubjectsList();
  // A subject's text holds its name, its format, its own department and its totals: 4 entries at 4
  // hours give "4 (16h)", and 1 unassigned gives "(4h)". Then, for each department where it is
  // entered, come its count, its unassigned count and one line per teacher.
  const std::string format = o_.doc.SubjectAt(0).FormatText(o_.doc.Days());
  const std::string expected = Subject(0) + "\r\n" + format +
                               " MAT  :Matematicas\r\n"
                               "Total: 4 (16h) - Sin profesor: 1 (4h)\r\n"
                               "\r\n"
                               " 1 MAT    3 - Sin profesor: 1\r\n"
                               "ANA   MAT   2\r\n"
                               " 2 LEN    1 - Sin profesor: 0\r\n"
                               "LUIS  LEN   1\r\n";
  // The same subject text comes from SubjectDescriptionText, from cell 0 of the level row with
  // colour 55 (plus "Fondo 56") and from cell 0 of Ana's row with no colour.
  EXPECT_EQ(SubjectDescriptionText(*o_.model, o_.doc, 0), expected);
  EXPECT_EQ(Text(subjects, FindRow(subjects, RowKind::kLevelRow, 0, 1), 0, 55),
            expected + "Fondo 56\r\n");
  // The same subject as a cell of Ana's row.
  const DistributionList& teachers = o_.model->TeachersList();
  EXPECT_EQ(Text(teachers, FindRow(teachers, RowKind::kTeacherRow, 0, 1), 0), expected);
}

TEST_F(DescriptionTextTest, MisplacedSubjectRowAndTotal) {
  const DistributionList& misplaced = o_.model->MisplacedList();
  int subjectRow = -1;
  int totalRow = -1;
  for (size_t i = 0; i < misplaced.rows.size(); ++i) {
    if (misplaced.rows[i].kind == RowKind::kSubjectRow && misplaced.rows[i].subject == 0) {
      subjectRow = static_cast<int>(i);
    }
    if (misplaced.rows[i].kind == RowKind::kMisplacedTotal) totalRow = static_cast<int>(i);
  }
  ASSERT_GE(subjectRow, 0);
  ASSERT_GE(totalRow, 0);
  const std::string subject = SubjectDescriptionText(*o_.model, o_.doc, 0);
  // A misplaced subject row has a single text whatever cell is asked for, so -1 and 1 give the
  // same result.
  EXPECT_EQ(Text(misplaced, subjectRow, -1, 8), subject + "Fondo 9\r\n");
  EXPECT_EQ(Text(misplaced, subjectRow, 1, 8), subject + "Fondo 9\r\n");
  const MisplacedFigures totals = o_.model->MisplacedTotals();
  // The total row's figures come from MisplacedTotals, so the test reads them instead of fixing
  // the numbers.
  EXPECT_EQ(Text(misplaced, totalRow, -1, 8),
            "Asignaturas no impartidas por su departamento (o impartidas por varios)\r\n\r\n"
            "Total horas asignadas a profesores: " +
                std::to_string(totals.hours) + "\r\nTotal horas sin asignar a profesores: " +
                std::to_string(totals.unassignedHours) + "\r\n");
}

TEST_F(DescriptionTextTest, TotalRowsGiveTheDepartmentFigures) {
  const DistributionList& subjects = o_.model->SubjectsList();
  EXPECT_EQ(Text(subjects, FindRow(subjects, RowKind::kDepartmentTotal, 0), -1, 8),
            " 1 MAT    Matematicas\r\n\r\n"
            "Total horas departamento: 18\r\n"
            "Total horas sin asignar a profesores: 6\r\n");
  const DistributionList& teachers = o_.model->TeachersList();
  EXPECT_EQ(Text(teachers, FindRow(teachers, RowKind::kTeachersTotal, 0), -1, 8),
            " 1 MAT    Matematicas\r\n\r\n"
            "Total horas profesores departamento: 10\r\n"
            "Total horas asignadas a profesores: 12\r\n");
  const DistributionList& none = o_.model->NoDepartmentList();
  // rfind with start position 0 can only match at the start, so comparing with 0 checks that the
  // SIN DEPTO total text begins with this heading and label.
  EXPECT_EQ(
      Text(none, FindRow(none, RowKind::kDepartmentTotal, 63), -1)
          .rfind("SIN DEPTO: Asignaturas a impartir por varios departamentos o ninguno\r\n\r\n"
                 "Total horas departamento: ",
                 0),
      0u);
}

// 300 lines of 12 characters make 3600 characters, well over the limit. The cut keeps a prefix
// that ends on one of the input's own line breaks, then adds "..." so the result ends in
// "\r\n...". It stays within the limit and at most 15 characters below it.
TEST(DescriptionCutTest, LongTextsEndWithALineOfDots) {
  std::string lines;
  for (int i = 0; i < 300; ++i) lines += "abcdefghij\r\n";
  const std::string cut = CutDescription(lines);
  EXPECT_LE(cut.size(), kDescriptionLimit);
  EXPECT_GE(cut.size(), kDescriptionLimit - 15);
  EXPECT_EQ(cut.substr(cut.size() - 5), "\r\n...");
  EXPECT_EQ(cut.substr(0, cut.size() - 3), lines.substr(0, cut.size() - 3));

  // A 2000-character line has no break to cut at, so the text is cut at limit minus 5 and
  // "\r\n..." is added, filling exactly the limit. A text of exactly the limit is left unchanged.
  const std::string one(2000, 'x');
  EXPECT_EQ(CutDescription(one), std::string(kDescriptionLimit - 5, 'x') + "\r\n...");
  const std::string exact(kDescriptionLimit, 'x');
  EXPECT_EQ(CutDescription(exact), exact);
}

TEST(DescriptionCutTest, ALevelRowOfManySubjectsIsCut) {
  TodFileBuilder b = School();
  // Adds 60 long-named subjects, each with an unassigned entry in department 0, to make the level
  // 1 row's list of subjects overflow.
  for (int i = 0; i < 60; ++i) {
    const int s =
        b.AddSubject("X" + std::to_string(i), "Asignatura larga " + std::to_string(i), 1, 0, "1");
    b.AddEntry(0, 0, s);
  }
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(b));
  const DistributionList& subjects = o.model->SubjectsList();
  const std::string text = DescriptionText(*o.model, o.doc, subjects,
                                           FindRow(subjects, RowKind::kLevelRow, 0, 1), -1, 8);
  EXPECT_LE(text.size(), kDescriptionLimit);
  EXPECT_EQ(text.substr(text.size() - 5), "\r\n...");
}

TEST(RowTextTest, DepartmentTexts) {
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(School()));
  // Department index 1 is shown as number 2, padded to 10 characters. Empty department 5 gets the
  // heading "Vacio".
  EXPECT_EQ(DepartmentNumberText(o.doc, 1), " 2 LEN    ");
  EXPECT_EQ(DepartmentHeadingText(o.doc, 5), " 6 EMP    Vacio");
  EXPECT_EQ(DepartmentShortLabel(o.doc, 0), "MAT  :");
  EXPECT_EQ(ShortText(o.doc, kSubjects, 2), "LEN1  1ESO ");
  EXPECT_EQ(ShortText(o.doc, kTeachers, 2), "LUIS  LEN  ");
  struct Case {
    int d, entry;
  };
  // In these cases, 0 and 55 map to the entry 8 above them, 56 and 61 start again at 8, and 62 and
  // 63 have entries of their own.
  for (const Case& c :
       {Case{0, 8}, Case{55, 63}, Case{56, 8}, Case{61, 13}, Case{62, 2}, Case{63, 7}}) {
    EXPECT_EQ(DepartmentColourEntry(c.d), c.entry) << c.d;
  }
}

}  // namespace
}  // namespace zekodis
