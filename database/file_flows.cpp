/*
 * Runs the menu flows that turn a file dialog into a read or a write. Kind numbers map to
 * extension patterns, DialogFor or SideFileDialog builds the dialog request, and ChooseSaveName
 * loops over the save dialog until the overwrite or append question settles a name. Opening a
 * timetable goes through ConversionStageOf, the host's conversion and ReadTimetableFile, after
 * which the document takes the opened name. Other kinds are handed to FileFlowHost, with an undo
 * snapshot taken first for element data. ScriptedFileDialogs answers the dialogs from queued
 * choices, so the same flows run without a window.
 */
#include "database/file_flows.h"

#include <array>

#include "database/aux_files.h"
#include "database/tod_version.h"
#include "database/tod_writer.h"
#include "database/undo.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Indexed by file kind: 6 is the timetable, 13 the table ("*.dbf"), 14 and 15 the text outputs,
// and 16 to 19, the element kinds taken from a file, share "*.tod". FileKindPattern folds larger
// kinds into this range.
constexpr std::array<std::string_view, 20> kKindPatterns = {
    "*.asd", "*.grd", "*.aud", "*.prd", "*.hod", "*.ind", "*.tod", "*.aad", "*.imd", "*.bld",
    "*.und", "*.imp", "*.txt", "*.dbf", "*.txt", "*.txt", "*.tod", "*.tod", "*.tod", "*.tod"};
// Indexed by auxiliary kind: 5 "*.htm", 6 "*.cod", 7 "*.pal", 9 "*.fue", 11 "*.cdg" for
// kChooseCdgName, 12 "*.txt".
constexpr std::array<std::string_view, 15> kAuxPatterns = {
    "*.bda", "*.bdg", "*.bdl", "*.bdp", "*.bdh", "*.htm", "*.cod", "*.pal",
    "*.dbf", "*.fue", "*.xml", "*.cdg", "*.txt", "*.sus", "*.aam"};
// Offered after "*.tod" only in the timetable open dialog; the chosen extension is kept so
// StageOfName can tell the stage.
constexpr std::string_view kOlderTimetablePatterns[] = {"*.to6", "*.to5", "*.to4", "*.to3"};
constexpr int kTextKindsFrom = 29;
// Auxiliary kind k reaches the host as 64 + k, so kAuxText 12 becomes 76, which ChooseSaveName
// does not treat as a text output.
constexpr int kFirstAuxFileKind = 64;  // the reader's and writer's kind of auxiliary kind k

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Index of the last dot inside the file part, else the path's length: "C:\a.b\plan" gives 11
// because its dot at 4 lies before the file part at 7, and "plan.TOD" gives 4.
size_t ExtensionAt(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.find_last_of('.');
  return dot == std::string::npos || dot < start ? path.size() : dot;
}

std::string_view ExtensionOfPattern(std::string_view pattern) {
  return pattern.starts_with("*.") ? pattern.substr(2) : pattern;
}

}  // namespace

// The extension keeps its dot and is compared ignoring case, so "PLAN.TO5" is stage 2; a name
// without an extension gives an empty view and -1.
int StageOfName(const std::string& path) {
  std::string_view extension = std::string_view(path).substr(ExtensionAt(path));
  constexpr std::string_view kStages[] = {".to3", ".to4", ".to5", ".to6", ".to7", ".tod"};
  for (int stage = 0; stage < 6; ++stage) {
    if (SameIgnoringCase(extension, kStages[stage])) return stage;
  }
  return -1;
}

