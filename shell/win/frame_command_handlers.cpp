// The commands of the frame's menu DIROVERTOD: one line each in OnFrameCommand, the work in the
// named functions above it.
#include <windows.h>

#include <string>

#include "database/element_kind.h"
#include "shell/frame_commands.h"
#include "shell/frame_command_line.h"
#include "shell/frame_document.h"
#include "shell/messages.h"
#include "shell/settings_recent.h"
#include "shell/win/about_dialog.h"
#include "shell/win/app_windows.h"
#include "shell/win/centre_name_dialog.h"
#include "shell/win/data_font_dialog.h"
#include "shell/win/document_services.h"
#include "shell/win/editor_host.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/frame_places.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// Commands that open a dialog keep their id as the current command while it is up, for help
// asked from inside it.
template <typename Action>
void AsCurrentCommand(int id, Action action) {
  Program().currentCommand = id;
  action();
  Program().currentCommand = 0;
}

void AfterDocumentChange() {
  ShowFileNameInStatus();
  UpdateFrameMenu();
}

void CommandNew(HWND frame) {
  if (CloseWorkWindow()) return;
  TimetableDocument& doc = Document();
  doc.notesText = EditorText();  // the notes text is what the editor shows, edits included
  bool accepted = RunNewDocument(doc, Ui(), EditorHasText(), [frame] { return OfferSave(frame); });
  if (!accepted) return;
  SetEditorText(doc.notesText);
  ResetUndoState();
  AfterDocumentChange();
}

void CommandOpen(HWND frame) {
  if (CloseWorkWindow()) return;
  AsCurrentCommand(kCmdOpen, [frame] { OpenWithDialog(frame); });
  UpdateFrameMenu();
}

void CommandSave(HWND frame) {
  if (CloseWorkWindow()) return;
  SaveUnderCurrentName(frame);
}

void CommandSaveAs(HWND frame) {
  if (CloseWorkWindow()) return;
  AsCurrentCommand(kCmdSaveAs, [frame] { SaveWithDialog(frame); });
}

void CommandOpenRecent(HWND frame, int k) {
  if (AskSave(frame) == kAnswerCancel) return;
  std::string path = Settings().RecentFilePath(Ui(), k);
  if (path.empty() || CloseWorkWindow()) return;
  std::string name = WithTodExtension(path);
  int result = 0;
  AsCurrentCommand(kRecentHelpContext, [&] { result = OpenTimetableFile(name, frame); });
  if (result == 1) InvalidateRect(frame, nullptr, TRUE);
  if (result == 0 && GetFileAttributesA(name.c_str()) == INVALID_FILE_ATTRIBUTES) {
    Ui().ShowErrorWithText(msg::kFileNotFound, name, '\n');
  }
  UpdateFrameMenu();
}

void CommandExit(HWND frame) {
  AsCurrentCommand(kCmdExit, [frame] { SendMessageA(frame, WM_CLOSE, 0, 0); });
}

template <typename Action>
void InPlaceOfWorkWindow(Action action) {
  if (!CloseWorkWindow()) action();
}

void CommandDefaultPlaces() {
  if (CloseWorkWindow()) return;
  int bits = 0;
  AsCurrentCommand(kCmdDefaultPlaces, [&] { bits = RunDefaultPlacesDialog(); });
  if (bits != 0) ApplyDefaultPlaces(bits);
}

void ToggleOption(OptionBit bit) {
  Settings().SetFlag(bit, !Settings().Flag(bit));
  UpdateFrameMenu();
}

void CommandChangeCursor() {
  Settings().SetChangeCursorInTooltips(!Settings().ChangeCursorInTooltips());
  UpdateFrameMenu();
}

void CommandModified() {
  Program().helpContext = kCmdReopenLast;
  Ui().ShowInfoText(Document().modified.SavePromptText());
}

void CommandDataFont(HWND frame) {
  if (CloseWorkWindow()) return;
  AsCurrentCommand(kCmdDataFont, [frame] { ChooseDataFont(frame); });
}

