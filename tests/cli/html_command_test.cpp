// zekodis-cli html on the sample school: the page against the fixture checked by hand (its head,
// the block of Cultura Clásica and its end), the hours listing, the notes, the colour tables,
// and the failures that leave no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/html_sample_fixture.h"
#include "shell/centre_name.h"
#include "shell/codepage.h"
#include "shell/default_settings.h"
#include "shell/scripted_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::cli {
namespace {

// The fixture's text as the page holds it: Windows-1252, CR LF.
std::string PageText(std::string_view utf8) {
  std::string crlf;
  for (char c : utf8) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return Cp1252(crlf);
}

// From the block that starts with start up to the next separator (or the end of the page).
std::string Block(const std::string& page, const std::string& start) {
  size_t at = page.find(start);
  if (at == std::string::npos) return {};
  size_t end = page.find("<hr", at + 1);
  size_t tail = page.find("  </body>", at);
  return page.substr(at, std::min(end, tail) - at);
}

class HtmlCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint8_t> settings = DefaultSettingsContents();
    settingsPath = dir.Write("mensajer.inw", std::string(settings.begin(), settings.end()));
    std::vector<uint8_t> school = SampleSchoolBytes();
    schoolPath = dir.Write("instituto.tod", std::string(school.begin(), school.end()));
    out = (dir.path() / "page.htm").string();
  }

  CliResult Html(std::vector<std::string> options) {
    std::vector<std::string> args = {"--settings", settingsPath, "html"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(schoolPath);
    args.push_back(out);
    return RunCli(args);
  }

  std::string Page() const { return dir.Read("page.htm"); }

  TempDir dir;
  std::string settingsPath;
  std::string schoolPath;
  std::string out;
};

