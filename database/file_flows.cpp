#include "database/file_flows.h"

#include <array>

#include "database/aux_files.h"
#include "database/tod_version.h"
#include "database/tod_writer.h"
#include "database/undo.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr std::array<std::string_view, 20> kKindPatterns = {
    "*.asd", "*.grd", "*.aud", "*.prd", "*.hod", "*.ind", "*.tod", "*.aad", "*.imd", "*.bld",
    "*.und", "*.imp", "*.txt", "*.dbf", "*.txt", "*.txt", "*.tod", "*.tod", "*.tod", "*.tod"};
constexpr std::array<std::string_view, 15> kAuxPatterns = {
    "*.bda", "*.bdg", "*.bdl", "*.bdp", "*.bdh", "*.htm", "*.cod", "*.pal",
    "*.dbf", "*.fue", "*.xml", "*.cdg", "*.txt", "*.sus", "*.aam"};
constexpr std::string_view kOlderTimetablePatterns[] = {"*.to6", "*.to5", "*.to4", "*.to3"};
constexpr int kTextKindsFrom = 29;
constexpr int kFirstAuxFileKind = 64;  // the reader's and writer's kind of auxiliary kind k

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

size_t ExtensionAt(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.find_last_of('.');
  return dot == std::string::npos || dot < start ? path.size() : dot;
}

std::string_view ExtensionOfPattern(std::string_view pattern) {
  return pattern.starts_with("*.") ? pattern.substr(2) : pattern;
}

// The conversion stage of a timetable file name: .to3 0 ... .to7 4, .tod 5; -1 otherwise.
int StageOfName(const std::string& path) {
  std::string_view extension = std::string_view(path).substr(ExtensionAt(path));
  constexpr std::string_view kStages[] = {".to3", ".to4", ".to5", ".to6", ".to7", ".tod"};
  for (int stage = 0; stage < 6; ++stage) {
    if (SameIgnoringCase(extension, kStages[stage])) return stage;
  }
  return -1;
}

constexpr int kStageTod = 5;
constexpr int kNoConversionStage = 16;  // a version-18 file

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
  std::string preselected = name != nullptr && !name->empty() ? *name : ctx.doc.fileName;
  request.folder = FolderOf(preselected);
  if (request.folder.empty()) request.folder = ctx.files.CurrentDirectory();
  if (request.folder.empty()) request.folder = ctx.programFolder;
  request.fileName = FileNameOf(preselected);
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
  return ctx.ui.AskYesNoCancelLead(msg::kReplaceFileQuestion, kBoxQuestionNoDefault, msg::kFileExists, path);
}

int OpenOtherKind(FileFlowContext& ctx, int kind, const std::string& path) {
  if (kind < kFileKindTable) {
    if (IsElementKind(kind) && ctx.undo != nullptr) {
      ctx.undo->TakeSnapshot(ctx.doc, ctx.ui, kUndoActionOpenData, -1);
    }
    int result = ctx.host.ReadFileOfKind(kind, path);
    if (result != 1) return 0;
    if (kind < 5) ctx.doc.modified.MarkData();
    if (ctx.doc.fileName.empty()) ctx.doc.fileName = WithoutExtension(path);
    return 1;
  }
  if (kind >= kFileKindElementsAppend && kind < kFileKindElementsAppend + static_cast<int>(kElementKinds) &&
      ctx.undo != nullptr) {
    ctx.undo->TakeSnapshot(ctx.doc, ctx.ui, kUndoActionAddData, -1);
  }
  return ctx.host.ImportFile(kind, path) == 1 ? 1 : 0;
}

int OpenFlow(FileFlowContext& ctx, int kind, std::string* name) {
  if (kind < 7 && ctx.host.AskSave() == kAnswerCancel) return 0;
  FileDialogRequest request = DialogFor(ctx, false, PatternsOf(kind, true), name);
  for (;;) {
    std::optional<std::string> chosen = ctx.dialogs.Choose(request);
    if (!chosen) return 0;
    std::string path = *chosen;
    if (kind != kFileKindTimetable && kind != kFileKindEditorText && kind < kTextKindsFrom) {
      path = WithExtension(path, FileKindPattern(kind));
    }
    if (!ctx.files.Exists(path)) {
      ctx.ui.ShowErrorWithText(msg::kFileNotFound, path, '\n');
      request.folder = FolderOf(path);
      request.fileName = FileNameOf(path);
      continue;
    }
    RememberFolder(ctx, path);
    if (kind == kFileKindTimetable) return OpenTimetableFile(ctx, path);
    return OpenOtherKind(ctx, kind, path);
  }
}

