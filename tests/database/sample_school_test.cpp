/*
 * These tests check BuildSampleSchool. It turns a line-based text description into a file written
 * through TodFileBuilder, and LoadTod must then open that file without prompting. Loaded counts,
 * labels and fields are compared with the description. A faulty description makes the build return
 * false with an error naming the line. The shipped sample description is built and loaded as well.
 */
#include "database/sample_school.h"

#include <gtest/gtest.h>

#include "shell/codepage.h"
#include "support/sample_school_fixture.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Fields are separated by '|' and lines starting with '#' are skipped. As the assertions show,
// NINGUNO and VARIOS give kNoDepartment and kSeveralDepartments for a subject, SIN gives
// kNoDepartmentLevel for a teacher, and '-' stands for teacher record 0.
constexpr const char* kSmall = R"(# a comment
dias 5
periodos 6
nivel 1 | 1ESO | Primero de ESO
departamento 0 | MAT | Matemáticas
departamento 7 | TEC | Tecnología
asignatura MAT1 | Matemáticas | 1ESO | MAT | 1111
asignatura REL1 | Religión | 1ESO | NINGUNO | 1
asignatura TUT1 | Tutoría | 1ESO | VARIOS | 1
profesor ANA | Ana García | MAT | 18
profesor TOM | Tomás Gil | TEC | 20
profesor ROS | Rosa Ruiz | SIN | 10
reparto MAT1 | ANA | 2
reparto MAT1 | TOM | 1
reparto MAT1 | - | MAT | 1
reparto REL1 | - | SIN | 2
nota profesor ANA | Jefa de departamento
nota departamento MAT | MAT1 | Desdoble
texto Primera línea
texto Segunda
)";

TEST(SampleSchoolTest, DescriptionBecomesALoadableFile) {
  TodFileBuilder b;
  std::string error;
  ASSERT_TRUE(BuildSampleSchool(kSmall, b, error)) << error;
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  EXPECT_TRUE(ui.AskedIds().empty());
  EXPECT_EQ(doc.Count(kSubjects), 3);
  // There are four teachers for three lines because the teacher table keeps its record 0, so ANA
  // is TeacherAt(1).
  EXPECT_EQ(doc.Count(kTeachers), 4);
  // Each reparto line adds as many entries as its last number: 2 + 1 + 1 + 2 = 6.
  EXPECT_EQ(doc.DistributionEntryCount(), 6);
  EXPECT_EQ(doc.NoteCount(), 2);
  // Text lines are joined with CRLF and converted to code page 1252.
  EXPECT_EQ(doc.notesText, Cp1252("Primera línea\r\nSegunda\r\n"));
  EXPECT_EQ(doc.LevelLabel(kSubjects, 1), "1ESO :Primero de ESO");
  EXPECT_EQ(doc.DepartmentText(7), Cp1252("TEC  :Tecnología"));
  // "1111" is padded to five digits with '0'.
  EXPECT_EQ(doc.SubjectAt(0).FormatText(5), "11110");
  EXPECT_EQ(doc.SubjectAt(1).Department(), kNoDepartment);
  EXPECT_EQ(doc.SubjectAt(2).Department(), kSeveralDepartments);
  EXPECT_EQ(doc.TeacherAt(2).Level(), 7);
  EXPECT_EQ(doc.TeacherAt(3).Level(), kNoDepartmentLevel);
  EXPECT_EQ(doc.TeacherAt(1).WeeklyHours(), 18);
  // The third entry: teacher 2 (TOM) in his own department 7, subject 0.
  EXPECT_EQ(GetWord(doc.distribution.data() + 8), 2 | (7 << 9));
  // Each entry is an owner word and then a subject word; the owner holds the teacher in bits 0..8
  // and the department from bit 9. The fourth entry is MAT1 with teacher 0 in department 0.
  EXPECT_EQ(GetWord(doc.distribution.data() + 12), 0 | (0 << 9));
  // The fifth entry is REL1, subject 1, with teacher 0 and department 63 for SIN.
  EXPECT_EQ(GetWord(doc.distribution.data() + 16), 63 << 9);
  EXPECT_EQ(GetWord(doc.distribution.data() + 18), 1);
}

// Line numbers count the description's lines from 1.
TEST(SampleSchoolTest, MistakesNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"dias 9", "line 1: number out of range"},
      {"nivel 1 | 1ESO | Primero\nasignatura MAT1 | M | 2ESO | MAT | 1",
       "line 2: unknown level: 2ESO"},
      {"profesor ANA | Ana | MAT | 18", "line 1: unknown department: MAT"},
      {"departamento 0 | MAT | M\nprofesor ANA | A | MAT | 18\nprofesor ANA | B | MAT | 18",
       "line 3: repeated abbreviation: ANA"},
      {"reparto X | - | SIN | 1", "line 1: unknown subject: X"},
      {"hola", "line 1: unknown statement: hola"},
  };
  for (const auto& [text, message] : cases) {
    TodFileBuilder b;
    std::string error;
    EXPECT_FALSE(BuildSampleSchool(text, b, error)) << text;
    EXPECT_EQ(error, message);
  }
}

TEST(SampleSchoolTest, TheShippedSampleOpens) {
  std::string text = SampleSchoolDescription();
  // An empty text fails here and prints the path the description was read from.
  ASSERT_FALSE(text.empty()) << SampleSchoolDescriptionPath();
  TodFileBuilder b;
  std::string error;
  ASSERT_TRUE(BuildSampleSchool(text, b, error)) << error;
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  EXPECT_TRUE(ui.AskedIds().empty());
  // Only lower bounds are checked.
  EXPECT_GE(doc.Count(kSubjects), 140);
  EXPECT_GE(doc.Count(kTeachers), 80);
  EXPECT_GE(doc.DistributionEntryCount(), 500);
}

}  // namespace
}  // namespace zekodis
