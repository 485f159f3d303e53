// Saving over an existing file: backup-copy modes, and failures at every step that leave the old
// file exactly as it was and no temporary file behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "database/memory_file_system.h"
#include "database/tod_writer.h"
#include "shell/messages.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

const std::string kPath = "/horarios/centro.tod";
const std::string kCopy = "/horarios/centro.to\xB1";

void SetEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

struct Saved {
  TimetableDocument doc;
  std::vector<uint8_t> expected;
  Saved() {
    ScriptedPrompter ui;
    LoadTod(SmallSchool().Build(), doc, ui);
    expected = TimetableFileBytes(doc, "IES");
  }
};

int Save(Saved& s, MemoryFileSystem& files, ScriptedPrompter& ui, int mode) {
  return WriteTimetableFile(kPath, mode, s.doc, "IES", ui, files);
}

TEST(WriterSafeSaveTest, BackupModesWithAndWithoutAnOlderCopy) {
  struct Case {
    int mode;
    bool olderCopy;
    std::vector<std::string> recycled;
    bool copyIsOldFile;
  };
  const Case cases[] = {
      {kBackupToRecycleBin, false, {kPath}, false},
      {kBackupToRecycleBin, true, {kPath}, false},
      {kBackupCopy, false, {}, true},
      {kBackupCopy, true, {kCopy}, true},
      {2, false, {}, false},  // any other mode just replaces the file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " older copy " << c.olderCopy);
    Saved s;
    MemoryFileSystem files;
    files.files[kPath] = Bytes("old file");
    if (c.olderCopy) files.files[kCopy] = Bytes("older copy");
    ScriptedPrompter ui;
    ASSERT_EQ(Save(s, files, ui, c.mode), 1);
    EXPECT_TRUE(ui.AskedIds().empty());
    EXPECT_EQ(files.files[kPath], s.expected);
    EXPECT_EQ(files.recycleBin, c.recycled);
    if (c.copyIsOldFile) {
      EXPECT_EQ(files.Text(kCopy), "old file");
    } else {
      EXPECT_EQ(files.Text(kCopy), c.olderCopy ? "older copy" : "");
    }
    if (c.mode == kBackupCopy && c.olderCopy) {
      EXPECT_EQ(files.recycled[0], Bytes("older copy"));
    }
    EXPECT_EQ(files.files.size(), (c.copyIsOldFile || c.olderCopy ? 2u : 1u));  // no temporary left
  }
}

TEST(WriterSafeSaveTest, NewFileIsWrittenWithoutBackup) {
  Saved s;
  MemoryFileSystem files;
  ScriptedPrompter ui;
  ASSERT_EQ(Save(s, files, ui, kBackupCopy), 1);
  EXPECT_EQ(files.files.size(), 1u);
  EXPECT_EQ(files.files[kPath], s.expected);
}

TEST(WriterSafeSaveTest, FailureAtEveryWriteAndAtTheCloseLeavesTheOldFilesUntouched) {
  Saved s;
  MemoryFileSystem probe;
  ScriptedPrompter probeUi;
  ASSERT_EQ(Save(s, probe, probeUi, kBackupCopy), 1);
  const int writes = probe.writes;
  ASSERT_GT(writes, 30);

  for (int mode : {kBackupToRecycleBin, kBackupCopy}) {
    for (int failAt = 0; failAt <= writes; ++failAt) {  // failAt == writes: the close fails
      SCOPED_TRACE(testing::Message() << "mode " << mode << " failure " << failAt);
      MemoryFileSystem files;
      files.files[kPath] = Bytes("old file");
      files.files[kCopy] = Bytes("older copy");
      const auto before = files.files;
      if (failAt < writes) files.failWriteAt = failAt;
      else files.failClose = true;
      ScriptedPrompter ui;
      EXPECT_EQ(Save(s, files, ui, mode), -1);
      EXPECT_EQ(ui.AskedIds(), std::vector<int>{failAt < writes ? msg::kFileWriteError : msg::kFileCloseError});
      EXPECT_EQ(files.files, before);
      EXPECT_TRUE(files.recycleBin.empty());
    }
  }
}

TEST(WriterSafeSaveTest, CannotCreateShowsTheOpenErrorWithThePath) {
  Saved s;
  MemoryFileSystem files;
  files.files[kPath] = Bytes("old file");
  const auto before = files.files;
  files.failCreate = true;
  ScriptedPrompter ui;
  EXPECT_EQ(Save(s, files, ui, kBackupToRecycleBin), -1);
  ASSERT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileOpenError});
  EXPECT_EQ(ui.Boxes()[0].text, std::string(LoadMessage(msg::kFileOpenError)) + "\n" + kPath);
  EXPECT_EQ(files.files, before);
}

TEST(WriterSafeSaveTest, FailedRenameToTheCopyIsReportedAndTheSaveGoesOn) {
  Saved s;
  MemoryFileSystem files;
  files.files[kPath] = Bytes("old file");
  files.failRenameFrom = kPath;
  ScriptedPrompter ui;
  EXPECT_EQ(Save(s, files, ui, kBackupCopy), 1);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kRenameError});
  EXPECT_EQ(files.files[kPath], s.expected);
  EXPECT_EQ(files.files.count(kCopy), 0u);
}

TEST(WriterSafeSaveTest, FailedRenameIntoPlacePutsTheOldFileBack) {
  Saved s;
  MemoryFileSystem files;
  files.files[kPath] = Bytes("old file");
  files.failRename = true;
  ScriptedPrompter ui;
  EXPECT_EQ(Save(s, files, ui, kBackupCopy), -1);
  EXPECT_EQ(files.Text(kPath), "old file");
  EXPECT_EQ(files.files.size(), 1u);
}

TEST(WriterSafeSaveTest, RealFilesBackupCopyAndTrash) {
  TempDir dir;
  std::string path = dir.Write("centro.tod", "old file");
  SetEnvironment("XDG_DATA_HOME", (dir.path() / "data").string());
  Saved s;
  ScriptedPrompter ui;
  ASSERT_EQ(WriteTimetableFile(path, kBackupCopy, s.doc, "IES", ui, PortableFileSystem()), 1);
  EXPECT_EQ(dir.Read("centro.to\xB1"), "old file");
  ASSERT_EQ(WriteTimetableFile(path, kBackupToRecycleBin, s.doc, "IES", ui, PortableFileSystem()), 1);
  EXPECT_EQ(dir.Read("centro.tod"), std::string(s.expected.begin(), s.expected.end()));
  EXPECT_EQ(dir.Read("data/Trash/files/centro.tod"), std::string(s.expected.begin(), s.expected.end()));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/Trash/info/centro.tod.trashinfo"));
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.is_regular_file();
  EXPECT_EQ(entries, 2);  // the file and its copy: no temporary left
  EXPECT_TRUE(ui.AskedIds().empty());
  SetEnvironment("XDG_DATA_HOME", "");
}

}  // namespace
}  // namespace zekodis
