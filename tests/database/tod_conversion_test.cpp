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

// Folder passed to the chain through ConversionSetup. Every temporary file a step creates is named
// inside it, which is why the tests check the result path for this prefix.
constexpr char kFolder[] = "prog/";
// The user's file lies outside kFolder, so it can be told apart from the temporaries and checked
// to be left unwritten.
constexpr char kUserFile[] = "datos/centro.tod";

// Pads or cuts text to a fixed width with spaces, the form the reader's fixed-width fields come
// back in. For example, Field("MAT-001", 16) is "MAT-001" followed by 9 spaces.
std::string Field(std::string_view text, size_t width) {
  std::string s(text);
  s.resize(width, ' ');
  return s;
}

// One older version: how its labels are written, what they become, and what the teacher's
// weekly hours and post become.
struct VersionCase {
  int version;
  // Number of files created on the way to version 18, one per step. It is always 18 - version, so
  // 11 for version 7 and 1 for version 17.
  int steps;
  const char* subjectLevel;  // level 1 of subjects as written
  const char* subjectLevelAfter;
  const char* teacherLevel;  // level 4 of teachers as written
  const char* teacherLevelAfter;
  int weeklyHoursAfter;  // 18 written where the version has the field
  int postAfter;         // 5 written where the version has the field
  const char* postLabelAfter;
  // Whether MAT-001 is still in the subjects' code list after conversion; only version 7 loses it.
  bool codeList;
};

// Ordered by version from 7 upward with no gaps, so SmallSchool can index it with version - 7.
// Labels written with no gap after the three-letter abbreviation, as up to version 14, come out
// with two spaces inserted: "1ESPrime" becomes "1ES  Prime". From version 16 they are already
// spaced and pass unchanged.
const VersionCase kVersionCases[] = {
    {7, 11, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 252, 0, "", false},
    {8, 10, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 252, 0, "", true},
    {9, 9, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 18, 0, "", true},
    {10, 8, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 18, 0, "", true},
    {11, 7, "1ESPrime", "1ES  Prime", "MATMates", "MAT  Mates", 18, 0, "", true},
    {12, 6, "1ESPrimero de ES", "1ES  Primero de ES", "MATMatematicas", "MAT  Matematicas", 18, 0,
     "", true},
    {13, 5, "1ESPrimero de ES", "1ES  Primero de ES", "MATMatematicas", "MAT  Matematicas", 18, 0,
     "", true},
    {14, 4, "1ESPrimero de ESO", "1ES  Primero de ESO", "MATMatematicas", "MAT  Matematicas", 18, 0,
     "", true},
    {15, 3, "1ESPrimero de ESO", "1ES  Primero de ESO", "MAT", "MAT", 18, 0, "", true},
    {16, 2, "1ESO Primero", "1ESO Primero", "MAT  Matematicas", "MAT  Matematicas", 18, 5, "",
     true},
    {17, 1, "1ESO Primero", "1ESO Primero", "MAT  Matematicas", "MAT  Matematicas", 18, 5,
     "DIR  Direccion", true},
};

// Builds the same small school in the layout of c.version: two subjects, only MAT1 with a code,
// and teacher ANA with 18 weekly hours and post 5. Every case therefore checks the same fields
// after conversion.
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
  int steps = 0;                   // files created
  std::vector<std::string> files;  // the files left, the user's among them
};

// Runs the chain from stage to version 18 and gathers what the file system holds afterwards. Every
// caller in this file passes the version minus 2, so a version-15 file enters at stage 13.
Converted Convert(MemoryFileSystem& fs, const std::string& path, int stage) {
  ConversionSetup setup{fs, kFolder, {}};
  Converted c;
  c.result = ConvertToCurrentVersion(setup, path, stage);
  // Counts the log entries that begin with "create ". rfind with position 0 can only match at the
  // start, so this is a prefix test.
  c.steps = static_cast<int>(std::count_if(fs.log.begin(), fs.log.end(), [](const std::string& e) {
    return e.rfind("create ", 0) == 0;
  }));
  // Lists every file still present, so any leftover temporary appears as an extra name.
  for (const auto& [name, bytes] : fs.files) c.files.push_back(name);
  return c;
}

class ConvertVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(ConvertVersion, KeepsTheSchoolThroughEveryStep) {
  const VersionCase& c = GetParam();
  MemoryFileSystem fs;
  fs.files[kUserFile] = SchoolOfVersion(c).Build();
  const std::vector<uint8_t> original = fs.files[kUserFile];

  // Entering at c.version - 2 makes the chain run every step from that version up to 18.
  Converted converted = Convert(fs, kUserFile, c.version - 2);
  ASSERT_EQ(converted.result.message, 0);
  EXPECT_EQ(converted.steps, c.steps);
  // Only the user's file and the final output remain, so each intermediate file was removed after
  // being read.
  EXPECT_EQ(converted.files, (std::vector<std::string>{kUserFile, converted.result.path}));
  EXPECT_EQ(converted.result.path.rfind(kFolder, 0), 0u);
  // The chain reads the user's file but never writes it.
  EXPECT_EQ(fs.files[kUserFile], original);

  TimetableDocument doc;
  ScriptedPrompter ui;
  // The output must load as a current file without the reader asking anything.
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
  // kNoDepartment for every version: no subject keeps a department through the chain.
  EXPECT_EQ(math.Department(), kNoDepartment);
  ConstSubjectRecord language = std::as_const(doc).SubjectAt(1);
  EXPECT_EQ(language.Abbreviation(), "LEN1 ");
  EXPECT_EQ(language.Code(), Field("", 16));
  EXPECT_EQ(language.FormatText(4), "1111");
  EXPECT_EQ(language.Department(), kNoDepartment);

  ASSERT_EQ(doc.Count(kTeachers), 2);
  // Ana is record 1 because record 0 is the "Sin profesor" record checked below.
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
  // Only version 17 keeps the post label SchoolOfVersion writes; older versions come out with it
  // empty.
  EXPECT_EQ(doc.labels.Text(kPostLabelBase + 5), c.postLabelAfter);
  EXPECT_EQ(doc.codeLists[kSubjects].Contains("MAT-001"), c.codeList);
  EXPECT_EQ(doc.notesText, "Notas del centro\r\n");
  EXPECT_EQ(doc.distribution, (std::vector<uint8_t>{0xFF, 0xFF}));
  EXPECT_EQ(doc.notes, (std::vector<uint8_t>{0}));
}

// The name function gives test names such as Version7 instead of parameter indices.
INSTANTIATE_TEST_SUITE_P(Versions, ConvertVersion, testing::ValuesIn(kVersionCases),
                         [](const auto& info) {
                           return "Version" + std::to_string(info.param.version);
                         });

// Valid only for versions 7 to 17, the range kVersionCases covers.
OldTodBuilder SmallSchool(int version) {
  return SchoolOfVersion(kVersionCases[version - 7]);
}

// Damage done to a file of each version before it enters the chain at its own stage.
enum class Damage { kTruncatedInHeader, kTruncatedInRecords, kBadMarker, kWrongVersionByte };

struct DamageCase {
  int version;
  Damage damage;
};

// Every version from 7 to 17 with each of the four kinds of damage: 11 × 4 = 44 cases.
std::vector<DamageCase> DamageCases() {
  std::vector<DamageCase> cases;
  for (int version = 7; version <= 17; ++version) {
    for (Damage d : {Damage::kTruncatedInHeader, Damage::kTruncatedInRecords, Damage::kBadMarker,
                     Damage::kWrongVersionByte}) {
      cases.push_back({version, d});
    }
  }
  return cases;
}

class DamagedFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, FailsWithDataErrorAndLeavesNoTemporaryFile) {
  const DamageCase& c = GetParam();
  size_t marker = 0;
  // Build also reports through marker the offset of the marker byte that two of the damage kinds
  // cut before or overwrite.
  std::vector<uint8_t> file = SmallSchool(c.version).Build(&marker);
  switch (c.damage) {
    case Damage::kTruncatedInHeader:
      file.resize(1000);
      break;
    case Damage::kTruncatedInRecords:
      file.resize(marker - 10);
      break;
    case Damage::kBadMarker:
      file[marker] = 5;
      break;
    case Damage::kWrongVersionByte:
      // A version byte one higher than the stage it enters expects.
      file[0] = static_cast<uint8_t>(c.version + 1);
      break;
  }
  MemoryFileSystem fs;
  fs.files[kUserFile] = file;