namespace {

constexpr int kStageTod = 5;

// Only a path on a fixed drive replaces the default folder; any other leaves it as it was.
void RememberFolder(FileFlowContext& ctx, const std::string& path) {
  if (ctx.files.IsOnFixedDrive(path)) ctx.defaultFolder = FolderOf(path);
}

// The document now belongs to path: name, recent files, folder, clean flags, status bar.
void AfterTimetableSaved(FileFlowContext& ctx, const std::string& path) {
  ctx.doc.fileName = WithoutExtension(path);
  ctx.host.AddToRecentFiles(ctx.doc.fileName);
  RememberFolder(ctx, path);
  ctx.doc.modified.SetLoadedOrSaved();
  ctx.host.ShowFileNameInStatus();
}

FileDialogRequest DialogFor(FileFlowContext& ctx, bool save, std::vector<std::string> patterns,
                            const std::string* name) {
  FileDialogRequest request;
  request.save = save;
  request.patterns = std::move(patterns);
  // A given non-empty name wins over the document's; the folder then falls back to the current
  // directory and to the program folder, so "plan" without a separator starts in the current
  // directory.
  std::string preselected = name != nullptr && !name->empty() ? *name : ctx.doc.fileName;
  request.folder = FolderOf(preselected);
  if (request.folder.empty()) request.folder = ctx.files.CurrentDirectory();
  if (request.folder.empty()) request.folder = ctx.programFolder;
  request.fileName = FileNameOf(preselected);
  // Taken from the first pattern, so the timetable open dialog defaults to "tod" although older
  // patterns follow it.
  request.defaultExtension = std::string(ExtensionOfPattern(request.patterns.front()));
  return request;
}

std::vector<std::string> PatternsOf(int kind, bool opening) {
  std::vector<std::string> patterns = {std::string(FileKindPattern(kind))};
  if (opening && kind == kFileKindTimetable) {
    for (std::string_view older : kOlderTimetablePatterns) patterns.emplace_back(older);
  }
  return patterns;
}

// The overwrite question: Yes write, No choose again, Cancel stop.
int AskReplace(FileFlowContext& ctx, const std::string& path) {
  // ChooseSaveName writes on Yes, reopens the dialog on No and stops on any other answer.
  return ctx.ui.AskYesNoCancelLead(msg::kReplaceFileQuestion, kBoxQuestionNoDefault,
                                   msg::kFileExists, path);
}

// Kinds below 13 are read, the others imported. Element kinds 0 to 3 get an undo snapshot before
// the read and 16 to 19 before the import; a failed read leaves the modified flags and the name
// untouched.
FlowResult OpenOtherKind(FileFlowContext& ctx, int kind, const std::string& path) {
  if (kind < kFileKindTable) {
    if (IsElementKind(kind) && ctx.undo != nullptr) {
      ctx.undo->TakeSnapshot(ctx.doc, ctx.ui, kUndoActionOpenData, -1);
    }
    FlowResult result = ctx.host.ReadFileOfKind(kind, path);
    if (result != FlowResult::kDone) return result;
    if (kind < 5) ctx.doc.modified.MarkData();
    if (ctx.doc.fileName.empty()) ctx.doc.fileName = WithoutExtension(path);
    return FlowResult::kDone;
  }
  if (kind >= kFileKindElementsAppend &&
      kind < kFileKindElementsAppend + static_cast<int>(kElementKinds) && ctx.undo != nullptr) {
    ctx.undo->TakeSnapshot(ctx.doc, ctx.ui, kUndoActionAddData, -1);
  }
  return ctx.host.ImportFile(kind, path);
}

FlowResult OpenFlow(FileFlowContext& ctx, int kind, std::string* name) {
  // Only kinds below 7 ask to save first; Cancel there ends the flow before any dialog opens.
  if (kind < 7 && ctx.host.AskSave() == kAnswerCancel) return FlowResult::kCancelled;
  FileDialogRequest request = DialogFor(ctx, false, PatternsOf(kind, true), name);
  for (;;) {
    std::optional<std::string> chosen = ctx.dialogs.Choose(request);
    if (!chosen) return FlowResult::kCancelled;
    std::string path = *chosen;
    // Other kinds get their extension forced, so "plan.txt" chosen for kind 0 opens "plan.asd"; a
    // timetable keeps the typed one so ".to3" to ".to6" reach the conversion.
    if (kind != kFileKindTimetable && kind != kFileKindEditorText && kind < kTextKindsFrom) {
      path = WithExtension(path, FileKindPattern(kind));
    }
    if (!ctx.files.Exists(path)) {
      ctx.ui.ShowErrorWithText(msg::kFileNotFound, path, '\n');
      request.folder = FolderOf(path);
      request.fileName = FileNameOf(path);
      continue;
    }
    // Remembered before the read, so a failed read still moves the default folder.
    RememberFolder(ctx, path);
    if (kind == kFileKindTimetable) return OpenTimetableFile(ctx, path);
    return OpenOtherKind(ctx, kind, path);
  }
}

// append reaches only the host's writers. BeforeSave comes first so the editor's text is in the
// written document, and the name bookkeeping runs only on kDone.
FlowResult WriteOfKind(FileFlowContext& ctx, int kind, const std::string& path, bool append) {
  if (kind != kFileKindTimetable)
    return ctx.host.WriteFileOfKind(kind, path, BackupModeOf(ctx.doc), append);
  ctx.host.BeforeSave();
  FlowResult result =
      WriteTimetableFile(path, BackupModeOf(ctx.doc), ctx.doc, ctx.centreName, ctx.ui, ctx.files);
  if (result == FlowResult::kDone) AfterTimetableSaved(ctx, path);
  return result;
}

bool ChoosesOnly(FileFlowMode mode) {
  return mode == FileFlowMode::kChooseName || mode == FileFlowMode::kChooseCdgName;
}

// The save dialog until a name is settled: the path, or nullopt when cancelled. append is set
// when the user chose "Anexarle datos".
std::optional<std::string> ChooseSaveName(FileFlowContext& ctx, FileDialogRequest request, int kind,
                                          FileFlowMode mode, bool& append,
                                          std::string_view pattern) {
  // Kept across the loops: for kSaveFixedTable a different name asks kTableNameMustBeFixed, and No
  // puts this name back into the dialog instead of accepting the other.
  const std::string preselected = request.fileName;
  for (;;) {
    std::optional<std::string> chosen = ctx.dialogs.Choose(request);
    if (!chosen) return std::nullopt;
    request.folder = FolderOf(*chosen);
    request.fileName = FileNameOf(*chosen);
    if (mode == FileFlowMode::kSaveFixedTable && kind == kFileKindTable &&
        !SameIgnoringCase(FileNameOf(*chosen), preselected) &&
        ctx.ui.AskYesNo(msg::kTableNameMustBeFixed, kBoxIconQuestion) == kAnswerNo) {
      request.fileName = preselected;
      continue;
    }
    // The pattern's extension replaces the typed one before the existence check, so "plan.txt"
    // saved as a timetable is checked and written as "plan.tod".
    std::string path = WithExtension(*chosen, pattern);
    if (ChoosesOnly(mode)) return path;
    if (!ctx.files.Exists(path)) return path;
    // Text outputs ask replace or append instead: Cancel reopens the dialog rather than ending the
    // flow, and Replace returns with append false.
    if (kind == kFileKindTextOutput || kind == kFileKindTextOutput2) {
      int answer = ctx.dialogs.AskReplaceOrAppend(path);
      if (answer == kAppendCancel) continue;
      append = answer == kAppendData;
      return path;
    }
    int answer = AskReplace(ctx, path);
    if (answer == kAnswerYes) return path;
    if (answer != kAnswerNo) return std::nullopt;
  }
}

// "Grabar" of any kind: message 323 when the document has no file name.
FlowResult SaveUnderCurrentName(FileFlowContext& ctx, int kind, std::string_view pattern) {
  if (ctx.doc.fileName.empty()) {
    ctx.ui.ShowError(msg::kNoFileName);
    return FlowResult::kFailed;
  }
  // The document's name is kept without extension, so "plan" is written as "plan.tod" for a
  // timetable.
  return WriteOfKind(ctx, kind, ctx.doc.fileName + "." + std::string(ExtensionOfPattern(pattern)),
                     false);
}

FlowResult SaveFlow(FileFlowContext& ctx, int kind, FileFlowMode mode, std::string* name) {
  // kChooseCdgName takes auxiliary pattern 11, "*.cdg", whatever kind is given.
  std::string_view pattern =
      mode == FileFlowMode::kChooseCdgName ? AuxKindPattern(11) : FileKindPattern(kind);
  if (mode == FileFlowMode::kSaveCurrentName) return SaveUnderCurrentName(ctx, kind, pattern);
  FileDialogRequest request = DialogFor(ctx, true, {std::string(pattern)}, name);
  bool append = false;
  std::optional<std::string> path = ChooseSaveName(ctx, request, kind, mode, append, pattern);
  if (!path) return FlowResult::kCancelled;
  // Nothing is written; name receives the full path with the forced extension.
  if (ChoosesOnly(mode)) {
    if (name != nullptr) *name = *path;
    return FlowResult::kDone;
  }
  return WriteOfKind(ctx, kind, *path, append);
}

// What a reader of the auxiliary files said: 1 taken, 0 after a message.
FlowResult ReaderResult(int taken) {
  return taken == 1 ? FlowResult::kDone : FlowResult::kFailed;
}

// The dialogs of the auxiliary and label files start in the current file's folder.
FileDialogRequest SideFileDialog(const FileFlowContext& ctx, FileFlowMode mode,
                                 std::string_view pattern, const std::string& preselected) {
  FileDialogRequest request;
  request.save = mode != FileFlowMode::kOpen;
  request.patterns = {std::string(pattern)};
  // The current file's folder, else the remembered default; an unnamed document with no default
  // leaves it empty.
  request.folder = FolderOf(ctx.doc.fileName);
  if (request.folder.empty()) request.folder = ctx.defaultFolder;
  request.fileName = FileNameOf(preselected);
  request.defaultExtension = std::string(ExtensionOfPattern(pattern));
  return request;
}

}  // namespace

