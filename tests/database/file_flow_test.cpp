// The open and save flows with scripted dialogs, on real files in a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "database/file_flows.h"
#include "database/tod_writer.h"
#include "database/undo.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "support/buffer_growth_failure.h"
#include "support/flow_result_print.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Records each host callback and returns scripted answers, so a test can assert which bookkeeping
// steps a flow took.
class RecordingHost : public FileFlowHost {
 public:
  // Stays kNoBox unless a test sets the answer the ask-to-save step should give.
  int askSaveAnswer = kNoBox;
  std::vector<std::string> recent;
  std::vector<std::pair<std::string, int>> conversions;
  std::string convertTo;
  int statusShown = 0;
  int opened = 0;
  int saves = 0;

  int AskSave() override { return askSaveAnswer; }
  void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }
  void ShowFileNameInStatus() override { ++statusShown; }
  void DocumentOpened() override { ++opened; }
  void BeforeSave() override { ++saves; }
  // Logs path and stage and returns convertTo as the converted file; a test clears it to make the
  // conversion fail.
  std::string ConvertOldTimetable(const std::string& path, int stage) override {
    conversions.emplace_back(path, stage);
    return convertTo;
  }
};

std::string Text(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// Each test gets a fresh folder, an empty document and one context tying document, prompts,
// dialogs, the real file system, host and undo history together; school holds SmallSchool's bytes.
struct FileFlowFixture : testing::Test {
  TempDir dir;
  TimetableDocument doc;
  ScriptedPrompter ui;
  ScriptedFileDialogs dialogs;
  RecordingHost host;
  UndoHistory undo;
  FileFlowContext ctx{doc, ui, dialogs, PortableFileSystem(), host, &undo};
  std::string school = Text(SmallSchool().Build());

  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
  // Sorted so comparisons do not depend on directory order.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileFlowFixture, OpeningATimetableDoesTheBookkeeping) {
  std::string path = dir.Write("Centro.TOD", school);
  // A pending data mark must give way to the flags a freshly opened file gets.
  doc.modified.set_word(ModifiedFlags::kData);
  ASSERT_EQ(OpenTimetableFile(ctx, path), FlowResult::kDone);
  EXPECT_EQ(doc.Count(kSubjects), 3);
  // The document name drops the extension and keeps the base name's case.
  EXPECT_EQ(doc.fileName, Path("Centro"));
  EXPECT_EQ(host.recent, std::vector<std::string>{Path("Centro")});
  // The default folder becomes the file's folder with a trailing separator.
  EXPECT_EQ(ctx.defaultFolder, (dir.path() / "").string());
  EXPECT_EQ(doc.modified.word(), ModifiedFlags::kKindMarksAll | ModifiedFlags::kSinceSnapshot);
  EXPECT_EQ(host.statusShown, 1);
  EXPECT_EQ(host.opened, 1);
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST_F(FileFlowFixture, OpeningRefusals) {
  struct Case {
    std::string name;
    std::string bytes;
    int answer;
    FlowResult result;
    std::vector<int> asked;
  };
  // Every case must leave the document's fingerprint unchanged: a .txt name fails without asking,
  // an empty file gives a data error, and the three two-byte headers lead to the recover question,
  // a version warning or a data error.
  const Case cases[] = {
      {"centro.txt", school, kNoBox, FlowResult::kFailed, {}},
      {"vacio.tod", "", kNoBox, FlowResult::kFailed, {msg::kDataError}},
      {"v17.tod", std::string("\x11\x06", 2), kAnswerNo, FlowResult::kDeclined, {msg::kRecover}},
      {"v19.tod",
       std::string("\x13\x06", 2),
       kNoBox,
       FlowResult::kFailed,
       {msg::kLooksLikeVersion}},
      {"v2.tod", std::string("\x02\x06", 2), kNoBox, FlowResult::kFailed, {msg::kDataError}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPrompter asked;
    // Only the case that asks gets an answer; No turns it into kDeclined.
    if (c.answer != kNoBox) asked.Answer(c.answer);
    FileFlowContext flow{doc, asked, dialogs, PortableFileSystem(), host, &undo};
    std::vector<uint8_t> before = Fingerprint(doc);
    EXPECT_EQ(OpenTimetableFile(flow, dir.Write(c.name, c.bytes)), c.result);
    EXPECT_EQ(asked.AskedIds(), c.asked);
    EXPECT_EQ(Fingerprint(doc), before);
  }
  // A missing path fails without a message and adds nothing to the recent files.
  EXPECT_EQ(OpenTimetableFile(ctx, Path("falta.tod")), FlowResult::kFailed);
  EXPECT_TRUE(ui.AskedIds().empty());
  EXPECT_TRUE(host.recent.empty());
}

// The second buffer the read grows holds the labels, the first part taken from the file.
TEST_F(FileFlowFixture, RunningOutOfMemoryWhileOpeningLeavesNothingToSaveOverTheOldFile) {
  std::string centro = dir.Write("centro.tod", school);
  ASSERT_EQ(OpenTimetableFile(ctx, centro), FlowResult::kDone);
  std::string other = dir.Write("otro.tod", school);
  host.statusShown = 0;
  host.opened = 0;
  {
    // The failure holds only inside this block, so the later save runs with normal memory.
    BufferGrowthFailure failure(1);
    EXPECT_EQ(OpenTimetableFile(ctx, other), FlowResult::kFailed);
  }
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{kBuiltinNoMemory});
  // The failed open still empties the document and its name, so the next save cannot overwrite
  // centro.tod.
  EXPECT_EQ(doc.fileName, "");
  EXPECT_EQ(doc.Count(kSubjects), 0);
  EXPECT_EQ(host.statusShown, 1);  // the status bar shows no name
  EXPECT_EQ(host.opened, 1);       // the editor takes the empty notes text

  // Without a name the save fails with kNoFileName, and both files stay as they were.
  EXPECT_EQ(SaveTimetable(ctx), FlowResult::kFailed);
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{kBuiltinNoMemory, msg::kNoFileName}));
  EXPECT_EQ(dir.Read("centro.tod"), school);
  EXPECT_EQ(Files(), (std::vector<std::string>{"centro.tod", "otro.tod"}));
}

