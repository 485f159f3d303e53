/*
 * Exercises the save command, which reads one timetable file and writes it under another name. A
 * successful copy must reopen through check with the same counts. A missing, damaged or wrongly
 * given input, or a settings file that cannot be read, must fail and leave no new file. A missing
 * output folder must fail and leave nothing behind.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis::cli {
namespace {

TEST(SaveCommandTest, WritesAFileThatOpensWithTheSameContents) {
  TempDir dir;
  std::string in = WriteTod(dir, "centro.tod", SmallSchool());
  std::string out = (dir.path() / "copia.tod").string();
  CliResult r = RunCli({"save", in, out});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  CliResult check = RunCli({"check", out});
  EXPECT_EQ(check.out, out + ": opened (3 subjects, 2 teachers, 3 entries, 2 notes)\n");
}

TEST(SaveCommandTest, FailuresWriteNothing) {
  TempDir dir;
  std::string in = WriteTod(dir, "centro.tod", SmallSchool());
  TodFileLayout layout;
  std::vector<uint8_t> bytes = SmallSchool().Build(&layout);
  // Build records the section offsets in layout; cutting the bytes three past the start of the
  // notes gives a file that fails with data error 164.
  bytes.resize(layout.notes + 3);
  std::string damaged = dir.Write("roto.tod", std::string(bytes.begin(), bytes.end()));
  std::string missing = (dir.path() / "nada.tod").string();
  std::string out = (dir.path() / "copia.tod").string();
  std::string usage = "usage: zekodis-cli [--settings FILE] save IN OUT\n";
  // Usage errors exit with 2 and file errors with 1; a settings file that cannot be read also
  // exits with 2.
  ExpectFailures({
      FailingRun{{"save", missing, out}, 1, "zekodis-cli: " + missing + ": no such file\n"},
      FailingRun{{"save", damaged, out},
                 1,
                 "164 Error de datos\nzekodis-cli: " + damaged + ": not opened\n"},
      FailingRun{{"save", "--force", in, out}, 2, usage},
      FailingRun{{"save", in}, 2, usage},
      FailingRun{{"save", in, out, out}, 2, usage},
      FailingRun{{"--settings", missing, "save", in, out},
                 2,
                 "161 Error al leer el archivo\nzekodis-cli: cannot read the settings file " +
                     missing + "\n"},
  });
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(SaveCommandTest, AnOutputFolderThatDoesNotExistLeavesNothingBehind) {
  TempDir dir;
  std::string in = WriteTod(dir, "centro.tod", SmallSchool());
  std::string out = (dir.path() / "no-existe" / "copia.tod").string();
  CliResult r = RunCli({"save", in, out});
  EXPECT_EQ(r.exitCode, 1);
  // Matched with find, so other text may surround the not written line on standard error.
  EXPECT_NE(r.err.find("zekodis-cli: " + out + ": not written\n"), std::string::npos) << r.err;
  // Counting the folder's entries shows that neither a partial output, a temporary file nor the
  // no-existe folder stayed behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);  // centro.tod alone
}

}  // namespace
}  // namespace zekodis::cli