int WriteOfKind(FileFlowContext& ctx, int kind, const std::string& path, bool append) {
  if (kind != kFileKindTimetable) return ctx.host.WriteFileOfKind(kind, path, BackupModeOf(ctx.doc), append);
  ctx.host.BeforeSave();
  int result = WriteTimetableFile(path, BackupModeOf(ctx.doc), ctx.doc, ctx.centreName, ctx.ui, ctx.files);
  if (result == 1) AfterTimetableSaved(ctx, path);
  return result;
}

// The save dialog until a name is settled: the path, or nullopt when cancelled. append is set
// when the user chose "Anexarle datos".
std::optional<std::string> ChooseSaveName(FileFlowContext& ctx, FileDialogRequest request, int kind,
                                          int mode, bool& append, std::string_view pattern) {
  const std::string preselected = request.fileName;
  for (;;) {
    std::optional<std::string> chosen = ctx.dialogs.Choose(request);
    if (!chosen) return std::nullopt;
    request.folder = FolderOf(*chosen);
    request.fileName = FileNameOf(*chosen);
    if (mode == kFlowSaveFixedTable && kind == kFileKindTable &&
        !SameIgnoringCase(FileNameOf(*chosen), preselected) &&
        ctx.ui.AskYesNo(msg::kTableNameMustBeFixed, kBoxIconQuestion) == kAnswerNo) {
      request.fileName = preselected;
      continue;
    }
    std::string path = WithExtension(*chosen, pattern);
    if (mode == kFlowChooseName || mode == kFlowChooseCdgName) return path;
    if (!ctx.files.Exists(path)) return path;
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

int SaveFlow(FileFlowContext& ctx, int kind, int mode, std::string* name) {
  std::string_view pattern = mode == kFlowChooseCdgName ? AuxKindPattern(11) : FileKindPattern(kind);
  if (mode == kFlowSaveCurrentName) {
    if (ctx.doc.fileName.empty()) {
      ctx.ui.ShowError(msg::kNoFileName);
      return 0;
    }
    return WriteOfKind(ctx, kind, ctx.doc.fileName + "." + std::string(ExtensionOfPattern(pattern)), false) == 1
               ? 1
               : 0;
  }
  FileDialogRequest request = DialogFor(ctx, true, {std::string(pattern)}, name);
  bool append = false;
  std::optional<std::string> path = ChooseSaveName(ctx, request, kind, mode, append, pattern);
  if (!path) return 0;
  if (mode == kFlowChooseName || mode == kFlowChooseCdgName) {
    if (name != nullptr) *name = *path;
    return 1;
  }
  return WriteOfKind(ctx, kind, *path, append) == 1 ? 1 : 0;
}

// The dialogs of the auxiliary and label files start in the current file's folder.
FileDialogRequest SideFileDialog(const FileFlowContext& ctx, int mode, std::string_view pattern,
                                 const std::string& preselected) {
  FileDialogRequest request;
  request.save = mode != kFlowOpen;
  request.patterns = {std::string(pattern)};
  request.folder = FolderOf(ctx.doc.fileName);
  if (request.folder.empty()) request.folder = ctx.defaultFolder;
  request.fileName = FileNameOf(preselected);
  request.defaultExtension = std::string(ExtensionOfPattern(pattern));
  return request;
}

}  // namespace

std::string_view FileKindPattern(int kind) {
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

std::string WithoutExtension(const std::string& path) { return path.substr(0, ExtensionAt(path)); }

int BackupModeOf(const TimetableDocument& doc) { return doc.ParameterWord(tod::kBackupModeWord); }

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

int OpenTimetableFile(FileFlowContext& ctx, const std::string& path) {
  if (!ctx.files.Exists(path)) return 0;
  int stage = StageOfName(path);
  if (stage < 0) return 0;
  if (stage == kStageTod) {
    TodVersionTest test = TestTimetableVersionOfFile(path, ctx.ui);
    if (test.result == TodVersionResult::kDeclined) return -1;
    if (test.result == TodVersionResult::kFailed) return 0;
    stage = test.stage;
  }
  std::string final = path;
  if (stage != kNoConversionStage) {
    final = ctx.host.ConvertOldTimetable(path, stage);
    if (final.empty()) return 0;
  }
  const std::string previousName = ctx.doc.fileName;
  int result = ReadTimetableFile(final, ctx.doc, ctx.ui, ctx.readOptions);
  if (final != path) ctx.files.Remove(final);
  if (result != 1 && ctx.doc.fileName != previousName) {
    // Out of memory half-way: the document is a new, unnamed one, and the editor and the status
    // bar follow it.
    ctx.host.DocumentOpened();
    ctx.host.ShowFileNameInStatus();
  }
  if (result != 1) return 0;
  ctx.doc.modified.SetLoadedOrSaved();
  if (ctx.undo != nullptr) ctx.undo->ResetUndo(ctx.doc);
  ctx.doc.fileName = WithoutExtension(path);
  if (stage >= kStageTod) ctx.host.AddToRecentFiles(ctx.doc.fileName);
  RememberFolder(ctx, path);
  ctx.host.DocumentOpened();
  ctx.host.ShowFileNameInStatus();
  return 1;
}

int FileNameFlow(FileFlowContext& ctx, int kind, int mode, std::string* name) {
  if (mode == kFlowOpen) return OpenFlow(ctx, kind, name);
  return SaveFlow(ctx, kind, mode, name);
}

int SaveTimetable(FileFlowContext& ctx) {
  if (ctx.doc.fileName.empty()) {
    ctx.ui.ShowError(msg::kNoFileName);
    return 0;
  }
  return WriteOfKind(ctx, kFileKindTimetable, ctx.doc.fileName + ".tod", false);
}

int SaveTimetableAs(FileFlowContext& ctx) {
  return FileNameFlow(ctx, kFileKindTimetable, kFlowSaveWithDialog);
}

int AuxFileFlow(FileFlowContext& ctx, int kind, int mode, AuxFileData& data) {
  std::string_view pattern = AuxKindPattern(kind);
  std::string preselected = kind == kAuxText ? std::string(LoadMessage(msg::kAuxDefaultTextName)) : ctx.doc.fileName;
  FileDialogRequest request = SideFileDialog(ctx, mode, pattern, preselected);
  if (mode == kFlowOpen) {
    for (;;) {
      std::optional<std::string> chosen = ctx.dialogs.Choose(request);
      if (!chosen) return 0;
      std::string path = WithExtension(*chosen, pattern);
      if (!ctx.files.Exists(path)) {
        ctx.ui.ShowErrorWithText(msg::kFileNotFound, path, '\n');
        continue;
      }
      std::vector<uint8_t> bytes;
      if (!ReadWholeFile(path, ctx.ui, bytes)) return 0;
      switch (kind) {
        case kAuxColourTables: return ReadColourTablesFile(bytes, path, data.colourTables, ctx.ui);
        case kAuxPalette: return ReadPaletteFile(bytes, data.colourTables, ctx.ui);
        case kAuxPrintFonts: return ReadPrintFontsFile(bytes, path, data.printFonts, ctx.ui);
        default: return ctx.host.ReadFileOfKind(kFirstAuxFileKind + kind, path) == 1 ? 1 : 0;
      }
    }
  }
  bool append = false;
  std::optional<std::string> path = ChooseSaveName(ctx, request, kFirstAuxFileKind + kind, kFlowSaveWithDialog,
                                                   append, pattern);
  if (!path) return 0;
  std::vector<uint8_t> palette;
  std::span<const uint8_t> content;
  switch (kind) {
    case kAuxColourTables: content = data.colourTables.first(std::min(data.colourTables.size(), kColourTablesFileSize)); break;
    case kAuxPalette: palette = FormatPalette(data.colourTables); content = palette; break;
    case kAuxPrintFonts: content = data.printFonts.first(std::min(data.printFonts.size(), kPrintFontsFileSize)); break;
    default: return ctx.host.WriteFileOfKind(kFirstAuxFileKind + kind, *path, BackupModeOf(ctx.doc), false);
  }
  const std::span<const uint8_t> pieces[] = {content};
  return WriteFileSafely(*path, BackupModeOf(ctx.doc), pieces, ctx.ui, ctx.files);
}

FileHandle ChooseLabelFile(FileFlowContext& ctx, int mode, std::string_view pattern, int nameMessage) {
  std::string preselected = nameMessage == -1 ? ctx.doc.fileName : std::string(LoadMessage(nameMessage));
  FileDialogRequest request = SideFileDialog(ctx, mode, pattern, preselected);
  if (mode == kFlowOpen) {
    for (;;) {
      std::optional<std::string> chosen = ctx.dialogs.Choose(request);
      if (!chosen) return {};
      if (ctx.files.Exists(*chosen)) {
        FileHandle file = FileHandle::Open(*chosen, "rb");
        if (!file) ctx.ui.ShowError(msg::kFileReadError);
        return file;
      }
      ctx.ui.ShowErrorWithText(msg::kFileNotFound, *chosen, '\n');
    }
  }
  bool append = false;
  std::optional<std::string> path = ChooseSaveName(ctx, request, -1, kFlowSaveWithDialog, append, pattern);
  if (!path) return {};
  KeepOldFile(*path, BackupModeOf(ctx.doc), ctx.ui, ctx.files);
  FileHandle file = FileHandle::Open(*path, "w+b");
  if (!file) ctx.ui.ShowErrorWithText(msg::kFileOpenError, *path, '\n');
  return file;
}

}  // namespace zekodis
