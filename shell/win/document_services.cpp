/*
 * Connects the frame's open and save commands to the portable file flows. Each call builds a
 * FileFlowContext from the document, the prompter, the Windows file dialogs and file system, a
 * FrameFlowHost and the undo buffers. It then runs one flow and copies back the folder that flow
 * last used. FrameFlowHost carries the flow's callbacks back into the frame: recent files, the
 * status line, the editor's notes text and the data font. Read options come from the settings
 * file's descriptors and the data font's character.
 */
#include "shell/win/document_services.h"

#include <windows.h>

#include <array>

#include "database/conversion/tod_conversion.h"
#include "database/file_flows.h"
#include "database/file_system.h"
#include "database/parameter_limits.h"
#include "database/undo.h"
#include "database/win/file_dialogs_win.h"
#include "shell/centre_name.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/data_font_dialog.h"
#include "shell/win/editor_host.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

class FrameFlowHost : public FileFlowHost {
 public:
  explicit FrameFlowHost(HWND owner) : owner_(owner) {}
  int AskSave() override { return win::AskSave(owner_); }
  void AddToRecentFiles(const std::string&) override { UpdateFrameRecentFiles(0); }
  void ShowFileNameInStatus() override { win::ShowFileNameInStatus(); }
  void DocumentOpened() override {
    SetEditorText(Document().notesText);
    TakeDocumentDataFont();
  }
  // Pending work-window edits and the editor's text are copied into the document before it is
  // written, so the file holds what is on screen.
  void BeforeSave() override {
    CommitWorkWindowEdits();
    Document().notesText = EditorText();
  }
  // The chain works in the program's folder with the blocks of the school open now; the file
  // the user chose is only read.
  std::string ConvertOldTimetable(const std::string& path, int stage) override {
    ConversionSetup setup{Win32FileSystem(), Program().paths.folder, SourcesFrom(Document())};
    SetCursor(Program().gdi.busy);
    ConversionResult result = ConvertToCurrentVersion(setup, path, stage);
    // On failure the busy cursor set above is put back before the message, and an empty path is
    // returned.
    if (!result.ok()) {
      Ui().RestoreArrowCursor();
      Ui().ShowError(result.message);
      return {};
    }
    return result.path;
  }

 private:
  HWND owner_;
};

TodReadOptions ReadOptions() {
  TodReadOptions options;
  std::array<uint8_t, kDescriptorsSize> descriptors{};
  // Limits come from the descriptors only when the settings are open and the read succeeds;
  // otherwise the defaults of TodReadOptions stay.
  if (Settings().IsOpen() && Settings().ReadDescriptors(Ui(), descriptors)) {
    options.limits = ParameterLimits::FromDescriptors(descriptors);
  }
  options.cell = DataCharacterCell();
  // The measuring function is passed so that a file's own font can be measured the way the data
  // font is.
  options.measureDataFont = MeasureDataFont;
  return options;
}

// Runs one flow with the program around it; the folder the flow last used is kept.
template <typename Flow>
FlowResult RunFlow(HWND owner, Flow flow) {
  Win32FileDialogs dialogs(owner);
  FrameFlowHost host(owner);
  FileFlowContext ctx(Document(), Ui(), dialogs, Win32FileSystem(), host, &Undo());
  ctx.defaultFolder = Program().paths.defaultFolder;
  ctx.programFolder = Program().paths.folder;
  ctx.centreName = ReadCentreName(CentreNamePath(Program().paths.settings));
  ctx.readOptions = ReadOptions();
  FlowResult result = flow(ctx);
  // Copied back even when the flow failed or was cancelled.
  Program().paths.defaultFolder = ctx.defaultFolder;
  return result;
}

// A name relative to the current folder (command line, recent list) becomes the full path the
// document is then known by.
std::string FullPath(const std::string& path) {
  char full[MAX_PATH] = {};
  DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  // A failed call, or a path needing MAX_PATH characters or more, keeps the name as given.
  return length > 0 && length < MAX_PATH ? std::string(full, length) : path;
}

}  // namespace

FlowResult OpenTimetableFile(const std::string& path, HWND owner) {
  std::string full = FullPath(path);
  return RunFlow(owner,
                 [&](FileFlowContext& ctx) { return zekodis::OpenTimetableFile(ctx, full); });
}

bool OpenWithDialog(HWND owner) {
  return RunFlow(owner, [](FileFlowContext& ctx) {
           return FileNameFlow(ctx, kFileKindTimetable, FileFlowMode::kOpen);
         }) == FlowResult::kDone;
}

// Without a file name there is nothing to run: the message is shown before any settings are read.
FlowResult SaveUnderCurrentName(HWND owner) {
  if (Document().fileName.empty()) {
    Ui().ShowError(msg::kNoFileName);
    return FlowResult::kFailed;
  }
  return RunFlow(owner, SaveTimetable);
}
FlowResult SaveWithDialog(HWND owner) {
  return RunFlow(owner, SaveTimetableAs);
}

SaveOffer OfferSave(HWND owner) {
  // A Yes to the question runs the save-as dialog.
  return zekodis::OfferSave(Ui(), Document().modified, [owner] { return SaveWithDialog(owner); });
}

FlowResult RunFileFlow(HWND owner, const std::function<FlowResult(FileFlowContext&)>& flow) {
  return RunFlow(owner, flow);
}

FlowResult RunAuxFileFlow(HWND owner, int kind, FileFlowMode mode, AuxFileData& data) {
  return RunFileFlow(owner,
                     [&](FileFlowContext& ctx) { return AuxFileFlow(ctx, kind, mode, data); });
}

FileHandle ChooseLabelFile(HWND owner, FileFlowMode mode, std::string_view pattern) {
  FileHandle file;
  RunFileFlow(owner, [&](FileFlowContext& ctx) {
    file = zekodis::ChooseLabelFile(ctx, mode, pattern, -1);
    // The flow's result only says whether a handle came back; the handle itself is what the caller
    // receives.
    return file ? FlowResult::kDone : FlowResult::kCancelled;
  });
  return file;
}

void ReserveUndoBuffers() {
  // The cell is set before Reserve so that Reserve works with the current data font's character.
  Undo().SetCharacterCell(DataCharacterCell());
  Undo().Reserve(Ui(), Document());
}

void ResetUndoState() {
  Undo().ResetUndo(Document());
}

}  // namespace zekodis::win
