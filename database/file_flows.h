#pragma once
// The file-name flows of the menus: the open and save dialogs with the suite's extensions, the
// overwrite question, opening a timetable file of any accepted version, saving it, and the
// bookkeeping after success (current file name, recent files, default folder, modified flags,
// status bar). The dialogs and the program around the flows sit behind small interfaces, so the
// flows run the same in the program, on the command line and in tests.
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/file_system.h"
#include "database/flow_result.h"
#include "database/safe_save.h"
#include "database/timetable_document.h"
#include "database/tod_reader.h"
#include "shell/file_helpers.h"
#include "shell/prompter.h"

namespace zekodis {

class UndoHistory;

enum FileKindId : int {
  kFileKindTimetable = 6,
  kFileKindEditorText = 12,
  kFileKindTable = 13,
  kFileKindTextOutput = 14,
  kFileKindTextOutput2 = 15,
  kFileKindElementsAppend = 16,  // 16..19: the elements of kinds 0..3 taken from a file
};

// What a file-name flow does.
enum class FileFlowMode {
  kOpen,             // the open dialog, then the file is read
  kSaveCurrentName,  // written under the document's name, without a dialog
  kSaveWithDialog,   // the save dialog, then the file is written
  kSaveFixedTable,   // the same for a table whose name should stay the preselected one
  kChooseName,       // the save dialog only: the chosen name is the result
  kChooseCdgName,    // the same with the ".cdg" extension
};

enum AuxFileKind : int {
  kAuxHtml = 5,
  kAuxColourTables = 6,
  kAuxPalette = 7,
  kAuxPrintFonts = 9,
  kAuxText = 12,
};

// The pattern of a file kind ("*.tod"), and of the auxiliary kinds.
std::string_view FileKindPattern(int kind);
std::string_view AuxKindPattern(int kind);
// The name with its extension (after the last dot of the file part) replaced by the pattern's.
std::string WithExtension(const std::string& path, std::string_view pattern);
// Folder with its trailing separator; empty when the path has none.
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);
std::string WithoutExtension(const std::string& path);

struct FileDialogRequest {
  bool save = false;
  std::vector<std::string> patterns;  // each is its own description and filter
  std::string folder;                 // where the dialog starts
  std::string fileName;               // the preselected name
  std::string defaultExtension;       // without the dot
};

// The standard open and save dialogs: hide the read-only box, the path must exist, the current
// directory is not changed.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen full path; nullopt on Cancel.
  virtual std::optional<std::string> Choose(const FileDialogRequest& request) = 0;
  // Dialog AnexarArc for an existing text output: 0 Cancel, 1 "Reemplazarlo", 2 "Anexarle datos".
  virtual int AskReplaceOrAppend(const std::string& path) = 0;
};

enum ReplaceOrAppend : int { kAppendCancel = 0, kAppendReplace = 1, kAppendData = 2 };

// Answers the dialogs from a script and records what they were asked.
class ScriptedFileDialogs : public FileDialogs {
 public:
  ScriptedFileDialogs& Choose(std::string path);
  ScriptedFileDialogs& Cancel();
  ScriptedFileDialogs& ReplaceOrAppend(int answer);
  const std::vector<FileDialogRequest>& requests() const { return requests_; }
  size_t Unused() const { return choices_.size() + appendAnswers_.size(); }

  std::optional<std::string> Choose(const FileDialogRequest& request) override;
  int AskReplaceOrAppend(const std::string& path) override;

 private:
  std::deque<std::optional<std::string>> choices_;
  std::deque<int> appendAnswers_;
  std::vector<FileDialogRequest> requests_;
};

