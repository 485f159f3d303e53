// The settings file's exclusive open with CreateFile (no sharing), as the Windows program holds it.
#include <gtest/gtest.h>

#include "message_ids.h"
#include "shell/default_settings.h"
#include "shell/platform.h"
#include "shell/scripted_prompter.h"
#include "shell/settings_file.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

TEST(SettingsExclusiveOpenTest, SecondOpenIsInUseUntilTheFirstCloses) {
  TempDir dir;
  std::vector<uint8_t> bytes = DefaultSettingsContents();
  std::string path = dir.Write(kSettingsFileName, std::string(bytes.begin(), bytes.end()));
  ScriptedPrompter ui;
  SettingsFile first;
  // The first open holds the file with no sharing. Both the second SettingsFile and the portable
  // platform's exclusive open therefore report it in use.
  ASSERT_EQ(first.Open(Win32Platform(), ui, path), SettingsOpenStatus::kOpened);
  SettingsFile second;
  EXPECT_EQ(second.Open(Win32Platform(), ui, path), SettingsOpenStatus::kInUse);
  EXPECT_EQ(PortablePlatform().OpenExclusive(path).status, ExclusiveOpenStatus::kInUse);
  // Finding the file in use shows no box; only the status reports it.
  EXPECT_TRUE(ui.Boxes().empty());
  // The flag is cleared before writing back, so the second open proves that it reads what the
  // first one wrote.
  first.SetFlag(opt::kReopenLastFile, false);
  EXPECT_TRUE(first.WriteBackSettings(ui));
  EXPECT_TRUE(first.Close(ui));

  ASSERT_EQ(second.Open(Win32Platform(), ui, path), SettingsOpenStatus::kOpened);
  EXPECT_FALSE(second.Flag(opt::kReopenLastFile));
  EXPECT_TRUE(second.Close(ui));
  // A missing file gives kFailed, not kInUse.
  EXPECT_EQ(Win32Platform().OpenExclusive((dir.path() / "none.inw").string()).status,
            ExclusiveOpenStatus::kFailed);
  std::string after = dir.Read(kSettingsFileName);
  // Writing back keeps the file at its fixed size.
  EXPECT_EQ(after.size(), kSettingsFileSize);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{});
}

}  // namespace
}  // namespace zekodis
