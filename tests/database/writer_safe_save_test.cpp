// Saving over an existing file: backup-copy modes, the order in which the new file reaches the
// disk, failures at every step that leave the old file at its name and no temporary file behind,
// and the files an interrupted save left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "database/memory_file_system.h"
#include "database/tod_writer.h"
#include "shell/messages.h"
#include "support/flow_result_print.h"
#include "support/real_file_save.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// These paths live in a MemoryFileSystem. kTemporary and kAside are the names SaveTemporaryName(0)
// and SaveAsideName(0, "centro.tod") give, and kCopy is the backup name for kPath.
const std::string kFolder = "/horarios/";
const std::string kPath = "/horarios/centro.tod";
const std::string kCopy = "/horarios/centro.to\xB1";
const std::string kTemporary = "/horarios/~zk0.tmp";
const std::string kAside = "/horarios/~zk0-centro.tod";
// Files() reports the saved file's bytes under this text, so the expectations need not spell them
// out.
const std::string kNew = "<new>";  // stands for the file the save writes

// On Windows this uses _putenv_s; elsewhere setenv, with overwrite set to 1.
void SetEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// The bytes are written with centre name "IES", the same name Save passes, so only the newly saved
// file equals expected.
struct Saved {
  TimetableDocument doc;
  std::vector<uint8_t> expected;
  Saved() {
    ScriptedPrompter ui;
    LoadTod(SmallSchool().Build(), doc, ui);
    expected = TimetableFileBytes(doc, "IES");
  }
  // The files as texts, the saved file as kNew.
  std::map<std::string, std::string> Files(const MemoryFileSystem& files) const {
    std::map<std::string, std::string> texts;
    for (const auto& [path, bytes] : files.files) {
      texts[path] = bytes == expected ? kNew : std::string(bytes.begin(), bytes.end());
    }
    return texts;
  }
};

// Every save goes to kPath and takes its backup mode from the caller.
FlowResult Save(Saved& s, MemoryFileSystem& files, ScriptedPrompter& ui, BackupMode mode) {
  return WriteTimetableFile(kPath, mode, s.doc, "IES", ui, files);
}

// A box as "id" or "id name" for the boxes that name a file.
std::vector<std::string> BoxesOf(const ScriptedPrompter& ui) {
  std::vector<std::string> boxes;
  for (const BoxRequest& box : ui.Boxes()) {
    std::string message(LoadMessage(box.messageId));
    std::string line = std::to_string(box.messageId);
    if (box.text.size() > message.size() + 1) {
      line += ' ';
      line.append(box.text, message.size() + 1);
    }
    boxes.push_back(line);
  }
  return boxes;
}

// Builds the same "id" or "id name" form for the expectations.
std::string Box(int id, const std::string& name = {}) {
  return name.empty() ? std::to_string(id) : std::to_string(id) + " " + name;
}

