/*
 * Checks the totals command's per-department ledger and per-teacher table on a two-department
 * fixture. The checks cover column widths counted in characters for accented labels, and how
 * --departments all widens the total to every listed department. Failures must print only to
 * standard error.
 */
#include <string>

#include "cli/cli_run.h"
#include "database/name_table.h"
#include "database/tod_layout.h"
#include "shell/codepage.h"
#include "support/distribution_fixture.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis::cli {
namespace {

// Department 1 "Matemáticas" (accented) with Ana (18 weekly hours) and an unassigned class,
// department 2 "Lengua" with Luis (no weekly hours: his load counts); only department 1 is
// selected in the file.
TodFileBuilder TwoDepartments() {
  TodFileBuilder b;
  // Only this label goes through Cp1252, as it alone holds a non-ASCII letter.
  b.SetLabel(LevelLabelIndex(kTeachers, 0), Cp1252("MAT  Matemáticas"));
  b.SetLabel(LevelLabelIndex(kTeachers, 1), "LEN  Lengua");
  b.AddSubject("MAT1", "Matematicas 1", 1, 0, "22");  // 4 hours
  b.AddSubject("LEN1", "Lengua 1", 1, 1, "111");      // 3 hours
  b.AddTeacher("ANA", "Ana", 0, 18);
  b.AddTeacher("LUIS", "Luis", 1, 0);
  // Two entries fall on MAT1, giving the Matemáticas row its 8 hours, 4 assigned and 4 unassigned;
  // the third gives Lengua its 3.
  b.AddEntry(1, 0, 0);
  b.AddEntry(0, 0, 0);
  b.AddEntry(2, 1, 1);
  // Only department index 0 is marked, which is the * on the Matemáticas row in the first test.
  SetDepartmentBits(b, tod::kDepartmentSelectionOffset, {0});
  return b;
}

std::string Spaces(int n) {
  return std::string(n, ' ');
}

// The rows, worked out from the fixture. "MAT  :Matemáticas" is 17 characters (18 bytes): 26
// blanks fill its 43 columns, as 31 do for "LEN  :Lengua". The total row leaves three columns
// blank before the surplus.
const std::string kHeading =
    "dep  label" + Spaces(38) + "  hours  unassig assigned  staff surplus\n";
// Surplus is staff minus hours: 18 - 8 = -10 here, and 3 - 3 = 0 for Lengua, whose staff figure is
// Luis's load of 3 because he has no weekly hours.
const std::string kMathematics =
    "1 MAT  :Matemáticas" + Spaces(26) + "      8        4        4     18     -10\n";
const std::string kLanguage =
    "2 LEN  :Lengua" + Spaces(31) + "      3        0        3      3       0\n";
const std::string kTotalLabel = "     Total: " + Spaces(36);
const std::string kTeachers =
    "\ntea  teacher       dep weekly   load\n"
    "   1 ANA  MAT        1     18      4\n"
    "   2 LUIS LEN        2      0      3\n";

TEST(TotalsCommandTest, LedgerColumnsCountCharactersOfAccentedLabels) {
  TempDir dir;
  std::string file = WriteTod(dir, "dos.tod", TwoDepartments());
  CliResult r = RunCli({"totals", file});
  // With only Matemáticas selected, the total counts its 8 hours and its -10 surplus; Lengua's row
  // is printed but left out of the total.
  EXPECT_EQ(r.out, kHeading + "*  " + kMathematics + "   " + kLanguage + kTotalLabel + "      8" +
                       Spaces(30) + "-10\n" + kTeachers);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exitCode, 0);
}

TEST(TotalsCommandTest, AllDepartmentsSelectsEveryListedOneForTheTotal) {
  TempDir dir;
  std::string file = WriteTod(dir, "dos.tod", TwoDepartments());
  CliResult r = RunCli({"totals", "--departments", "all", file});
  // Total: 8 + 3 hours against 18 + 3 staff hours.
  EXPECT_EQ(r.out, kHeading + "*  " + kMathematics + "*  " + kLanguage + kTotalLabel + "     11" +
                       Spaces(30) + "-10\n" + kTeachers);
  EXPECT_EQ(r.exitCode, 0);
}

TEST(TotalsCommandTest, FailuresSayWhyOnStandardErrorAndPrintNoFigures) {
  TempDir dir;
  std::string good = WriteTod(dir, "dos.tod", TwoDepartments());
  TodFileLayout layout;
  std::vector<uint8_t> bytes = TwoDepartments().Build(&layout);
  // Cutting five bytes into the distribution section gives a file that fails with data error 164.
  bytes.resize(layout.distribution + 5);
  std::string damaged = dir.Write("roto.tod", std::string(bytes.begin(), bytes.end()));
  std::string missing = (dir.path() / "nada.tod").string();
  std::string usage =
      "usage: zekodis-cli [--settings FILE] totals [--json] [--departments all|saved] FILE\n";
  // A missing file gives two lines, no such file and then not opened; --settings after the command
  // name is still read as the settings option and exits with 2.
  ExpectFailures({
      FailingRun{{"totals", missing},
                 1,
                 "zekodis-cli: " + missing + ": no such file\n" + "zekodis-cli: " + missing +
                     ": not opened\n"},
      FailingRun{
          {"totals", damaged}, 1, "164 Error de datos\nzekodis-cli: " + damaged + ": not opened\n"},
      FailingRun{{"totals", "--departments", "some", good}, 2, usage},
      FailingRun{{"totals", "--csv", good}, 2, usage},
      FailingRun{{"totals", good, good}, 2, usage},
      FailingRun{{"totals"}, 2, usage},
      FailingRun{{"totals", "--settings", missing, good},
                 2,
                 "161 Error al leer el archivo\nzekodis-cli: cannot read the settings file " +
                     missing + "\n"},
  });
}

}  // namespace
}  // namespace zekodis::cli
