/*
 * Runs the check subcommand through RunCli and compares its exit code, standard output and
 * standard error. Each file named gets one line on standard output, either opened with its counts
 * or not opened. Any file that is not opened makes the exit code 1. Bad command lines exit with 2
 * and write only to standard error.
 */
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis::cli {
namespace {

// Builds the small school and keeps only 5 bytes past the offset where its distribution starts.
// The result is a timetable file whose data runs out, which check reports with the 164 data error.
std::string Damaged(const TempDir& dir) {
  TodFileLayout layout;
  std::vector<uint8_t> bytes = SmallSchool().Build(&layout);
  bytes.resize(layout.distribution + 5);
  return dir.Write("roto.tod", std::string(bytes.begin(), bytes.end()));
}

TEST(CheckCommandTest, ReportsEachFileAndFailsWhenOneIsNotOpened) {
  TempDir dir;
  std::string good = WriteTod(dir, "centro.tod", SmallSchool());
  std::string damaged = Damaged(dir);
  std::string missing = (dir.path() / "nada.tod").string();
  std::string text = dir.Write("notas.txt", "texto");
  // The small school: 3 subjects, 2 teachers (record 0 is "no teacher"), 3 entries, 2 notes.
  std::string opened = good + ": opened (3 subjects, 2 teachers, 3 entries, 2 notes)\n";
  struct Case {
    std::vector<std::string> files;
    int exitCode;
    std::string out;
    std::string err;
  };
  // The damaged case comes before the good file to show that a file not opened still lets the next
  // file be checked and reported as opened, while the exit code stays 1.
  for (const Case& c : {
           Case{{good}, 0, opened, ""},
           Case{{good, missing},
                1,
                opened + missing + ": not opened\n",
                "zekodis-cli: " + missing + ": no such file\n"},
           Case{{damaged, good}, 1, damaged + ": not opened\n" + opened, "164 Error de datos\n"},
           Case{{text},
                1,
                text + ": not opened\n",
                "zekodis-cli: " + text + ": not a timetable file (.tod)\n"},
       }) {
    SCOPED_TRACE(c.files.back());
    std::vector<std::string> args = {"check"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(CheckCommandTest, JsonNamesTheBoxesOfADamagedFile) {
  TempDir dir;
  std::string damaged = Damaged(dir);
  CliResult r = RunCli({"check", "--json", damaged});
  EXPECT_EQ(r.exitCode, 1);
  // With --json, standard output carries result 0 and the boxes shown, here only code 164, while
  // the same message still goes to standard error.
  EXPECT_NE(r.out.find("\"result\": 0, \"boxes\": [[164]]"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "164 Error de datos\n");
}

TEST(CheckCommandTest, BadCommandLinesPrintTheUsage) {
  TempDir dir;
  std::string good = WriteTod(dir, "centro.tod", SmallSchool());
  std::string missing = (dir.path() / "nada.inw").string();
  std::string usage = "usage: zekodis-cli [--settings FILE] check [--json] FILE...\n";
  // Usage errors and an unreadable settings file exit with 2, unlike the 1 for files not opened.
  ExpectFailures({
      FailingRun{{"check"}, 2, usage},
      FailingRun{{"check", "--xml", good}, 2, usage},
      FailingRun{{"--settings", missing, "check", good},
                 2,
                 "161 Error al leer el archivo\nzekodis-cli: cannot read the settings file " +
                     missing + "\n"},
      FailingRun{
          {"chek", good}, 2, "zekodis-cli: unknown subcommand 'chek' (see zekodis-cli --help)\n"},
  });
}

}  // namespace
}  // namespace zekodis::cli
