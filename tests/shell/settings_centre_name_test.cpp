/*
 * Checks the centre name kept in its own file next to the settings file: where its path points,
 * how a name is written, read back, cut and split into lines, and how text typed in the edit box
 * becomes a stored name and back. A missing file reads as an empty name, and the one failed write
 * shows one message.
 */
#include <gtest/gtest.h>

#include "message_ids.h"
#include "shell/centre_name.h"
#include "shell/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

TEST(CentreNameTest, StoredBesideTheSettingsFileAndReadBack) {
  TempDir dir;
  std::string settings = (dir.path() / "mensajer.inw").string();
  // The name file sits in the same directory as the settings file, whatever the settings file is
  // called.
  std::string path = CentreNamePath(settings);
  EXPECT_EQ(path, (dir.path() / kCentreNameFileName).string());
  EXPECT_EQ(ReadCentreName(path), "");  // no file: no name
  ScriptedPrompter ui;
  std::string name =
      "IES Monte\xA0"
      "Departamento de Orientaci\xF3n";
  ASSERT_TRUE(WriteCentreName(ui, path, name));
  EXPECT_EQ(ReadCentreName(path), name);
  // The \xA0 byte splits the stored name into its display lines and is kept in neither line.
  EXPECT_EQ(CentreNameLines(name),
            (std::vector<std::string>{"IES Monte", "Departamento de Orientaci\xF3n"}));
  EXPECT_EQ(MainFrameTitle(name).substr(0, 19), "Programa ZEKODIS - ");
  EXPECT_EQ(MainFrameTitle(""), "Programa ZEKODIS");

  // 120 characters and a line break come back as the first 100 characters, so the round trip keeps
  // at most 100 and drops the line break.
  ASSERT_TRUE(WriteCentreName(ui, path, std::string(120, 'x') + "\r\n"));
  EXPECT_EQ(ReadCentreName(path), std::string(100, 'x'));
  dir.Write(kCentreNameFileName, "Colegio\r\nbasura");  // edited by hand
  // Reading stops at the first line break, so the text after it is ignored.
  EXPECT_EQ(ReadCentreName(path), "Colegio");
  ASSERT_TRUE(WriteCentreName(ui, path, ""));
  EXPECT_EQ(ReadCentreName(path), "");
  EXPECT_TRUE(CentreNameLines("").empty());
  // Successful writes show no message at all.
  EXPECT_TRUE(ui.Boxes().empty());

  // The directory does not exist, so the write fails and asks the file write error message.
  EXPECT_FALSE(WriteCentreName(ui, (dir.path() / "no" / "such.cen").string(), "X"));
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileWriteError});
}

TEST(CentreNameTest, EditTextBecomesTheStoredName) {
  struct Case {
    std::string typed;
    CentreNameEntry entry;
    std::string name;  // when accepted
  };
  const std::string hundred(100, 'n');
  // Each typed line loses its outer spaces and trailing blank lines are dropped; lines are joined
  // with \xA0, and a typed \xA0 becomes a space. The joined length may be at most 100: 50 + 1 + 49
  // = 100 is accepted, 50 + 1 + 50 = 101 is too long. A leading empty line is kept as an empty
  // first line, while a third line, even after an empty second one, is too many.
  const Case cases[] = {
      {"IES Monte", CentreNameEntry::kAccepted, "IES Monte"},
      {"  IES Monte \r\n Orientaci\xF3n  \r\n\r\n", CentreNameEntry::kAccepted,
       "IES Monte\xA0Orientaci\xF3n"},
      {"Uno\nDos", CentreNameEntry::kAccepted,
       "Uno\xA0"
       "Dos"},
      {"Con\xA0"
       "duro",
       CentreNameEntry::kAccepted, "Con duro"},
      {"", CentreNameEntry::kAccepted, ""},
      {"\r\n  \r\n", CentreNameEntry::kAccepted, ""},
      {"\r\nSegunda", CentreNameEntry::kAccepted, "\xA0Segunda"},
      {hundred, CentreNameEntry::kAccepted, hundred},
      {hundred + "n", CentreNameEntry::kTooLong, ""},
      {std::string(50, 'a') + "\r\n" + std::string(49, 'b'), CentreNameEntry::kAccepted,
       std::string(50, 'a') + "\xA0" + std::string(49, 'b')},
      {std::string(50, 'a') + "\r\n" + std::string(50, 'b'), CentreNameEntry::kTooLong, ""},
      {"Uno\r\nDos\r\nTres", CentreNameEntry::kTooManyLines, ""},
      {"Uno\r\n\r\nTres", CentreNameEntry::kTooManyLines, ""},
  };
  for (const Case& c : cases) {
    // A rejected entry must leave the name untouched, so it starts with a value that no case
    // produces.
    std::string name = "antes";
    EXPECT_EQ(CentreNameFromEditText(c.typed, name), c.entry) << c.typed;
    EXPECT_EQ(name, c.entry == CentreNameEntry::kAccepted ? c.name : "antes") << c.typed;
  }
}

TEST(CentreNameTest, EditTextShowsTheLinesOnePerLine) {
  // The reverse of the edit step: each \xA0 is shown as a CRLF line break.
  EXPECT_EQ(CentreNameEditText("IES Monte\xA0Orientaci\xF3n"), "IES Monte\r\nOrientaci\xF3n");
  EXPECT_EQ(CentreNameEditText("IES Monte"), "IES Monte");
  EXPECT_EQ(CentreNameEditText(""), "");
}

}  // namespace
}  // namespace zekodis
