// The commands of the frame's menu DIROVERTOD: the frame's command table, one row each, the work
// in the named functions above it.
#include <windows.h>

#include <string>

#include "database/element_kind.h"
#include "output/win/print_fonts_dialog.h"
#include "shell/frame_command_line.h"
#include "shell/frame_commands.h"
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
  // The id is set before the action so that help asked while its dialog is up (CommandHelp) finds
  // this command; afterwards it is set to 0 rather than restored, so the general help context
  // applies again.
  Program().currentCommand = id;
  action();
  Program().currentCommand = 0;
}

// Runs after the document is replaced, so that the status bar shows the new file name and the menu
// states are taken again from the new document.
void AfterDocumentChange() {
  ShowFileNameInStatus();
  UpdateFrameMenu();
}

void CommandNew(HWND frame) {
  // A true result from CloseWorkWindow ends the command here; InPlaceOfWorkWindow below follows
  // the same rule and runs its action only on false.
  if (CloseWorkWindow()) return;
  TimetableDocument& doc = Document();
  doc.notesText = EditorText();  // the notes text is what the editor shows, edits included
  // RunNewDocument is told whether the editor holds text and gets a callback that offers saving;
  // on false nothing below runs, so the editor and its undo state are not touched.
  bool accepted = RunNewDocument(doc, Ui(), EditorHasText(), [frame] { return OfferSave(frame); });
  if (!accepted) return;
  // The editor is reloaded from the new document's notes and its undo history is reset, so an undo
  // cannot bring back text of the previous document.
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
  // Saving is offered before anything else; Cancel ends the command before the recent path is even
  // read.
  if (AskSave(frame) == kAnswerCancel) return;
  std::string path = Settings().RecentFilePath(Ui(), k);
  // An empty path from the settings, or a work window that will not close, ends the command with
  // nothing opened.
  if (path.empty() || CloseWorkWindow()) return;
  std::string name = WithTodExtension(path);
  FlowResult result = FlowResult::kFailed;
  AsCurrentCommand(kRecentHelpContext, [&] { result = OpenTimetableFile(name, frame); });
  // Only a finished open repaints the frame.
  if (result == FlowResult::kDone) InvalidateRect(frame, nullptr, TRUE);
  // The not-found message appears only when the open failed and the file does not exist on disk;
  // other failures show nothing here.
  if (result == FlowResult::kFailed &&
      GetFileAttributesA(name.c_str()) == INVALID_FILE_ATTRIBUTES) {
    Ui().ShowErrorWithText(msg::kFileNotFound, name, '\n');
  }
  UpdateFrameMenu();
}

void CommandExit(HWND frame) {
  // The exit goes through the frame's own WM_CLOSE handling, with kCmdExit as the current command
  // while it runs.
  AsCurrentCommand(kCmdExit, [frame] { SendMessageA(frame, WM_CLOSE, 0, 0); });
}

template <typename Action>
void InPlaceOfWorkWindow(Action action) {
  if (!CloseWorkWindow()) action();
}

void ToggleOption(OptionBit bit) {
  // Flips one option bit in the settings, then refreshes the menu so that the item's check mark
  // follows.
  Settings().SetFlag(bit, !Settings().Flag(bit));
  UpdateFrameMenu();
}

void CommandChangeCursor() {
  Settings().SetChangeCursorInTooltips(!Settings().ChangeCursorInTooltips());
  UpdateFrameMenu();
}

void CommandModified() {
  // Help asked while the box is up goes to kCmdReopenLast's context.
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
  // With no preview, or for a command that ignores it, the command runs; otherwise the user must
  // agree to leave, and the command runs only if closing really took the preview away.
  if (App().preview == nullptr || CommandIgnoresPreview(id)) return true;
  if (Ui().AskYesNo(msg::kLeavePreview, kBoxQuestionNoDefault) != kAnswerYes) return false;
  return ClosePrintPreview();
}