  Converted converted = Convert(fs, kUserFile, c.version - 2);
  EXPECT_EQ(converted.result.message, msg::kDataError);
  // The failing step created its output, as the single create in the log shows. No temporary is
  // left afterwards, so the step removed it.
  EXPECT_EQ(converted.steps, 1);
  EXPECT_EQ(converted.files, std::vector<std::string>{kUserFile});
  EXPECT_EQ(fs.files[kUserFile], file);
}

// kNames must follow the order of the Damage enumerators, since each enumerator's value indexes
// the array.
std::string DamageName(const testing::TestParamInfo<DamageCase>& info) {
  constexpr const char* kNames[] = {"TruncatedInHeader", "TruncatedInRecords", "BadMarker",
                                    "WrongVersionByte"};
  return "Version" + std::to_string(info.param.version) +
         kNames[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(EveryStage, DamagedFile, testing::ValuesIn(DamageCases()), DamageName);

// Stage 14 is the 16-to-17 step. 4093 subjects are refused there, so the chain stops at its first
// step with a data error and removes that step's output.
TEST(ConvertFailure, TooManySubjectsInVersion16FailsInTheFirstStep) {
  OldTodBuilder b = SmallSchool(16);
  b.SetSubjectCount(4093);
  MemoryFileSystem fs;
  fs.files[kUserFile] = b.Build();
  Converted converted = Convert(fs, kUserFile, 14);
  EXPECT_EQ(converted.result.message, msg::kDataError);
  EXPECT_EQ(converted.steps, 1);
  EXPECT_EQ(converted.files, std::vector<std::string>{kUserFile});
}

// Stage 10 is the 12-to-13 step. A version-12 file's general block starts at byte 2 + 10574, so
// the count dword sits 4 + 12 bytes further on, at 10592. An excess teacher count gets the count
// message rather than the plain data error.
TEST(ConvertFailure, TooManyTeachersIsTheCountError) {
  std::vector<uint8_t> file = SmallSchool(12).Build();
  // Count of teachers: dword 3 of the counts, which start at dword 1 of the general block.
  constexpr size_t kTeacherCount = 2 + 10574 + 4 + 12;
  file[kTeacherCount] = 0xFF;
  file[kTeacherCount + 1] = 0x01;  // 511
  MemoryFileSystem fs;
  fs.files[kUserFile] = file;
  EXPECT_EQ(Convert(fs, kUserFile, 10).result.message, msg::kDataErrorCount);
}

// Stages 0 to 4 come before the first step the chain has. Each is refused with a data error before
// any file is created.
TEST(ConvertFailure, FormatsBeforeVersion7AreRefusedWithoutAnyFile) {
  for (int stage = 0; stage <= 4; ++stage) {
    MemoryFileSystem fs;
    fs.files["datos/viejo.to6"] = std::vector<uint8_t>(2000, static_cast<uint8_t>(stage + 3));
    Converted converted = Convert(fs, "datos/viejo.to6", stage);
    EXPECT_EQ(converted.result.message, msg::kDataError) << stage;
    EXPECT_EQ(converted.steps, 0) << stage;
    EXPECT_EQ(converted.files, std::vector<std::string>{"datos/viejo.to6"}) << stage;
  }
}

// A file that is absent gives kFileReadError. An empty one is read but is a data error, again
// before any step creates output.
TEST(ConvertFailure, MissingOrEmptyInput) {
  MemoryFileSystem fs;
  EXPECT_EQ(Convert(fs, kUserFile, 15).result.message, msg::kFileReadError);
  fs.files[kUserFile] = {};
  Converted converted = Convert(fs, kUserFile, 15);
  EXPECT_EQ(converted.result.message, msg::kDataError);
  EXPECT_EQ(converted.steps, 0);
}

// Whichever write in the step fails, early or late, the step's one created file is removed and the
// error is reported as a write error.
TEST(ConvertFailure, WriteErrorRemovesTheStepsOutput) {
  for (int failingWrite : {0, 3, 8}) {
    MemoryFileSystem fs;
    fs.files[kUserFile] = SmallSchool(16).Build();
    fs.failWriteAt = failingWrite;
    Converted converted = Convert(fs, kUserFile, 14);
    EXPECT_EQ(converted.result.message, msg::kFileWriteError) << failingWrite;
    EXPECT_EQ(converted.steps, 1) << failingWrite;
    EXPECT_EQ(converted.files, std::vector<std::string>{kUserFile}) << failingWrite;
  }
}

// If the temporary cannot be created, the result is kFileWriteError and only the user's file
// remains.
TEST(ConvertFailure, CreateErrorIsAWriteError) {
  MemoryFileSystem fs;
  fs.files[kUserFile] = SmallSchool(17).Build();
  fs.failCreate = true;
  Converted converted = Convert(fs, kUserFile, 15);
  EXPECT_EQ(converted.result.message, msg::kFileWriteError);
  EXPECT_EQ(converted.files, std::vector<std::string>{kUserFile});
}

// Version 15 at stage 13 takes two steps. The second cannot read prog/AAAAAAAA, the first step's
// output, so that file is removed as the chain fails.
TEST(ConvertFailure, ALaterStepThatCannotReadRemovesThePreviousStepsFile) {
  MemoryFileSystem fs;
  fs.files[kUserFile] = SmallSchool(15).Build();
  fs.failReads = {"prog/AAAAAAAA"};
  Converted converted = Convert(fs, kUserFile, 13);
  EXPECT_EQ(converted.result.message, msg::kFileReadError);
  EXPECT_EQ(converted.steps, 1);
  EXPECT_EQ(converted.files, std::vector<std::string>{kUserFile});
}

// From version 16 the chain takes two steps. The first output is read and removed before the
// second step creates its own, so the name AAAAAAAA is free again and is reused. Write entries are
// dropped because only the order of file operations is checked.
TEST(ConvertChain, EachTemporaryFileIsRemovedOnceTheNextStepHasReadIt) {
  MemoryFileSystem fs;
  fs.files[kUserFile] = SmallSchool(16).Build();
  Converted converted = Convert(fs, kUserFile, 14);
  ASSERT_TRUE(converted.result.ok());
  std::vector<std::string> fileLog;
  for (const std::string& e : fs.log) {
    if (e.rfind("write ", 0) != 0) fileLog.push_back(e);
  }
  EXPECT_EQ(fileLog, (std::vector<std::string>{"read datos/centro.tod", "create prog/AAAAAAAA",
                                               "close prog/AAAAAAAA", "read prog/AAAAAAAA",
                                               "remove prog/AAAAAAAA", "create prog/AAAAAAAA",
                                               "close prog/AAAAAAAA"}));
  EXPECT_EQ(converted.result.path, "prog/AAAAAAAA");
}

// With AAAAAAAA and AAAAAAAB taken, the chain picks AAAAAAAC and leaves the existing files as they
// were.
TEST(ConvertChain, TemporaryNamesSkipFilesThatExist) {
  MemoryFileSystem fs;
  fs.files[kUserFile] = SmallSchool(17).Build();
  fs.files["prog/AAAAAAAA"] = {1, 2, 3};
  fs.files["prog/AAAAAAAB"] = {4};
  Converted converted = Convert(fs, kUserFile, 15);
  ASSERT_TRUE(converted.result.ok());
  EXPECT_EQ(converted.result.path, "prog/AAAAAAAC");
  EXPECT_EQ(fs.files["prog/AAAAAAAA"], (std::vector<uint8_t>{1, 2, 3}));
}

// Each character runs from A to '[', the character after Z. Past '[' it returns to A and carries
// into the next place on the left, so AAAAAAA[ becomes AAAAAABA and AAAAAA[[ becomes AAAAABAA.
TEST(ConvertChain, TemporaryNamesCountUpToTheCharacterAfterZ) {
  const std::pair<const char*, const char*> cases[] = {
      {"AAAAAAAA", "AAAAAAAB"}, {"AAAAAAAZ", "AAAAAAA["}, {"AAAAAAA[", "AAAAAABA"},
      {"AAAAAA[[", "AAAAABAA"}, {"AAAAAABZ", "AAAAAAB["},
  };
  for (const auto& [from, to] : cases) EXPECT_EQ(NextTemporaryName(from), to) << from;
}

// A file whose first byte is already 18 is returned under its own path, with no step run and no
// file created.
TEST(ConvertChain, AVersion18FileNeedsNoStep) {
  MemoryFileSystem fs;
  fs.files[kUserFile] = {18, 6};
  Converted converted = Convert(fs, kUserFile, 16);
  EXPECT_EQ(converted.result.message, 0);
  EXPECT_EQ(converted.result.path, kUserFile);
  EXPECT_EQ(converted.steps, 0);
}

// The labels of a version-14 file start after its header, general block and view block.
std::vector<std::string> Version14Labels(const std::vector<uint8_t>& file) {
  std::vector<std::string> labels;
  // Each label is a length byte followed by that many bytes. The loop reads 356 of them in order
  // starting from this offset.
  size_t at = 2 + 11198 + 1180 + 288;
  for (int i = 0; i < 356; ++i) {
    // The label text begins one byte after its length byte file[at].
    labels.emplace_back(file.begin() + at + 1, file.begin() + at + 1 + file[at]);
    at += 1 + file[at];
  }
  return labels;
}

// Stage 11 is the 13-to-14 step. The settings file holds 20 suite labels of 50 space-padded bytes
// each from byte 20979, and they become labels 336 to 355: slot 0 goes to 336 and slot 19 to 336 +
// 19 = 355. Trailing spaces are dropped, so the all-space slot 1 gives "".
TEST(ConvertStep13To14, TakesTheSuiteLabelsFromTheOldSettingsFileWhenItExists) {
  MemoryFileSystem fs;
  fs.files[kUserFile] = SmallSchool(13).Build();
  std::vector<uint8_t> settings(20979 + 50 * 20, ' ');
  const std::string first = "Primera etiqueta";
  const std::string last = "Vigesima";
  std::copy(first.begin(), first.end(), settings.begin() + 20979);
  std::copy(last.begin(), last.end(), settings.begin() + 20979 + 50 * 19);
  fs.files["c:\\zeko13\\mensajed.inw"] = settings;

  ConversionSetup setup{fs, kFolder, {}};
  ConversionResult result = RunConversionStep(setup, 11, kUserFile, false);
  ASSERT_TRUE(result.ok());
  std::vector<std::string> labels = Version14Labels(fs.files[result.path]);
  EXPECT_EQ(labels[336], first);
  EXPECT_EQ(labels[337], "");
  EXPECT_EQ(labels[355], last);
  EXPECT_EQ(labels[1], "1ESPrimero de ES");
  EXPECT_EQ(labels[83], "");

  // With no settings file the suite labels come out empty. The first output is erased so the
  // second run's output is the only temporary.
  fs.files.erase("c:\\zeko13\\mensajed.inw");
  fs.files.erase(result.path);
  result = RunConversionStep(setup, 11, kUserFile, false);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(Version14Labels(fs.files[result.path])[336], "");
}

// A single step from version 17 sets every subject's department to 64 and starts the distribution
// and notes in their empty form.
TEST(ConvertStep17To18, EverySubjectLosesItsDepartmentAndTheDistributionStartsEmpty) {
  OldTodBuilder b(17);
  b.AddSubject("FIS", "Fisica", "", 2, 0, "2");
  b.AddSubject("QUI", "Quimica", "", 2, 0, "2");
  b.AddSubject("BIO", "Biologia", "", 2, 0, "2");
  MemoryFileSystem fs;
  fs.files[kUserFile] = b.Build();
  Converted converted = Convert(fs, kUserFile, 15);
  ASSERT_TRUE(converted.result.ok());
  EXPECT_EQ(converted.steps, 1);
  const std::vector<uint8_t>& out = fs.files[converted.result.path];
  EXPECT_EQ(out[0], 18);
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(out, doc, ui), 1);
  ASSERT_EQ(doc.Count(kSubjects), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(std::as_const(doc).SubjectAt(i).Department(), 64) << i;
  EXPECT_EQ(doc.distribution, (std::vector<uint8_t>{0xFF, 0xFF}));
  EXPECT_EQ(doc.notes, (std::vector<uint8_t>{0}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(doc.general.data() + 804), 16),
            "abcdefghijklmnop");
}

}  // namespace
}  // namespace zekodis