TEST_F(FileFlowFixture, OlderVersionsGoThroughTheConversionAndItsFileIsDeleted) {
  std::string old = dir.Write("viejo.to5", "old contents");
  // The host hands back ~conv.tmp as the converted file, which the flow opens and then deletes.
  host.convertTo = dir.Write("~conv.tmp", school);
  ASSERT_EQ(OpenTimetableFile(ctx, old), FlowResult::kDone);
  // The stage passed is 2 for this .to5 file and 10 for the v12 header below.
  EXPECT_EQ(host.conversions, (std::vector<std::pair<std::string, int>>{{old, 2}}));
  // The document takes the old file's base name, not the temporary file's.
  EXPECT_EQ(doc.fileName, Path("viejo"));
  EXPECT_TRUE(host.recent.empty());  // only ".tod" files go to the recent files
  EXPECT_EQ(Files(), std::vector<std::string>{"viejo.to5"});

  std::string v12 = dir.Write("v12.tod", std::string("\x0C\x06", 2));
  host.convertTo.clear();
  // The scripted Yes answers the question this header raises; conversion is then tried at stage
  // 10, and the empty convertTo makes the open fail.
  ui.Answer(kAnswerYes);
  EXPECT_EQ(OpenTimetableFile(ctx, v12), FlowResult::kFailed);
  EXPECT_EQ(host.conversions.back(), std::make_pair(v12, 10));
}

TEST_F(FileFlowFixture, OpenDialogAsksToSaveFiltersAndRetriesAMissingFile) {
  // Cancel at the ask-to-save step ends the flow before any dialog opens.
  host.askSaveAnswer = kAnswerCancel;
  EXPECT_EQ(FileNameFlow(ctx, kFileKindTimetable, FileFlowMode::kOpen), FlowResult::kCancelled);
  EXPECT_TRUE(dialogs.requests().empty());

  host.askSaveAnswer = kAnswerNo;
  doc.fileName = Path("actual");
  std::string path = dir.Write("otro.tod", school);
  // The first choice is missing, which shows kFileNotFound with the path and reopens the dialog;
  // the second opens.
  dialogs.Choose(Path("falta.tod")).Choose(path);
  ASSERT_EQ(FileNameFlow(ctx, kFileKindTimetable, FileFlowMode::kOpen), FlowResult::kDone);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileNotFound});
  EXPECT_EQ(ui.Boxes()[0].text,
            std::string(LoadMessage(msg::kFileNotFound)) + "\n" + Path("falta.tod"));
  const FileDialogRequest& request = dialogs.requests()[0];
  EXPECT_FALSE(request.save);
  EXPECT_EQ(request.patterns,
            (std::vector<std::string>{"*.tod", "*.to6", "*.to5", "*.to4", "*.to3"}));
  EXPECT_EQ(request.folder, (dir.path() / "").string());
  // The proposed name is the current document's base name, without folder or extension.
  EXPECT_EQ(request.fileName, "actual");
  EXPECT_EQ(request.defaultExtension, "tod");
  EXPECT_EQ(dialogs.requests().size(), 2u);
  EXPECT_EQ(doc.fileName, Path("otro"));
}