void CommandPassword() {
  if (CloseWorkWindow()) return;
  AsCurrentCommand(kCmdPassword, [] { ChangePasswordCommand(); });
}

void CommandCentreName() {
  AsCurrentCommand(kCmdCentreName, [] { EditCentreName(); });
}

void CommandAbout(HWND frame) {
  if (CloseWorkWindow()) return;
  AsCurrentCommand(kCmdAbout, [frame] { ShowAboutBox(frame); });
}

// With the print preview open only help, exit and "¿Modificado?" run without leaving it.
bool PreviewLetsCommandRun(int id) {
  if (App().preview == nullptr || CommandIgnoresPreview(id)) return true;
  if (Ui().AskYesNo(msg::kLeavePreview, kBoxQuestionNoDefault) != kAnswerYes) return false;
  return ClosePrintPreview();
}

void Dispatch(HWND frame, int id) {
  if (IsRecentFileCommand(id)) return CommandOpenRecent(frame, id - kCmdRecentFirst);
  switch (id) {
    case kCmdNew: CommandNew(frame); break;
    case kCmdOpen: CommandOpen(frame); break;
    case kCmdSave: CommandSave(frame); break;
    case kCmdSaveAs: CommandSaveAs(frame); break;
    case kCmdPrintSubjects: InPlaceOfWorkWindow([] { PrintFieldsOf(kSubjects); }); break;
    case kCmdPrintTeachers: InPlaceOfWorkWindow([] { PrintFieldsOf(kTeachers); }); break;
    case kCmdPrintDistribution:
    case kCmdPrintDepartmentHours: InPlaceOfWorkWindow([id] { PrintDistributionListing(id); }); break;
    case kCmdFileManager: InPlaceOfWorkWindow(OpenFileManager); break;
    case kCmdExit: CommandExit(frame); break;
    case kCmdSubjects: InPlaceOfWorkWindow([] { OpenDataWindow(kSubjects); }); break;
    case kCmdTeachers: InPlaceOfWorkWindow([] { OpenDataWindow(kTeachers); }); break;
    case kCmdDistribution: InPlaceOfWorkWindow(OpenDistributionWindow); break;
    case kCmdInitialConditions: InPlaceOfWorkWindow(RunInitialConditionsDialog); break;
    case kCmdDataFont: CommandDataFont(frame); break;
    case kCmdDefaultPlaces: CommandDefaultPlaces(); break;
    case kCmdFrameToCorner: MoveFrameToCorner(); break;
    case kCmdColours: InPlaceOfWorkWindow(RunColoursDialog); break;
    case kCmdPrintFonts: InPlaceOfWorkWindow(RunPrintFontsDialog); break;
    case kCmdContextMenus: InPlaceOfWorkWindow(RunContextMenusDialog); break;
    case kCmdCentreName: CommandCentreName(); break;
    case kCmdChangeCursor: CommandChangeCursor(); break;
    case kCmdReopenLast: ToggleOption(opt::kReopenLastFile); break;
    case kCmdModified: CommandModified(); break;
    case kCmdPassword: CommandPassword(); break;
    case kCmdEditor: ShowEditorWindow(); break;
    case kCmdHelp: ShowHelpForContext(Program().currentCommand != 0 ? Program().currentCommand
                                                                     : Program().helpContext); break;
    case kCmdHelpContents: ShowHelpContents(); break;
    case kCmdHelpIndex: ShowHelpIndex(); break;
    case kCmdVisitWebPage: VisitWebPage(); break;
    case kCmdAbout: CommandAbout(frame); break;
  }
}

}  // namespace

void OnFrameCommand(HWND frame, int id) {
  if (!PreviewLetsCommandRun(id)) return;
  Dispatch(frame, id);
  if (Program().shownStatusId != kFileNameStatusId) ShowFileNameInStatus();
  Program().helpContext = 0;
}

}  // namespace zekodis::win
