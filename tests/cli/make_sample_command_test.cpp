/*
 * Runs the make-sample command through RunCli in a temporary folder and checks both outcomes. On
 * success, the written file must equal what TodFileBuilder produces from the same description
 * text, and the check command must be able to open it. On failure, each run must report on
 * standard error and leave no output file.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "database/sample_school.h"
#include "database/tod_file_builder.h"
#include "support/temp_dir.h"

namespace zekodis::cli {
namespace {

// One level, one department, two subjects, one teacher and two distribution lines, one of them
// with "-" in the teacher column; the check at the end expects 2 subjects and 1 teacher from it.
constexpr const char* kSchool =
    "nivel 1 | 1ESO | Primero de ESO\n"
    "departamento 0 | MAT | Matemáticas\n"
    "asignatura MAT1 | Matemáticas 1 | 1ESO | MAT | 22\n"
    "asignatura MAT2 | Matemáticas 2 | 1ESO | MAT | 3\n"
    "profesor ANA | Ana | MAT | 18\n"
    "reparto MAT1 | ANA | 2\n"
    "reparto MAT2 | - | MAT | 1\n";

TEST(MakeSampleCommandTest, BuildsAFileThatOpens) {
  TempDir dir;
  std::string description = dir.Write("centro.txt", kSchool);
  std::string out = (dir.path() / "centro.tod").string();
  CliResult r = RunCli({"make-sample", description, out});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  // The file is what the builder makes of the description, and the count says its size.
  TodFileBuilder builder;
  std::string error;
  // The expected bytes are built apart from the command, so the test fails if make-sample writes
  // anything other than the builder's output for the same text.
  ASSERT_TRUE(BuildSampleSchool(kSchool, builder, error)) << error;
  std::vector<uint8_t> built = builder.Build();
  std::string expected(built.begin(), built.end());
  EXPECT_EQ(dir.Read("centro.tod"), expected);
  EXPECT_EQ(r.out, out + ": " + std::to_string(built.size()) + " bytes\n");
  CliResult check = RunCli({"check", out});
  EXPECT_EQ(check.out, out + ": opened (2 subjects, 1 teachers, 3 entries, 0 notes)\n");
}

TEST(MakeSampleCommandTest, FailuresSayWhyAndWriteNothing) {
  TempDir dir;
  std::string good = dir.Write("centro.txt", kSchool);
  std::string bad = dir.Write("mal.txt", "profesor ANA | Ana | XYZ | 18\n");
  std::string missing = (dir.path() / "nada.txt").string();
  std::string out = (dir.path() / "centro.tod").string();
  std::string noFolder = (dir.path() / "no-existe" / "centro.tod").string();
  std::string usage = "usage: zekodis-cli make-sample DESCRIPTION.txt OUT.tod\n";
  ExpectFailures({
      FailingRun{{"make-sample", missing, out}, 1, "zekodis-cli: " + missing + ": no such file\n"},
      FailingRun{{"make-sample", bad, out},
                 1,
                 "zekodis-cli: " + bad + ": line 1: unknown department: XYZ\n"},
      FailingRun{
          {"make-sample", good, noFolder}, 1, "zekodis-cli: cannot create " + noFolder + "\n"},
      FailingRun{{"make-sample", good}, 2, usage},
      FailingRun{{"make-sample", good, out, out}, 2, usage},
  });
  // None of the failing runs may have created out.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace zekodis::cli