TEST_F(FileFlowFixture, SaveAsReplacesTheExtensionAndAsksBeforeReplacing) {
  ASSERT_EQ(OpenTimetableFile(ctx, dir.Write("a.tod", school)), FlowResult::kDone);
  // Word 1 maps to kKeepCopy, so the replaced b.tod survives under another extension, checked
  // below.
  doc.SetParameterWord(tod::kBackupModeWord, 1);  // keep a backup copy
  doc.modified.MarkData();
  dir.Write("b.tod", "older b");
  // b.txt becomes b.tod, which exists: No chooses again, then Yes.
  dialogs.Choose(Path("b.txt")).Choose(Path("b.tod"));
  ui.Answer(kAnswerNo).Answer(kAnswerYes);
  ASSERT_EQ(SaveTimetableAs(ctx), FlowResult::kDone);
  EXPECT_EQ(ui.AskedIds(),
            (std::vector<int>{msg::kReplaceFileQuestion, msg::kReplaceFileQuestion}));
  EXPECT_EQ(ui.Boxes()[0].text, Path("b.tod") + "\n" + std::string(LoadMessage(msg::kFileExists)) +
                                    "\n" + std::string(LoadMessage(msg::kReplaceFileQuestion)));
  EXPECT_EQ(ui.Boxes()[0].style, kBoxYesNoCancel | kBoxQuestionNoDefault);
  EXPECT_EQ(dialogs.requests()[0].patterns, std::vector<std::string>{"*.tod"});
  EXPECT_EQ(dialogs.requests()[0].fileName, "a");
  EXPECT_EQ(dir.Read("b.to\xB1"), "older b");
  // The saved content must match what TimetableFileBytes makes of the document.
  EXPECT_EQ(dir.Read("b.tod"), Text(TimetableFileBytes(doc, "")));
  EXPECT_EQ(doc.fileName, Path("b"));
  EXPECT_EQ(host.recent.back(), Path("b"));
  // A successful save clears the data mark and kSinceSnapshot, leaving kKindMarksAll alone.
  EXPECT_EQ(doc.modified.word(), ModifiedFlags::kKindMarksAll);
  EXPECT_EQ(host.saves, 1);

  dialogs.Choose(Path("b.tod"));
  ui.Answer(kAnswerCancel);
  // Cancelling at the replace question or in the dialog ends as kCancelled without another
  // BeforeSave.
  EXPECT_EQ(SaveTimetableAs(ctx), FlowResult::kCancelled);
  dialogs.Cancel();
  EXPECT_EQ(SaveTimetableAs(ctx), FlowResult::kCancelled);
  EXPECT_EQ(host.saves, 1);
}

TEST_F(FileFlowFixture, SaveUnderTheCurrentName) {
  // A document never opened has no name, so saving under the current name fails with kNoFileName.
  EXPECT_EQ(SaveTimetable(ctx), FlowResult::kFailed);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kNoFileName});
  ASSERT_EQ(OpenTimetableFile(ctx, dir.Write("c.tod", school)), FlowResult::kDone);
  // With word 7 the save leaves no backup copy: only c.tod remains.
  doc.SetParameterWord(tod::kBackupModeWord, 7);
  EXPECT_EQ(FileNameFlow(ctx, kFileKindTimetable, FileFlowMode::kSaveCurrentName),
            FlowResult::kDone);
  EXPECT_EQ(dir.Read("c.tod"), Text(TimetableFileBytes(doc, "")));
  EXPECT_TRUE(dialogs.requests().empty());
  EXPECT_EQ(Files(), std::vector<std::string>{"c.tod"});
}