TEST(WriterSafeSaveTest, BackupModesWithAndWithoutAnOlderCopy) {
  struct Case {
    BackupMode mode;
    bool olderCopy;
    std::map<std::string, std::string> files;
    std::vector<std::string> recycled;  // path, then the bytes it had
  };
  // In recycle-bin mode the old file goes to the bin as kAside and any older copy stays. In
  // keep-copy mode the old file becomes kCopy and an older copy goes to the bin. Replace leaves
  // only the new file.
  const Case cases[] = {
      {BackupMode::kToRecycleBin, false, {{kPath, kNew}}, {kAside, "old file"}},
      {BackupMode::kToRecycleBin,
       true,
       {{kPath, kNew}, {kCopy, "older copy"}},
       {kAside, "old file"}},
      {BackupMode::kKeepCopy, false, {{kPath, kNew}, {kCopy, "old file"}}, {}},
      {BackupMode::kKeepCopy, true, {{kPath, kNew}, {kCopy, "old file"}}, {kCopy, "older copy"}},
      {BackupMode::kReplace, false, {{kPath, kNew}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << static_cast<int>(c.mode) << " older copy " << c.olderCopy);
    Saved s;
    MemoryFileSystem files;
    files.files[kPath] = Bytes("old file");
    if (c.olderCopy) files.files[kCopy] = Bytes("older copy");
    ScriptedPrompter ui;
    ASSERT_EQ(Save(s, files, ui, c.mode), FlowResult::kDone);
    EXPECT_TRUE(ui.AskedIds().empty());
    EXPECT_EQ(s.Files(files), c.files);
    std::vector<std::string> recycled;
    // recycleBin and recycled are parallel: the i-th path and the bytes it had.
    for (size_t i = 0; i < files.recycleBin.size(); ++i) {
      recycled.push_back(files.recycleBin[i]);
      recycled.emplace_back(files.recycled[i].begin(), files.recycled[i].end());
    }
    EXPECT_EQ(recycled, c.recycled);
  }
}

TEST(WriterSafeSaveTest, NewFileIsWrittenWithoutBackup) {
  Saved s;
  MemoryFileSystem files;
  ScriptedPrompter ui;
  // With no existing file, even keep-copy mode makes no copy.
  ASSERT_EQ(Save(s, files, ui, BackupMode::kKeepCopy), FlowResult::kDone);
  EXPECT_EQ(s.Files(files), (std::map<std::string, std::string>{{kPath, kNew}}));
}

// The new file is on the disk, closed, and its name in the folder before anything happens to the
// old one; the renames are forced to the disk at the end.
TEST(WriterSafeSaveTest, TheNewFileReachesTheDiskBeforeTheOldOneIsTouched) {
  struct Case {
    BackupMode mode;
    std::vector<std::string> steps;  // without the writes
  };
  // The temporary file is created, synced and closed, and the folder synced, before any rename. In
  // keep-copy mode the older copy is recycled before the old file takes its name.
  const Case cases[] = {
      {BackupMode::kToRecycleBin,
       {"create " + kTemporary, "sync " + kTemporary, "close " + kTemporary,
        "sync folder " + kFolder, "rename " + kPath + " " + kAside,
        "rename " + kTemporary + " " + kPath, "recycle " + kAside, "sync folder " + kFolder}},
      {BackupMode::kKeepCopy,
       {"create " + kTemporary, "sync " + kTemporary, "close " + kTemporary,
        "sync folder " + kFolder, "recycle " + kCopy, "rename " + kPath + " " + kCopy,
        "rename " + kTemporary + " " + kPath, "sync folder " + kFolder}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode));
    Saved s;
    MemoryFileSystem files;
    files.files[kPath] = Bytes("old file");
    files.files[kCopy] = Bytes("older copy");
    ScriptedPrompter ui;
    ASSERT_EQ(Save(s, files, ui, c.mode), FlowResult::kDone);
    std::vector<std::string> steps;
    // Writes are dropped because their number depends on the size of the file.
    std::copy_if(files.log.begin(), files.log.end(), std::back_inserter(steps),
                 [](const std::string& step) { return !step.starts_with("write "); });
    EXPECT_EQ(steps, c.steps);
  }
}

// The failure points MakeFail can set. The order must match kNames in StepName, which is indexed
// by the enum's value.
enum class Step {
  kCreate,
  kWrite,
  kSync,
  kClose,
  kRecycle,
  kRenameOld,
  kRenameIn,
  kRenameInAndBack,
  kEveryRename
};

const char* StepName(Step step) {
  constexpr const char* kNames[] = {"create",      "write",      "sync",      "close",
                                    "recycle",     "rename old", "rename in", "rename in and back",
                                    "every rename"};
  return kNames[static_cast<int>(step)];
}

