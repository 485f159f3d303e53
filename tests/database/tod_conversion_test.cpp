// The conversion chain: schools written in the layout of every older version come out as
// version-18 files that the reader takes, with the fields of subjects and teachers, the labels,
// the codes and the notes text kept; failed steps leave no temporary file behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/conversion/tod_conversion.h"
#include "database/memory_file_system.h"
#include "shell/messages.h"
#include "support/old_tod_builder.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

constexpr char kFolder[] = "prog/";
constexpr char kUserFile[] = "datos/centro.tod";

std::string Field(std::string_view text, size_t width) {
  std::string s(text);
  s.resize(width, ' ');
  return s;
}

// One older version: how its labels are written, what they become, and what the teacher's
// weekly hours and post become.
struct VersionCase {
  int version;
  int steps;
  const char* subjectLevel;  // level 1 of subjects as written
  const char* subjectLevelAfter;
  const char* teacherLevel;  // level 4 of teachers as written
  const char* teacherLevelAfter;
  int weeklyHoursAfter;  // 18 written where the version has the field
  int postAfter;         // 5 written where the version has the field
  const char* postLabelAfter;
  bool codeList;
};

const VersionCase kVersionCases[] = {
    {7, 11, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 252, 0, "", false},
    {8, 10, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 252, 0, "", true},
    {9, 9, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 18, 0, "", true},
    {10, 8, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 18, 0, "", true},
    {11, 7, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 18, 0, "", true},
    {12, 6, "1ESPrimero de ES", "1ES  Primero de ES", "MATMatematicas", "MAT  Matematicas", 18, 0, "", true},
    {13, 5, "1ESPrimero de ES", "1ES  Primero de ES", "MATMatematicas", "MAT  Matematicas", 18, 0, "", true},
    {14, 4, "1ESPrimero de ESO", "1ES  Primero de ESO", "MATMatematicas", "MAT  Matematicas", 18, 0, "", true},
    {15, 3, "1ESPrimero de ESO", "1ES  Primero de ESO", "MAT", "MAT", 18, 0, "", true},
    {16, 2, "1ESO Primero", "1ESO Primero", "MAT  Matematicas", "MAT  Matematicas", 18, 5, "", true},
    {17, 1, "1ESO Primero", "1ESO Primero", "MAT  Matematicas", "MAT  Matematicas", 18, 5, "DIR  Direccion", true},
};

OldTodBuilder SchoolOfVersion(const VersionCase& c) {
  OldTodBuilder b(c.version);
  b.SetLevelLabel(0, 1, c.subjectLevel);
  b.SetTypeLabel(0, 2, "Optativa");
  b.SetLevelLabel(3, 4, c.teacherLevel);
  b.SetTypeLabel(3, 0, "Tutor");
  b.SetPostLabel(5, "DIR  Direccion");
  b.AddCode(0, "MAT-001");
  b.AddSubject("MAT1", "Matematicas 1", "MAT-001", 1, 0x0004, "2212");
  b.AddSubject("LEN1", "Lengua 1", "", 1, 0, "1111");
  b.AddTeacher("ANA", "Ana Perez", "P-17", 4, 0x0001, 18, 5);
  b.SetNotesText("Notas del centro\r\n");
  return b;
}

struct Converted {
  ConversionResult result;
  int steps = 0;  // files created
  std::vector<std::string> files;  // the files left, the user's among them
};

Converted Convert(MemoryFileSystem& fs, const std::string& path, int stage) {
  ConversionSetup setup{fs, kFolder, {}};
  Converted c;
  c.result = ConvertToCurrentVersion(setup, path, stage);
  c.steps = static_cast<int>(std::count_if(fs.log.begin(), fs.log.end(),
                                           [](const std::string& e) { return e.rfind("create ", 0) == 0; }));
  for (const auto& [name, bytes] : fs.files) c.files.push_back(name);
  return c;
}

class ConvertVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(ConvertVersion, KeepsTheSchoolThroughEveryStep) {
  const VersionCase& c = GetParam();
  MemoryFileSystem fs;
  fs.files[kUserFile] = SchoolOfVersion(c).Build();
  const std::vector<uint8_t> original = fs.files[kUserFile];

  Converted converted = Convert(fs, kUserFile, c.version - 2);
  ASSERT_EQ(converted.result.message, 0);
  EXPECT_EQ(converted.steps, c.steps);
  EXPECT_EQ(converted.files, (std::vector<std::string>{kUserFile, converted.result.path}));
  EXPECT_EQ(converted.result.path.rfind(kFolder, 0), 0u);
  EXPECT_EQ(fs.files[kUserFile], original);

  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(fs.files[converted.result.path], doc, ui), 1);
  EXPECT_TRUE(ui.AskedIds().empty());

  ASSERT_EQ(doc.Count(kSubjects), 2);
  ConstSubjectRecord math = std::as_const(doc).SubjectAt(0);
  EXPECT_EQ(math.Abbreviation(), "MAT1 ");
  EXPECT_EQ(math.Name(), Field("Matematicas 1", 35));
  EXPECT_EQ(math.Code(), Field("MAT-001", 16));
  EXPECT_EQ(math.Level(), 1);
  EXPECT_EQ(math.Types(), 0x0004);
  EXPECT_EQ(math.FormatText(4), "2212");
  EXPECT_EQ(math.Department(), kNoDepartment);
  ConstSubjectRecord language = std::as_const(doc).SubjectAt(1);
  EXPECT_EQ(language.Abbreviation(), "LEN1 ");
  EXPECT_EQ(language.Code(), Field("", 16));
  EXPECT_EQ(language.FormatText(4), "1111");
  EXPECT_EQ(language.Department(), kNoDepartment);

  ASSERT_EQ(doc.Count(kTeachers), 2);
  ConstTeacherRecord ana = std::as_const(doc).TeacherAt(1);
  EXPECT_EQ(ana.Abbreviation(), "ANA  ");
  EXPECT_EQ(ana.Name(), Field("Ana Perez", 35));
  EXPECT_EQ(ana.Code(), Field("P-17", 16));
  EXPECT_EQ(ana.Level(), 4);
  EXPECT_EQ(ana.Types(), 0x0001);
  EXPECT_EQ(ana.WeeklyHours(), c.weeklyHoursAfter);
  EXPECT_EQ(ana.Post(), c.postAfter);
  EXPECT_EQ(std::as_const(doc).TeacherAt(0).Name(), Field("Sin profesor", 35));

  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kSubjects, 1)), c.subjectLevelAfter);
  EXPECT_EQ(doc.labels.Text(TypeLabelIndex(kSubjects, 2)), "Optativa");
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kTeachers, 4)), c.teacherLevelAfter);
  EXPECT_EQ(doc.labels.Text(TypeLabelIndex(kTeachers, 0)), "Tutor");
  EXPECT_EQ(doc.labels.Text(kPostLabelBase + 5), c.postLabelAfter);
  EXPECT_EQ(doc.codeLists[kSubjects].Contains("MAT-001"), c.codeList);
  EXPECT_EQ(doc.notesText, "Notas del centro\r\n");
  EXPECT_EQ(doc.distribution, (std::vector<uint8_t>{0xFF, 0xFF}));
  EXPECT_EQ(doc.notes, (std::vector<uint8_t>{0}));
}

INSTANTIATE_TEST_SUITE_P(Versions, ConvertVersion, testing::ValuesIn(kVersionCases),
                         [](const auto& info) { return "Version" + std::to_string(info.param.version); });

}  // namespace
}  // namespace zekodis
