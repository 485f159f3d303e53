// zekodis-cli convert: older timetable files come out as version-18 files that open with their
// fields; failures leave neither the output nor a temporary file of the chain behind, and check
// still declines the conversion.
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_run.h"
#include "database/records.h"
#include "support/old_tod_builder.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis::cli {
namespace {

// Pads text with spaces up to width, or cuts it if it is longer, to match the fixed-width fields
// the record accessors return. For example, "Matematicas 1" has 13 characters and gains 22 spaces
// for a width of 35.
std::string Field(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// Builds an old-format school at the given version with one level label, two subjects, one teacher
// and a notes text ending in CR LF. The tests build it at versions 12 and 17.
OldTodBuilder OldSchool(int version) {
  OldTodBuilder b(version);
  b.SetLevelLabel(kSubjects, 1, "1ESPrimero de ES");
  b.AddSubject("MAT1", "Matematicas 1", "MAT-001", 1, 0x0004, "2212");
  b.AddSubject("LEN1", "Lengua 1", "", 1, 0, "1111");
  b.AddTeacher("ANA", "Ana Perez", "P-17", 4, 0x0001, 18, 0);
  b.SetNotesText("Notas del centro\r\n");
  return b;
}

std::string WriteOld(const TempDir& dir, const std::string& name,
                     const std::vector<uint8_t>& bytes) {
  return dir.Write(name, std::string(bytes.begin(), bytes.end()));
}

// Lists only the names directly in the folder, without recursing, so a written output or a
// leftover temporary file shows up as an extra name.
std::set<std::string> FilesIn(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(ConvertCommandTest, AVersion12FileBecomesAVersion18FileWithItsFields) {
  TempDir dir;
  std::vector<uint8_t> original = OldSchool(12).Build();
  std::string in = WriteOld(dir, "viejo.tod", original);
  std::string out = (dir.path() / "nuevo.tod").string();

  CliResult r = RunCli({"convert", in, out});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"viejo.tod", "nuevo.tod"}));
  // The input file must be left byte for byte as it was.
  EXPECT_EQ(dir.Read("viejo.tod"), std::string(original.begin(), original.end()));

  std::string converted = dir.Read("nuevo.tod");
  ASSERT_GE(converted.size(), 2u);
  // The first byte of the output holds the version, 18.
  EXPECT_EQ(converted[0], 18);
  TimetableDocument doc;
  ScriptedPrompter ui;
  // LoadTod returning 1 without asking any question shows the output is read as a current file
  // with nothing left to convert.
  ASSERT_EQ(LoadTod(std::vector<uint8_t>(converted.begin(), converted.end()), doc, ui), 1);
  EXPECT_TRUE(ui.AskedIds().empty());
  std::vector<std::string> subjects;
  for (int i = 0; i < doc.Count(kSubjects); ++i) {
    ConstSubjectRecord s = std::as_const(doc).SubjectAt(i);
    // Each accessor returns its padded field, so the joined string is the abbreviation five wide
    // ("MAT1 "), the name padded to 35, the code padded to 16 and the four-character format text.
    subjects.push_back(std::string(s.Abbreviation()).append(s.Name()).append(s.Code()) +
                       s.FormatText(4));
  }
  EXPECT_EQ(subjects, (std::vector<std::string>{
                          "MAT1 " + Field("Matematicas 1", 35) + Field("MAT-001", 16) + "2212",
                          "LEN1 " + Field("Lengua 1", 35) + Field("", 16) + "1111"}));
  // Two teacher records: record 0 stands for no teacher and record 1 is ANA, which is why check
  // reports 1 teachers.
  ASSERT_EQ(doc.Count(kTeachers), 2);
  ConstTeacherRecord ana = std::as_const(doc).TeacherAt(1);
  EXPECT_EQ(ana.Name(), Field("Ana Perez", 35));
  EXPECT_EQ(ana.WeeklyHours(), 18);
  // The old label "1ESPrimero de ES" is read back with 1ES followed by two spaces before the name.
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kSubjects, 1)), "1ES  Primero de ES");
  EXPECT_EQ(doc.notesText, "Notas del centro\r\n");

  CliResult check = RunCli({"check", out});
  EXPECT_EQ(check.out, out + ": opened (2 subjects, 1 teachers, 0 entries, 0 notes)\n");
}