TEST(BackupModeOfTest, ParameterWordElevenNamesTheMode) {
  const std::pair<uint16_t, BackupMode> cases[] = {{0, BackupMode::kToRecycleBin},
                                                   {1, BackupMode::kKeepCopy},
                                                   {2, BackupMode::kReplace},
                                                   {0x1111, BackupMode::kReplace}};
  TimetableDocument doc;
  for (const auto& [word, mode] : cases) {
    doc.SetParameterWord(tod::kBackupModeWord, word);
    EXPECT_EQ(BackupModeOf(doc), mode) << word;
  }
}

TEST_F(FileFlowFixture, FailedSaveLeavesTheDocumentAndItsFlagsUnchanged) {
  ASSERT_EQ(OpenTimetableFile(ctx, dir.Write("d.tod", school)), FlowResult::kDone);
  doc.modified.MarkData();
  uint32_t flags = doc.modified.word();
  // The folder no/existe does not exist, so creating the output fails with kFileOpenError.
  dialogs.Choose(Path("no/existe/e.tod"));
  EXPECT_EQ(SaveTimetableAs(ctx), FlowResult::kFailed);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileOpenError});
  // The modified flags and the name stay as they were, so the changes still count as unsaved.
  EXPECT_EQ(doc.modified.word(), flags);
  EXPECT_EQ(doc.fileName, Path("d"));
}

TEST_F(FileFlowFixture, ChooseOnlyModesAndTheFixedTableName) {
  std::string name;
  // Choose-only modes return the name with the kind's extension, .dbf here and .cdg for the Cdg
  // mode, and write nothing.
  dialogs.Choose(Path("lista.txt"));
  EXPECT_EQ(FileNameFlow(ctx, kFileKindTable, FileFlowMode::kChooseName, &name), FlowResult::kDone);
  EXPECT_EQ(name, Path("lista.dbf"));
  dialogs.Choose(Path("x.txt"));
  EXPECT_EQ(FileNameFlow(ctx, kFileKindTable, FileFlowMode::kChooseCdgName, &name),
            FlowResult::kDone);
  EXPECT_EQ(name, Path("x.cdg"));

  std::string fixed = Path("horario.dbf");
  // Choosing another name shows kTableNameMustBeFixed, and the dialog reopens with horario.dbf
  // proposed.
  dialogs.Choose(Path("otro.dbf")).Choose(fixed);
  ui.Answer(kAnswerNo);
  class TableHost : public RecordingHost {
   public:
    std::string written;
    // Takes over the write so the test sees the path without any file being created.
    FlowResult WriteFileOfKind(int kind, const std::string& path, BackupMode, bool) override {
      return written = path, FlowResult::kDone;
    }
  } tableHost;
  FileFlowContext flow{doc, ui, dialogs, PortableFileSystem(), tableHost, &undo};
  EXPECT_EQ(FileNameFlow(flow, kFileKindTable, FileFlowMode::kSaveFixedTable, &fixed),
            FlowResult::kDone);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kTableNameMustBeFixed});
  EXPECT_EQ(dialogs.requests().back().fileName, "horario.dbf");
  EXPECT_EQ(tableHost.written, fixed);
  // Nothing lands on disk because the host did the writing.
  EXPECT_EQ(Files(), std::vector<std::string>{});
}

TEST_F(FileFlowFixture, TextOutputsOfferToAppend) {
  class TextHost : public RecordingHost {
   public:
    bool append = false;
    FlowResult WriteFileOfKind(int, const std::string&, BackupMode, bool a) override {
      return append = a, FlowResult::kDone;
    }
  } textHost;
  // An existing output file makes the flow ask whether to replace or append.
  dir.Write("salida.txt", "ya");
  FileFlowContext flow{doc, ui, dialogs, PortableFileSystem(), textHost, &undo};
  // The first replace-or-append answer cancels and the dialog reopens; the second picks append,
  // which reaches WriteFileOfKind as true.
  dialogs.Choose(Path("salida.txt"))
      .Choose(Path("salida.txt"))
      .ReplaceOrAppend(kAppendCancel)
      .ReplaceOrAppend(kAppendData);
  EXPECT_EQ(FileNameFlow(flow, kFileKindTextOutput, FileFlowMode::kSaveWithDialog),
            FlowResult::kDone);
  EXPECT_TRUE(textHost.append);
  // Every scripted choice and answer was used.
  EXPECT_EQ(dialogs.Unused(), 0u);
}

}  // namespace
}  // namespace zekodis