// What the flows need from the program around them. The defaults do nothing.
class FileFlowHost {
 public:
  virtual ~FileFlowHost() = default;
  // AskSave before a document is left: kAnswerCancel stops an open.
  virtual int AskSave() { return kNoBox; }
  virtual void AddToRecentFiles(const std::string& pathWithoutExtension) {}
  virtual void ShowFileNameInStatus() {}
  // After a timetable file was opened: the editor takes the document's notes text.
  virtual void DocumentOpened() {}
  // Before a timetable file is written: the document takes the editor's text.
  virtual void BeforeSave() {}
  // Converts an older timetable file from stage on and returns the version-18 temporary file it
  // made; empty when a step failed or no conversion is available (a message said why).
  virtual std::string ConvertOldTimetable(const std::string& path, int stage) { return {}; }
  // The readers, writers and importers of the other kinds: kDone, or why not.
  virtual FlowResult ReadFileOfKind(int kind, const std::string& path) {
    return FlowResult::kFailed;
  }
  virtual FlowResult ImportFile(int kind, const std::string& path) { return FlowResult::kFailed; }
  virtual FlowResult WriteFileOfKind(int kind, const std::string& path, BackupMode backupMode,
                                     bool append) {
    return FlowResult::kFailed;
  }
};

struct FileFlowContext {
  FileFlowContext(TimetableDocument& d, Prompter& u, FileDialogs& fd, FileSystem& fs,
                  FileFlowHost& h, UndoHistory* history = nullptr)
      : doc(d), ui(u), dialogs(fd), files(fs), host(h), undo(history) {}

  TimetableDocument& doc;
  Prompter& ui;
  FileDialogs& dialogs;
  FileSystem& files;
  FileFlowHost& host;
  UndoHistory* undo = nullptr;
  std::string defaultFolder;  // the folder last used on a fixed drive, with its separator
  std::string programFolder;
  std::string centreName;
  TodReadOptions readOptions;
};

// The conversion stage of a timetable file's name: ".to3" 0 ... ".to7" 4, ".tod" 5; -1 for any
// other name.
int StageOfName(const std::string& path);
inline constexpr int kNoConversionStage = 16;  // a version-18 file

// Where the conversion chain starts for an existing timetable file: from its name, and for a
// ".tod" from its version test, which asks whether an older version is to be converted. kDone
// with the stage (kNoConversionStage for a version-18 file); kFailed for a name that is not a
// timetable file's or after a message; kDeclined when the conversion was declined.
FlowResult ConversionStageOf(const std::string& path, Prompter& ui, int& stage);

// kDone opened; kFailed not opened (missing, not a timetable file's name, or a message said why);
// kDeclined the conversion of an older version was declined.
FlowResult OpenTimetableFile(FileFlowContext& ctx, const std::string& path);

// kDone when the file was read or written (or, for the choose modes, a name was chosen and put in
// name); kCancelled at a dialog or question; kFailed after a message; kDeclined the conversion of
// an old timetable file was declined. A given name preselects the file and the folder.
FlowResult FileNameFlow(FileFlowContext& ctx, int kind, FileFlowMode mode,
                        std::string* name = nullptr);

// "Grabar": message 323 (kFailed) when the document has no file name, else the save under it:
// kDone or kFailed. "Grabar como...": the save dialog: kDone, kCancelled or kFailed.
FlowResult SaveTimetable(FileFlowContext& ctx);
FlowResult SaveTimetableAs(FileFlowContext& ctx);

// The backup-copy mode of the document (parameter word 11).
BackupMode BackupModeOf(const TimetableDocument& doc);

// What the auxiliary files hold: the colour tables of the settings file and the first 496 bytes
// of the print-fonts block.
struct AuxFileData {
  std::span<uint8_t> colourTables;                   // 1344 bytes
  std::span<uint8_t> printFonts;                     // 496 bytes
  std::span<const std::span<const uint8_t>> pieces;  // an HTML page, written piece by piece
};

// AuxFileFlow for colour tables, palettes and print fonts, opening (kOpen) or saving with the
// dialog (any other mode): kDone read or written, kCancelled at the dialog or the overwrite
// question, kFailed after a message.
FlowResult AuxFileFlow(FileFlowContext& ctx, int kind, FileFlowMode mode, AuxFileData& data);

// ChooseLabelFile: for opening, the chosen existing file open for reading; for saving, the new
// file open for reading and writing after the overwrite question and the backup copy. An empty
// handle when cancelled or failed. nameMessage -1 preselects the current file name.
FileHandle ChooseLabelFile(FileFlowContext& ctx, FileFlowMode mode, std::string_view pattern,
                           int nameMessage);

}  // namespace zekodis
