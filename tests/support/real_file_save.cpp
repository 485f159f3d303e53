/*
 * Checks that saving writes the same bytes as an in-memory save, and that it clears what an
 * interrupted save left while keeping the user's file. SavedSchoolBytes gives the expected bytes.
 * SaveTwiceOverRealFiles saves twice through the FileSystem under test, then uses the same folder
 * for its listing and sync calls. NamesOf and NamesIn turn expected and actual names into sorted
 * path lists, so they compare whatever the listing order.
 */
#include "support/real_file_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "database/tod_writer.h"
#include "support/flow_result_print.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

using Names = std::vector<std::filesystem::path>;

// Compared as paths: the C++ library turns names into narrow strings in UTF-8 on Windows, while
// the program's names are in its code page.
Names NamesOf(const std::vector<std::string>& texts) {
  // Sorted so the expected names can be written in any order.
  Names names(texts.begin(), texts.end());
  std::sort(names.begin(), names.end());
  return names;
}

// Only regular files count, by file name alone, so a subfolder would not show up here.
Names NamesIn(const std::filesystem::path& folder) {
  Names names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (e.is_regular_file()) names.push_back(e.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Loads the small school into a fresh document and serialises it without touching disk; both real
// saves must produce exactly these bytes.
std::string SavedSchoolBytes() {
  TimetableDocument doc;
  ScriptedPrompter ui;
  LoadTod(SmallSchool().Build(), doc, ui);
  std::vector<uint8_t> bytes = TimetableFileBytes(doc, "IES");
  return {bytes.begin(), bytes.end()};
}

void SaveTwiceOverRealFiles(const TempDir& dir, FileSystem& files) {
  const std::string path = dir.Write("centro.tod", "old file");
  // This temporary file and the set-aside copy below must be gone after the first save, while
  // "~zk.tmp" must survive.
  dir.Write("~zk0.tmp", "left by a crash");
  dir.Write("~zk1-centro.tod", "set aside before a crash");
  dir.Write("~zk.tmp", "the user's");
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(SmallSchool().Build(), doc, ui), 1);
  const std::string expected = SavedSchoolBytes();

  ASSERT_EQ(WriteTimetableFile(path, BackupMode::kKeepCopy, doc, "IES", ui, files),
            FlowResult::kDone);
  // After the first save the folder holds just the new file, the backup copy of the old one and
  // the user's file.
  EXPECT_EQ(NamesIn(dir.path()), NamesOf({"centro.tod", "centro.to\xB1", "~zk.tmp"}));
  EXPECT_EQ(dir.Read("centro.tod"), expected);
  EXPECT_EQ(dir.Read("centro.to\xB1"), "old file");
  EXPECT_EQ(dir.Read("~zk.tmp"), "the user's");

  // The second save keeps the earlier backup untouched and asks the user nothing.
  ASSERT_EQ(WriteTimetableFile(path, BackupMode::kToRecycleBin, doc, "IES", ui, files),
            FlowResult::kDone);
  EXPECT_EQ(NamesIn(dir.path()), NamesOf({"centro.tod", "centro.to\xB1", "~zk.tmp"}));
  EXPECT_EQ(dir.Read("centro.tod"), expected);
  EXPECT_EQ(dir.Read("centro.to\xB1"), "old file");
  EXPECT_TRUE(ui.AskedIds().empty());

  std::string folder = (dir.path() / "x").string();
  // Adding "x" and then dropping it leaves the folder path ending in the platform's separator.
  folder.pop_back();  // the folder with its separator
  EXPECT_EQ(NamesOf(files.FileNamesIn(folder)), NamesIn(dir.path()));
  // A folder that does not exist lists as empty.
  EXPECT_TRUE(files.FileNamesIn(folder + "missing" + folder.back()).empty());
  EXPECT_TRUE(files.SyncFolder(folder));
}

}  // namespace zekodis
