// init-settings and settings show.
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "shell/settings_layout.h"
#include "support/temp_dir.h"

namespace zekodis::cli {
namespace {

// The settings commands here work on mensajer.inw directly inside the given folder.
std::string SettingsPathIn(const TempDir& dir) {
  return (dir.path() / "mensajer.inw").string();
}

TEST(InitSettingsCommandTest, WritesTheDefaultFileOnceAndKeepsAnExistingOne) {
  TempDir dir;
  std::string path = SettingsPathIn(dir);
  // The first run creates the default settings file, whose size is pinned both in the report and
  // on disk.
  CliResult first = RunCli({"init-settings", dir.path().string()});
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.out, path + ": written (23355 bytes)\n");
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(std::filesystem::file_size(path), 23355u);

  // Replacing the content with a short marker lets the test tell whether the second run overwrote
  // it.
  dir.Write("mensajer.inw", "mine");
  CliResult second = RunCli({"init-settings", dir.path().string()});
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.out, path + ": kept as it is\n");
  // An existing file is not an error: exit code stays 0, message 169 goes to standard error and
  // the content is left as it was.
  EXPECT_EQ(second.err, "169 Este archivo existe ya " + path + "\n");
  EXPECT_EQ(dir.Read("mensajer.inw"), "mine");
}

TEST(InitSettingsCommandTest, FailuresSayWhyAndWriteNothing) {
  TempDir dir;
  std::string blocker = dir.Write("fichero", "x");  // a file where the folder should be
  std::string usage = "usage: zekodis-cli init-settings DIR\n";
  // Two folder arguments are a usage error with exit 2; a path taken by a regular file fails with
  // exit 1.
  ExpectFailures({
      FailingRun{{"init-settings"}, 2, usage},
      FailingRun{{"init-settings", dir.path().string(), blocker}, 2, usage},
      FailingRun{
          {"init-settings", blocker}, 1, "zekodis-cli: " + blocker + ": cannot make the folder\n"},
  });
  // Neither failure may leave a settings file or change the blocking file.
  EXPECT_FALSE(std::filesystem::exists(SettingsPathIn(dir)));
  EXPECT_EQ(dir.Read("fichero"), "x");
}

TEST(SettingsShowCommandTest, ShowsTheDefaultFile) {
  TempDir dir;
  std::string path = SettingsPathIn(dir);
  ASSERT_EQ(RunCli({"init-settings", dir.path().string()}).exitCode, 0);
  CliResult r = RunCli({"settings", "show", path});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("Settings file: " + path +
                                "\nAccess password: none\nCentre name: (none)\n"))
      << r.out;
  // The value column is the same for an accented name: 2 + 56 + 1 characters.
  std::string reopen =
      "  Recuperar último (open the last file at start)" + std::string(10, ' ') + " yes\n";
  EXPECT_NE(r.out.find(reopen), std::string::npos) << r.out;
  std::string recent = "Recent files:\n";
  // A fresh file lists ten recent-file slots, 0 to 9, all empty, and they close the output.
  for (int k = 0; k < 10; ++k) recent += "  " + std::to_string(k) + " (empty)\n";
  EXPECT_TRUE(r.out.ends_with(recent)) << r.out;
}

TEST(SettingsShowCommandTest, FailuresSayWhyOnStandardError) {
  TempDir dir;
  std::string missing = SettingsPathIn(dir);
  std::string small = dir.Write("corto.inw", "too short for a settings file");
  // Both settings subcommands are listed whichever one was misused.
  std::string usage =
      "usage: zekodis-cli settings show FILE\n"
      "       zekodis-cli settings centre-name DIR [TEXT]\n";
  // These errors are the numbered messages alone, with no zekodis-cli: line after them.
  ExpectFailures({
      FailingRun{
          {"settings", "show", missing}, 1, "163 No se encuentra el archivo " + missing + "\n"},
      FailingRun{{"settings", "show", small}, 1, "261 Error en el archivo " + small + "\n"},
      FailingRun{{"settings", "list", small}, 2, usage},
      FailingRun{{"settings", "show"}, 2, usage},
      FailingRun{{"settings"}, 2, usage},
  });
  // Reading a missing or short file must neither create it nor change it.
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(dir.Read("corto.inw"), "too short for a settings file");
}

TEST(SettingsCentreNameCommandTest, SetsShowsAndRemovesTheName) {
  TempDir dir;
  std::string folder = dir.path().string();
  ASSERT_EQ(RunCli({"init-settings", folder}).exitCode, 0);
  CliResult none = RunCli({"settings", "centre-name", folder});
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_EQ(none.out, "(none)\n");

  // Both lines of the name come as one argument joined by a newline.
  CliResult set = RunCli({"settings", "centre-name", folder, "IES Monte\nOrientación"});
  EXPECT_EQ(set.exitCode, 0);
  EXPECT_EQ(set.out + set.err, "");
  // On disk the newline is a single separator byte and the accented letter one byte; reading back
  // restores the newline.
  EXPECT_EQ(dir.Read("zekodis.cen"), "IES Monte\xA0Orientaci\xF3n");
  EXPECT_EQ(RunCli({"settings", "centre-name", folder}).out, "IES Monte\nOrientación\n");

  // A third line is refused with exit 1 and leaves the earlier name in place.
  CliResult three = RunCli({"settings", "centre-name", folder, "a\nb\nc"});
  EXPECT_EQ(three.exitCode, 1);
  EXPECT_EQ(three.err, "zekodis-cli: the centre name has at most two lines\n");
  EXPECT_EQ(dir.Read("zekodis.cen"), "IES Monte\xA0Orientaci\xF3n");

  // An empty text removes zekodis.cen instead of writing an empty file, and the name then reads
  // back as (none).
  EXPECT_EQ(RunCli({"settings", "centre-name", folder, ""}).exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "zekodis.cen"));
  EXPECT_EQ(RunCli({"settings", "centre-name", folder}).out, "(none)\n");
}

}  // namespace
}  // namespace zekodis::cli