TEST_F(HtmlCommandTest, SamplePageAsCheckedByHand) {
  CliResult r = Html({"--centre-name", "IES «Valle del Tajo» & Co\\nToledo"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  const std::string page = Page();
  const std::string head = PageText(kSampleHead);
  EXPECT_EQ(page.substr(0, head.size()), head);
  EXPECT_EQ(Block(page, Cp1252("<hr align=\"center\"><b>13 CLA")), PageText(kSampleClassics));
  const std::string tail = PageText(kSampleTail);
  ASSERT_GE(page.size(), tail.size());
  EXPECT_EQ(page.substr(page.size() - tail.size()), tail);
  // Departments 1 to 15, the first without a separator.
  size_t separators = 0;
  for (size_t at = page.find("<hr"); at != std::string::npos; at = page.find("<hr", at + 1))
    ++separators;
  EXPECT_EQ(separators, 14u);
}

TEST_F(HtmlCommandTest, HoursListing) {
  CliResult r = Html({"--hours"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string page = Page();
  EXPECT_NE(page.find(Cp1252("<h3><center>Impresión horas departamentos</center></h3><br>\r\n")),
            std::string::npos);
  EXPECT_EQ(Block(page, Cp1252("<hr align=\"center\"><table border=0><tr><td width=320 "
                               "align=\"left\">13 CLA")),
            PageText(kSampleClassicsHours));
  // No teacher of the sample is written.
  EXPECT_EQ(page.find(Cp1252("Raúl Muñoz")), std::string::npos);
  EXPECT_EQ(page.find("(Horas - Asignadas)"), std::string::npos);
}

TEST_F(HtmlCommandTest, NotesUnderTheirRows) {
  CliResult r = Html({"--notes"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The heading note of Orientación takes the place of the first break.
  EXPECT_NE(Page().find(Cp1252("<hr align=\"center\"><b>15 ORI    Orientación</b>\r\n"
                               "<table border=0><tr><td width=48 align=\"left\">&nbsp</td>\r\n"
                               "<td width=400 align=\"left\">Orientadora compartida con el CEIP "
                               "vecino</td>\r\n</tr>\r\n</table><br>\r\n<table border=0>")),
            std::string::npos);
  CliResult plain = Html({});
  EXPECT_EQ(Page().find("Orientadora compartida"), std::string::npos);
}

TEST_F(HtmlCommandTest, ColourTablesAndNone) {
  // Table 1 of a new settings file leaves subjects and teachers in the Windows default colour:
  // the window text colour, black, as "Ninguna" leaves them.
  ASSERT_EQ(Html({}).exitCode, 0);
  const std::string table1 = Page();
  ASSERT_EQ(Html({"--colours", "none"}).exitCode, 0);
  EXPECT_EQ(Page(), table1);
  ASSERT_EQ(Html({"--colours", "2"}).exitCode, 0);
  const std::string table2 = Page();
  EXPECT_NE(table2.find(Cp1252("<font color=\"#000080\">Latín I ")), std::string::npos);
  EXPECT_NE(table2.find(Cp1252("<font color=\"#800000\">Raúl Muñoz Álvarez")), std::string::npos);
  ASSERT_EQ(Html({"--colours", "3"}).exitCode, 0);
  EXPECT_NE(Page().find("  <body bgcolor=\"#ffffff\" text=\"#000060\">\r\n"), std::string::npos);
}

TEST_F(HtmlCommandTest, TitleCentreNameAndCharacterWidth) {
  ScriptedPrompter ui;
  ASSERT_TRUE(WriteCentreName(ui, CentreNamePath(settingsPath), Cp1252("IES Uno\xC2\xA0Madrid")));
  ASSERT_EQ(Html({"--title", "Reparto <2025>", "--char-width", "7"}).exitCode, 0);
  const std::string page = Page();
  EXPECT_NE(page.find("<h2>IES Uno<br>Madrid</h2>"), std::string::npos);
  EXPECT_NE(page.find("<h3><center>Reparto &lt;2025&gt;</center></h3>"), std::string::npos);
  EXPECT_NE(page.find("<td width=252 align=\"left\">"), std::string::npos);
  EXPECT_EQ(page.find("<td width=288 "), std::string::npos);
  ASSERT_EQ(Html({"--title", ""}).exitCode, 0);
  EXPECT_EQ(Page().find("<h3>"), std::string::npos);
}

TEST_F(HtmlCommandTest, FailuresLeaveNoPage) {
  ExpectFailures({
      {{"html", schoolPath},
       2,
       "usage: zekodis-cli [--settings FILE] html [--hours] [--title TEXT] "
       "[--colours 1|2|3|4|none] [--notes] [--char-width N] [--centre-name TEXT] FILE.tod "
       "OUT.htm\n"},
      {{"html", "--colours", "5", schoolPath, out},
       2,
       "usage: zekodis-cli [--settings FILE] html [--hours] [--title TEXT] "
       "[--colours 1|2|3|4|none] [--notes] [--char-width N] [--centre-name TEXT] FILE.tod "
       "OUT.htm\n"},
      {{"html", "--char-width", "0", schoolPath, out},
       2,
       "usage: zekodis-cli [--settings FILE] html [--hours] [--title TEXT] "
       "[--colours 1|2|3|4|none] [--notes] [--char-width N] [--centre-name TEXT] FILE.tod "
       "OUT.htm\n"},
  });
  EXPECT_FALSE(std::filesystem::exists(out));
  // A folder that does not exist: the page cannot be created.
  const std::string nowhere = (dir.path() / "no" / "page.htm").string();
  CliResult r = RunCli({"--settings", settingsPath, "html", schoolPath, nowhere});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_EQ(r.err, "209 Error al abrir el archivo " + nowhere + "\n");
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  // A settings file too short to hold colour table 1.
  const std::string shortSettings = dir.Write("corto.inw", std::string(100, '\0'));
  r = RunCli({"--settings", shortSettings, "html", schoolPath, out});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "161 Error al leer el archivo\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace zekodis::cli