// Sets one failure switch in the memory file system. kWrite fails the write with index 3, and the
// rename steps fail every rename whose source is listed.
void MakeFail(Step step, BackupMode mode, MemoryFileSystem& files) {
  // kRenameInAndBack also fails the rename that would bring the moved old file back. That file is
  // kCopy in keep-copy mode and kAside otherwise.
  const std::string& moved = mode == BackupMode::kKeepCopy ? kCopy : kAside;
  switch (step) {
    case Step::kCreate:
      files.failCreate = true;
      break;
    case Step::kWrite:
      files.failWriteAt = 3;
      break;
    case Step::kSync:
      files.failSync = true;
      break;
    case Step::kClose:
      files.failClose = true;
      break;
    case Step::kRecycle:
      files.failRecycle = true;
      break;
    case Step::kRenameOld:
      files.failRenamesFrom = {kPath};
      break;
    case Step::kRenameIn:
      files.failRenamesFrom = {kTemporary};
      break;
    case Step::kRenameInAndBack:
      files.failRenamesFrom = {kTemporary, moved};
      break;
    case Step::kEveryRename:
      files.failRenamesFrom = {kPath, kTemporary, kAside, kCopy};
      break;
  }
}

TEST(WriterSafeSaveTest, EachStepFailingOnItsOwn) {
  using enum BackupMode;
  using enum FlowResult;
  using Files = std::map<std::string, std::string>;
  const Files before = {{kPath, "old file"}, {kCopy, "older copy"}};
  struct Case {
    Step step;
    BackupMode mode;
    FlowResult result;
    std::vector<std::string> boxes;
    Files files;
    std::vector<std::string> recycleBin;
  };
  // In recycle-bin mode every single failure leaves the files as they were, and only the failed
  // rename back leaves the old file at kAside. In keep-copy mode, once the older copy is recycled
  // it stays gone even when the save then fails.
  const Case cases[] = {
      {Step::kCreate, kToRecycleBin, kFailed, {Box(msg::kFileOpenError, kPath)}, before, {}},
      {Step::kWrite, kToRecycleBin, kFailed, {Box(msg::kFileWriteError)}, before, {}},
      {Step::kSync, kToRecycleBin, kFailed, {Box(msg::kFileWriteError)}, before, {}},
      {Step::kClose, kToRecycleBin, kFailed, {Box(msg::kFileCloseError)}, before, {}},
      {Step::kRenameOld, kToRecycleBin, kFailed, {Box(msg::kRenameError, kPath)}, before, {}},
      {Step::kRenameIn, kToRecycleBin, kFailed, {Box(msg::kRenameError, kPath)}, before, {}},
      // The old file stays where it was set aside, and the box says where.
      {Step::kRenameInAndBack,
       kToRecycleBin,
       kFailed,
       {Box(msg::kRenameError, kPath), Box(msg::kRenameError, kAside)},
       {{kAside, "old file"}, {kCopy, "older copy"}},
       {}},
      {Step::kRecycle, kToRecycleBin, kFailed, {Box(msg::kRenameError, kPath)}, before, {}},
      {Step::kEveryRename, kToRecycleBin, kFailed, {Box(msg::kRenameError, kPath)}, before, {}},

      {Step::kCreate, kKeepCopy, kFailed, {Box(msg::kFileOpenError, kPath)}, before, {}},
      {Step::kWrite, kKeepCopy, kFailed, {Box(msg::kFileWriteError)}, before, {}},
      {Step::kSync, kKeepCopy, kFailed, {Box(msg::kFileWriteError)}, before, {}},
      {Step::kClose, kKeepCopy, kFailed, {Box(msg::kFileCloseError)}, before, {}},
      // The older copy cannot go to the recycle bin: nothing is replaced.
      {Step::kRecycle, kKeepCopy, kFailed, {Box(msg::kRenameError, kCopy)}, before, {}},
      // No copy can be made: the box says so and the save replaces the file.
      {Step::kRenameOld,
       kKeepCopy,
       kDone,
       {Box(msg::kRenameError, kPath)},
       {{kPath, kNew}},
       {kCopy}},
      {Step::kRenameIn,
       kKeepCopy,
       kFailed,
       {Box(msg::kRenameError, kPath)},
       {{kPath, "old file"}},
       {kCopy}},
      {Step::kRenameInAndBack,
       kKeepCopy,
       kFailed,
       {Box(msg::kRenameError, kPath), Box(msg::kRenameError, kCopy)},
       {{kCopy, "old file"}},
       {kCopy}},
      {Step::kEveryRename,
       kKeepCopy,
       kFailed,
       {Box(msg::kRenameError, kPath), Box(msg::kRenameError, kPath)},
       {{kPath, "old file"}},
       {kCopy}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << static_cast<int>(c.mode) << ", failing: " << StepName(c.step));
    Saved s;
    MemoryFileSystem files;
    for (const auto& [path, text] : before) files.files[path] = Bytes(text);
    MakeFail(c.step, c.mode, files);
    ScriptedPrompter ui;
    // Each case starts from the same two files with exactly one failure set.
    EXPECT_EQ(Save(s, files, ui, c.mode), c.result);
    EXPECT_EQ(BoxesOf(ui), c.boxes);
    EXPECT_EQ(s.Files(files), c.files);
    EXPECT_EQ(files.recycleBin, c.recycleBin);
    // Only ever the older copy goes there.
    EXPECT_EQ(files.recycled,
              std::vector<std::vector<uint8_t>>(c.recycleBin.size(), Bytes("older copy")));
  }
}