std::string_view FileKindPattern(int kind) {
  // Kinds 29 and 30 first; negative kinds get the timetable's pattern; kinds from 20 on wrap by
  // 16, so 37 gives index 5, "*.ind".
  if (kind == kTextKindsFrom) return "*.txt";
  if (kind == kTextKindsFrom + 1) return "*.dbf";
  if (kind < 0) return kKindPatterns[kFileKindTimetable];
  if (kind >= static_cast<int>(kKindPatterns.size())) kind %= 16;
  return kKindPatterns[kind];
}

std::string_view AuxKindPattern(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kAuxPatterns.size())) return kAuxPatterns[kAuxText];
  return kAuxPatterns[kind];
}

std::string WithExtension(const std::string& path, std::string_view pattern) {
  // "C:\x\plan.old" with "*.tod" gives "C:\x\plan.tod"; "plan" gives "plan.tod".
  return path.substr(0, ExtensionAt(path)) + "." + std::string(ExtensionOfPattern(pattern));
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithoutExtension(const std::string& path) {
  return path.substr(0, ExtensionAt(path));
}

BackupMode BackupModeOf(const TimetableDocument& doc) {
  // Value 0 sends the old file to the recycle bin, 1 keeps a copy, any other value replaces it.
  switch (doc.ParameterWord(tod::kBackupModeWord)) {
    case 0:
      return BackupMode::kToRecycleBin;
    case 1:
      return BackupMode::kKeepCopy;
    default:
      return BackupMode::kReplace;
  }
}

// Queued answers are consumed in order by the dialog's Choose; Cancel queues nullopt, which the
// flows take as a cancelled dialog.
ScriptedFileDialogs& ScriptedFileDialogs::Choose(std::string path) {
  choices_.emplace_back(std::move(path));
  return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::Cancel() {
  choices_.emplace_back(std::nullopt);
  return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::ReplaceOrAppend(int answer) {
  appendAnswers_.push_back(answer);
  return *this;
}

// Each request is recorded even when no answer is left; an empty queue answers as Cancel.
std::optional<std::string> ScriptedFileDialogs::Choose(const FileDialogRequest& request) {
  requests_.push_back(request);
  if (choices_.empty()) return std::nullopt;
  std::optional<std::string> choice = std::move(choices_.front());
  choices_.pop_front();
  return choice;
}

int ScriptedFileDialogs::AskReplaceOrAppend(const std::string&) {
  if (appendAnswers_.empty()) return kAppendCancel;
  int answer = appendAnswers_.front();
  appendAnswers_.pop_front();
  return answer;
}

// ".to3" to ".to7" give their stage without reading the file; only a ".tod" is opened for its
// version test, whose stage replaces 5.
FlowResult ConversionStageOf(const std::string& path, Prompter& ui, int& stage) {
  stage = StageOfName(path);
  if (stage < 0) return FlowResult::kFailed;
  if (stage != kStageTod) return FlowResult::kDone;
  TodVersionTest test = TestTimetableVersionOfFile(path, ui);
  if (test.result == TodVersionResult::kDeclined) return FlowResult::kDeclined;
  if (test.result == TodVersionResult::kFailed) return FlowResult::kFailed;
  stage = test.stage;
  return FlowResult::kDone;
}

// The conversion writes a temporary version-18 file, which is read and then removed whether or not
// the read succeeded; only after success do the flags, the undo history and the name change.
FlowResult OpenTimetableFile(FileFlowContext& ctx, const std::string& path) {
  if (!ctx.files.Exists(path)) return FlowResult::kFailed;
  int stage = 0;
  if (FlowResult result = ConversionStageOf(path, ctx.ui, stage); result != FlowResult::kDone)
    return result;
  std::string final = path;
  if (stage != kNoConversionStage) {
    final = ctx.host.ConvertOldTimetable(path, stage);
    if (final.empty()) return FlowResult::kFailed;
  }
  const std::string previousName = ctx.doc.fileName;
  int result = ReadTimetableFile(final, ctx.doc, ctx.ui, ctx.readOptions);
  // final differs from path only when a conversion made a temporary file, so the opened file
  // itself is not removed here.
  if (final != path) ctx.files.Remove(final);
  if (result != 1 && ctx.doc.fileName != previousName) {
    // Out of memory half-way: the document is a new, unnamed one, and the editor and the status
    // bar follow it.
    ctx.host.DocumentOpened();
    ctx.host.ShowFileNameInStatus();
  }
  if (result != 1) return FlowResult::kFailed;
  ctx.doc.modified.SetLoadedOrSaved();
  if (ctx.undo != nullptr) ctx.undo->ResetUndo(ctx.doc);
  // The name comes from the opened path, not the temporary one, so "plan.to5" becomes "plan" and
  // the next "Grabar" writes "plan.tod".
  ctx.doc.fileName = WithoutExtension(path);
  // Names with stages below 5, ".to3" to ".to7", are not added to the recent files.
  if (stage >= kStageTod) ctx.host.AddToRecentFiles(ctx.doc.fileName);
  RememberFolder(ctx, path);
  ctx.host.DocumentOpened();
  ctx.host.ShowFileNameInStatus();
  return FlowResult::kDone;
}

FlowResult FileNameFlow(FileFlowContext& ctx, int kind, FileFlowMode mode, std::string* name) {
  if (mode == FileFlowMode::kOpen) return OpenFlow(ctx, kind, name);
  return SaveFlow(ctx, kind, mode, name);
}

FlowResult SaveTimetable(FileFlowContext& ctx) {
  return SaveUnderCurrentName(ctx, kFileKindTimetable, FileKindPattern(kFileKindTimetable));
}

FlowResult SaveTimetableAs(FileFlowContext& ctx) {
  return FileNameFlow(ctx, kFileKindTimetable, FileFlowMode::kSaveWithDialog);
}

FlowResult AuxFileFlow(FileFlowContext& ctx, int kind, FileFlowMode mode, AuxFileData& data) {
  std::string_view pattern = AuxKindPattern(kind);
  // The text kind preselects a default name from the messages, the others the current file's name.
  std::string preselected =
      kind == kAuxText ? std::string(LoadMessage(msg::kAuxDefaultTextName)) : ctx.doc.fileName;
  FileDialogRequest request = SideFileDialog(ctx, mode, pattern, preselected);
  if (mode == FileFlowMode::kOpen) {
    for (;;) {
      std::optional<std::string> chosen = ctx.dialogs.Choose(request);
      if (!chosen) return FlowResult::kCancelled;
      std::string path = WithExtension(*chosen, pattern);
      if (!ctx.files.Exists(path)) {
        ctx.ui.ShowErrorWithText(msg::kFileNotFound, path, '\n');
        continue;
      }
      std::vector<uint8_t> bytes;
      if (!ReadWholeFile(path, ctx.ui, bytes)) return FlowResult::kFailed;
      // Colour tables, palette and print fonts are parsed here into data; other auxiliary kinds go
      // to the host as kind 64 + kind.
      switch (kind) {
        case kAuxColourTables:
          return ReaderResult(ReadColourTablesFile(bytes, path, data.colourTables, ctx.ui));
        case kAuxPalette:
          return ReaderResult(ReadPaletteFile(bytes, data.colourTables, ctx.ui));
        case kAuxPrintFonts:
          return ReaderResult(ReadPrintFontsFile(bytes, path, data.printFonts, ctx.ui));
        default:
          return ctx.host.ReadFileOfKind(kFirstAuxFileKind + kind, path);
      }
    }
  }
  bool append = false;
  // The mode passed is always kSaveWithDialog, so neither the choose-only modes nor the
  // fixed-table question apply here.
  std::optional<std::string> path = ChooseSaveName(ctx, request, kFirstAuxFileKind + kind,
                                                   FileFlowMode::kSaveWithDialog, append, pattern);
  if (!path) return FlowResult::kCancelled;
  std::vector<uint8_t> palette;
  std::span<const uint8_t> content;
  switch (kind) {
    case kAuxHtml:
      return WriteFileSafely(*path, BackupModeOf(ctx.doc), data.pieces, ctx.ui, ctx.files);
    case kAuxColourTables:
      // At most the file's size is written; a shorter span is written whole.
      content = data.colourTables.first(std::min(data.colourTables.size(), kColourTablesFileSize));
      break;
    case kAuxPalette:
      palette = FormatPalette(data.colourTables);
      content = palette;
      break;
    case kAuxPrintFonts:
      content = data.printFonts.first(std::min(data.printFonts.size(), kPrintFontsFileSize));
      break;
    default:
      return ctx.host.WriteFileOfKind(kFirstAuxFileKind + kind, *path, BackupModeOf(ctx.doc),
                                      false);
  }
  const std::span<const uint8_t> pieces[] = {content};
  return WriteFileSafely(*path, BackupModeOf(ctx.doc), pieces, ctx.ui, ctx.files);
}

FileHandle ChooseLabelFile(FileFlowContext& ctx, FileFlowMode mode, std::string_view pattern,
                           int nameMessage) {
  std::string preselected =
      nameMessage == -1 ? ctx.doc.fileName : std::string(LoadMessage(nameMessage));
  FileDialogRequest request = SideFileDialog(ctx, mode, pattern, preselected);
  if (mode == FileFlowMode::kOpen) {
    for (;;) {
      std::optional<std::string> chosen = ctx.dialogs.Choose(request);
      if (!chosen) return {};
      // The chosen path is used as it is, without forcing the pattern's extension.
      if (ctx.files.Exists(*chosen)) {
        FileHandle file = FileHandle::Open(*chosen, "rb");
        if (!file) ctx.ui.ShowError(msg::kFileReadError);
        return file;
      }
      ctx.ui.ShowErrorWithText(msg::kFileNotFound, *chosen, '\n');
    }
  }
  bool append = false;
  std::optional<std::string> path =
      ChooseSaveName(ctx, request, -1, FileFlowMode::kSaveWithDialog, append, pattern);
  if (!path) return {};
  // The backup copy is made before "w+b", which empties an existing file.
  KeepOldFile(*path, BackupModeOf(ctx.doc), ctx.ui, ctx.files);
  FileHandle file = FileHandle::Open(*path, "w+b");
  if (!file) ctx.ui.ShowErrorWithText(msg::kFileOpenError, *path, '\n');
  return file;
}

}  // namespace zekodis