void CommandSubjects(HWND) {
  InPlaceOfWorkWindow([] { OpenDataWindow(kSubjects); });
}
void CommandTeachers(HWND) {
  InPlaceOfWorkWindow([] { OpenDataWindow(kTeachers); });
}
void CommandDistribution(HWND) {
  InPlaceOfWorkWindow(OpenDistributionWindow);
}
void CommandHelp(HWND) {
  // Inside a dialog opened through AsCurrentCommand, that command's id wins; otherwise the context
  // last set by status help or CommandModified is used.
  ShowHelpForContext(Program().currentCommand != 0 ? Program().currentCommand
                                                   : Program().helpContext);
}

using frame_rules::ChangeCursorOn;
using frame_rules::HasDistribution;
using frame_rules::HasEditableTeachers;
using frame_rules::HasFileName;
using frame_rules::HasSubjects;
using frame_rules::ReopenLastOn;

// Rows without a handler are the commands whose windows and dialogs the program does not have
// yet.
constexpr FrameCommandTable::Row kFrameCommandRows[] = {
    {kCmdNew, nullptr, CommandNew},
    {kCmdOpen, nullptr, CommandOpen},
    {kCmdSave, HasFileName, CommandSave},
    {kCmdSaveAs, nullptr, CommandSaveAs},
    {kCmdPrintSubjects, HasSubjects},
    {kCmdPrintTeachers, HasEditableTeachers},
    {kCmdPrintDistribution, HasDistribution,
     [](HWND) { PrintWholeDistribution(msg::kDistributionListingTitle); }},
    {kCmdPrintDepartmentHours, HasDistribution,
     [](HWND) { PrintWholeDistribution(msg::kHoursListingTitle); }},
    {kCmdFileManager},
    {kCmdExit, nullptr, CommandExit},
    {kCmdSubjects, nullptr, CommandSubjects},
    {kCmdTeachers, nullptr, CommandTeachers},
    {kCmdDistribution, HasSubjects, CommandDistribution},
    {kCmdInitialConditions},
    {kCmdDataFont, nullptr, CommandDataFont},
    {kCmdDefaultPlaces},
    {kCmdFrameToCorner, nullptr, [](HWND) { MoveFrameToCorner(); }},
    {kCmdColours},
    {kCmdPrintFonts, nullptr, CommandPrintFonts},
    {kCmdContextMenus},
    {kCmdCentreName, nullptr, [](HWND) { CommandCentreName(); }},
    {kCmdChangeCursor, nullptr, [](HWND) { CommandChangeCursor(); }, ChangeCursorOn},
    {kCmdReopenLast, nullptr, [](HWND) { ToggleOption(opt::kReopenLastFile); }, ReopenLastOn},
    {kCmdModified, nullptr, [](HWND) { CommandModified(); }},
    {kCmdPassword, nullptr, [](HWND) { CommandPassword(); }},
    {kCmdEditor, nullptr, [](HWND) { ShowEditorWindow(); }},
    {kCmdHelp, nullptr, CommandHelp},
    {kCmdHelpContents},
    {kCmdHelpIndex},
    {kCmdVisitWebPage},
    {kCmdAbout, nullptr, CommandAbout},
};

// One table answers both the menu states (StateOf) and the dispatch (HandlerOf), so an item's
// enabled rule and its handler come from the same row.
constexpr FrameCommandTable kFrameCommands{kFrameCommandRows};

}  // namespace

// Shared with the menu code, which walks these rows to set each item's state.
const FrameCommandTable& FrameCommands() {
  return kFrameCommands;
}

MenuItemState FrameMenuItemState(int id, const FrameMenuSnapshot& snapshot) {
  return kFrameCommands.StateOf(id, snapshot);
}

void OnFrameCommand(HWND frame, int id) {
  // The preview check comes first, so a declined leave runs neither a recent file nor a table
  // handler.
  if (!PreviewLetsCommandRun(id)) return;
  // Recent-file ids are not rows of the table; they map to a slot by their offset, so
  // kCmdRecentFirst + 2 opens slot 2.
  if (IsRecentFileCommand(id)) {
    CommandOpenRecent(frame, id - kCmdRecentFirst);
  } else if (FrameCommandHandler handler = kFrameCommands.HandlerOf(id)) {
    handler(frame);
  }
  // After every command the status bar goes back to the file name unless it already shows it, and
  // the help context is cleared.
  if (Program().shownStatusId != kFileNameStatusId) ShowFileNameInStatus();
  Program().helpContext = 0;
}

}  // namespace zekodis::win