TEST(ConvertCommandTest, AnExistingOutputIsReplacedAndAVersion18FileIsCopied) {
  TempDir dir;
  std::string in = WriteOld(dir, "viejo.tod", OldSchool(17).Build());
  std::string out = dir.Write("nuevo.tod", "old output");
  // An output that already exists, here a plain text file, is replaced rather than refused.
  EXPECT_EQ(RunCli({"convert", in, out}).exitCode, 0);
  std::string first = dir.Read("nuevo.tod");
  EXPECT_EQ(first[0], 18);

  std::string again = (dir.path() / "otra.tod").string();
  // Converting a file that is already version 18 gives exactly the same bytes and leaves nothing
  // else in the folder.
  CliResult r = RunCli({"convert", out, again});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(dir.Read("otra.tod"), first);
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"viejo.tod", "nuevo.tod", "otra.tod"}));
}

TEST(ConvertCommandTest, FailuresLeaveNoOutputAndNoTemporaryFile) {
  TempDir dir;
  size_t marker = 0;
  std::vector<uint8_t> bytes = OldSchool(12).Build(&marker);
  // Cuts the file 10 bytes before the offset the builder reports, so reading fails with 164 and
  // convert exits with 1.
  bytes.resize(marker - 10);
  std::string damaged = WriteOld(dir, "roto.tod", bytes);
  std::string v12 = WriteOld(dir, "viejo.tod", OldSchool(12).Build());
  std::string to5 = dir.Write("antiguo.to5", "contents of an old format");
  std::string empty = dir.Write("vacio.tod", "");
  std::string missing = (dir.path() / "nada.tod").string();
  std::string out = (dir.path() / "nuevo.tod").string();
  std::string usage = "usage: zekodis-cli [--settings FILE] convert IN OUT.tod\n";
  ExpectFailures({
      FailingRun{{"convert", damaged, out},
                 1,
                 "164 Error de datos\nzekodis-cli: " + damaged + ": not converted\n"},
      FailingRun{{"convert", to5, out},
                 1,
                 "164 Error de datos\nzekodis-cli: " + to5 + ": not converted\n"},
      FailingRun{{"convert", empty, out},
                 1,
                 "164 Error de datos\nzekodis-cli: " + empty + ": not converted\n"},
      FailingRun{{"convert", missing, out}, 1, "zekodis-cli: " + missing + ": no such file\n"},
      FailingRun{{"convert", "--force", v12, out}, 2, usage},
      FailingRun{{"convert", v12}, 2, usage},
      FailingRun{{"--settings", missing, "convert", v12, out},
                 2,
                 "161 Error al leer el archivo\nzekodis-cli: cannot read the settings file " +
                     missing + "\n"},
  });
  // After all seven failing runs the folder holds only the four inputs: no nuevo.tod and no
  // temporary file.
  EXPECT_EQ(FilesIn(dir),
            (std::set<std::string>{"roto.tod", "viejo.tod", "antiguo.to5", "vacio.tod"}));
}

TEST(ConvertCommandTest, CheckDeclinesTheConversion) {
  TempDir dir;
  std::string v12 = WriteOld(dir, "viejo.tod", OldSchool(12).Build());
  CliResult r = RunCli({"check", v12});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, v12 + ": not opened\n");
  // check shows the question offering to recover a version-12 file, takes it as declined, reports
  // the file as not opened and writes nothing.
  EXPECT_EQ(r.err, "043 Parece un archivo de la versión 12 ¿Recuperar?\n");
  EXPECT_EQ(FilesIn(dir), std::set<std::string>{"viejo.tod"});
}

}  // namespace
}  // namespace zekodis::cli