TEST(WriterSafeSaveTest, FailureAtEveryWriteLeavesTheOldFilesUntouched) {
  Saved s;
  MemoryFileSystem probe;
  ScriptedPrompter probeUi;
  ASSERT_EQ(Save(s, probe, probeUi, BackupMode::kKeepCopy), FlowResult::kDone);
  // A save that succeeds counts how many writes one save makes, so the loop below can fail each of
  // them in turn.
  const int writes = probe.writes;
  ASSERT_GT(writes, 30);

  for (BackupMode mode : {BackupMode::kToRecycleBin, BackupMode::kKeepCopy}) {
    // Every failing write gives one write-error box. It leaves the files exactly as before, which
    // also means no temporary file remains.
    for (int failAt = 0; failAt < writes; ++failAt) {
      SCOPED_TRACE(testing::Message()
                   << "mode " << static_cast<int>(mode) << " failure " << failAt);
      MemoryFileSystem files;
      files.files[kPath] = Bytes("old file");
      files.files[kCopy] = Bytes("older copy");
      const auto before = files.files;
      files.failWriteAt = failAt;
      ScriptedPrompter ui;
      EXPECT_EQ(Save(s, files, ui, mode), FlowResult::kFailed);
      EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileWriteError});
      EXPECT_EQ(files.files, before);
      // The bin stays empty, so the older copy is recycled only after every write has succeeded.
      EXPECT_TRUE(files.recycleBin.empty());
    }
  }
}

TEST(WriterSafeSaveTest, TheProgramsOwnNames) {
  // A temporary name is "~zk", decimal digits and ".tmp" in lower case. An aside name is "~zk",
  // digits, "-" and a non-empty rest, which may itself look like a temporary name.
  for (const char* name : {"~zk0.tmp", "~zk7.tmp", "~zk42.tmp", "~zk123.tmp"}) {
    EXPECT_TRUE(IsSaveTemporaryName(name)) << name;
    EXPECT_FALSE(IsSaveAsideName(name)) << name;
  }
  for (const char* name : {"~zk0-centro.tod", "~zk12-a", "~zk3-~zk4.tmp"}) {
    EXPECT_TRUE(IsSaveAsideName(name)) << name;
    EXPECT_FALSE(IsSaveTemporaryName(name)) << name;
  }
  // Missing digits, letters in place of digits, a wrong prefix or case, extra or missing suffix
  // characters, an empty rest, other names and the empty string match neither.
  for (const char* name :
       {"~zk.tmp", "~zka.tmp", "zk1.tmp", "~zk1.tmpx", "~zk1.tm", "~ZK1.TMP", "~zk1tmp",
        "x~zk1.tmp", "~zk1-", "~zk-centro.tod", "~conv.tmp", "centro.tod", ""}) {
    EXPECT_FALSE(IsSaveTemporaryName(name)) << name;
    EXPECT_FALSE(IsSaveAsideName(name)) << name;
  }
  EXPECT_EQ(SaveTemporaryName(5), "~zk5.tmp");
  EXPECT_EQ(SaveAsideName(2, "centro.tod"), "~zk2-centro.tod");
}

