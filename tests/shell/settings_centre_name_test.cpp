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
  std::string path = CentreNamePath(settings);
  EXPECT_EQ(path, (dir.path() / kCentreNameFileName).string());
  EXPECT_EQ(ReadCentreName(path), "");  // no file: no name
  ScriptedPrompter ui;
  std::string name =
      "IES Monte\xA0"
      "Departamento de Orientaci\xF3n";
  ASSERT_TRUE(WriteCentreName(ui, path, name));
  EXPECT_EQ(ReadCentreName(path), name);
  EXPECT_EQ(CentreNameLines(name),
            (std::vector<std::string>{"IES Monte", "Departamento de Orientaci\xF3n"}));
  EXPECT_EQ(MainFrameTitle(name).substr(0, 19), "Programa ZEKODIS - ");
  EXPECT_EQ(MainFrameTitle(""), "Programa ZEKODIS");

  ASSERT_TRUE(WriteCentreName(ui, path, std::string(120, 'x') + "\r\n"));
  EXPECT_EQ(ReadCentreName(path), std::string(100, 'x'));
  dir.Write(kCentreNameFileName, "Colegio\r\nbasura");  // edited by hand
  EXPECT_EQ(ReadCentreName(path), "Colegio");
  ASSERT_TRUE(WriteCentreName(ui, path, ""));
  EXPECT_EQ(ReadCentreName(path), "");
  EXPECT_TRUE(CentreNameLines("").empty());
  EXPECT_TRUE(ui.Boxes().empty());

  EXPECT_FALSE(WriteCentreName(ui, (dir.path() / "no" / "such.cen").string(), "X"));
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileWriteError});
}

}  // namespace
}  // namespace zekodis