TEST(WriterSafeSaveTest, LeftoversOfAnInterruptedSaveGoAtTheNextSaveIntoTheFolder) {
  Saved s;
  MemoryFileSystem files;
  // Leftovers in the saved folder that carry the program's names: two temporary files, one of them
  // at the very name this save then uses, and one set-aside file.
  const std::map<std::string, std::string> mine = {{"/horarios/~zk0.tmp", "half"},
                                                   {"/horarios/~zk17.tmp", "whole"},
                                                   {"/horarios/~zk3-otro.tod", "set aside"}};
  // Near misses of those names, and program names in a subfolder or another folder, must be left
  // alone.
  const std::map<std::string, std::string> users = {
      {"/horarios/~zk.tmp", "u1"},      {"/horarios/~zka.tmp", "u2"},
      {"/horarios/zk1.tmp", "u3"},      {"/horarios/~zk1.tmpx", "u4"},
      {"/horarios/notas.tmp", "u5"},    {"/horarios/~ZK2.TMP", "u6"},
      {"/horarios/sub/~zk1.tmp", "u7"}, {"/otra/~zk0.tmp", "u8"},
      {"/otra/~zk1-centro.tod", "u9"},  {"/horarios/~zk-centro.tod", "u10"}};
  for (const auto& [path, text] : mine) files.files[path] = Bytes(text);
  for (const auto& [path, text] : users) files.files[path] = Bytes(text);
  ScriptedPrompter ui;
  ASSERT_EQ(Save(s, files, ui, BackupMode::kKeepCopy), FlowResult::kDone);
  std::map<std::string, std::string> expected = users;
  expected[kPath] = kNew;
  EXPECT_EQ(s.Files(files), expected);
  // Temporary leftovers are removed outright, while the set-aside file goes to the recycle bin.
  EXPECT_EQ(files.recycleBin, std::vector<std::string>{"/horarios/~zk3-otro.tod"});
  EXPECT_TRUE(ui.AskedIds().empty());
}

// The portable implementation's recycle bin is the trash folder of the desktop.
TEST(WriterSafeSaveTest, RealFiles) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "sub");  // folders are not listed
  // With XDG_DATA_HOME inside the temporary folder, the trash is created under sub/data/Trash,
  // with files and info folders.
  SetEnvironment("XDG_DATA_HOME", (dir.path() / "sub" / "data").string());
  SaveTwiceOverRealFiles(dir, PortableFileSystem());
  SetEnvironment("XDG_DATA_HOME", "");
  EXPECT_EQ(dir.Read("sub/data/Trash/files/~zk1-centro.tod"), "set aside before a crash");
  // The expectations are a leftover set-aside file with index 1 and the old file, set aside as
  // ~zk0-centro.tod holding the saved school's bytes, both in the trash with a .trashinfo entry.
  EXPECT_EQ(dir.Read("sub/data/Trash/files/~zk0-centro.tod"), SavedSchoolBytes());
  EXPECT_TRUE(
      std::filesystem::exists(dir.path() / "sub/data/Trash/info/~zk0-centro.tod.trashinfo"));
}

#ifdef _WIN32
// The program's own implementation: Win32 calls, and the shell's recycle bin.
TEST(WriterSafeSaveTest, RealFilesThroughWin32) {
  TempDir dir;
  // The same two saves through Win32FileSystem; this test is built only on Windows.
  SaveTwiceOverRealFiles(dir, Win32FileSystem());
}
#endif

}  // namespace
}  // namespace zekodis
