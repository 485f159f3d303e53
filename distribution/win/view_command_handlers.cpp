// Commands of the distribution window (menu DIROVERREPARTO, its keys and context menu): the
// window's command table, one row each, the work in the named functions above it; the menu
// state from StateSnapshot.
#include <algorithm>

#include "distribution/win/distribution_view.h"
#include "distribution/win/general_listing_command.h"
#include "distribution/win/view_cursor_colour.h"
#include "distribution/win/view_dialogs.h"
#include "distribution/win/view_printouts.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/document_services.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

// Maps the window that has the keyboard focus to a ViewFocus. The department list and the two note
// edits are checked first, then each grid pane's list through FocusOfPane. Any other window, or no
// focus at all, gives kNone.
ViewFocus DistributionView::CurrentFocus() const {
  HWND focus = GetFocus();
  if (focus == nullptr) return ViewFocus::kNone;
  if (focus == departmentList_) return ViewFocus::kDepartmentList;
  if (focus == noteEdits_[0]) return ViewFocus::kSubjectNote;
  if (focus == noteEdits_[1]) return ViewFocus::kTeacherNote;
  for (int p = 0; p < kPaneCount; ++p) {
    if (focus == panes_[p].list) return FocusOfPane(p);
  }
  return ViewFocus::kNone;
}

// The default target is the subjects pane's list. kNone keeps that default, and every focus not
// named in the switch is a grid pane found through PaneOfFocus.
void DistributionView::FocusPlace(ViewFocus focus) {
  HWND target = panes_[kPaneSubjects].list;
  switch (focus) {
    case ViewFocus::kDepartmentList:
      target = departmentList_;
      break;
    case ViewFocus::kSubjectNote:
      target = noteEdits_[0];
      break;
    case ViewFocus::kTeacherNote:
      target = noteEdits_[1];
      break;
    case ViewFocus::kNone:
      break;
    default:
      target = panes_[PaneOfFocus(focus)].list;
      break;
  }
  // A hidden or disabled window cannot usefully take the focus, for example a note edit while
  // notes are hidden. In that case the focus goes to the subjects pane's list instead.
  if (target != nullptr && IsWindowVisible(target) && IsWindowEnabled(target))
    SetFocus(target);
  else
    SetFocus(panes_[kPaneSubjects].list);
}

// Callers treat a negative result as "no grid pane has the focus": the department list, the note
// edits and kNone.
int DistributionView::FocusedPane() const {
  return PaneOfFocus(CurrentFocus());
}

// Gives the index into sizes_.rowHeights for the focused list. The department list has its own
// slot, kDepartmentListRows, and a grid pane gets its PaneRowSlot. Anything else gives -1, and
// CommandSize and StateSnapshot skip row heights on -1.
int DistributionView::FocusedList() const {
  ViewFocus focus = CurrentFocus();
  if (focus == ViewFocus::kDepartmentList) return kDepartmentListRows;
  int p = PaneOfFocus(focus);
  return p >= 0 ? PaneRowSlot(p) : -1;
}

// Collects in one value everything the command table's state rules read, so UpdateMenu judges
// every row against the same moment. Pane scroll and cell unit are filled only when a grid pane
// has the focus, and row height only when FocusedList finds a slot.
DistributionViewState DistributionView::StateSnapshot() {
  DistributionViewState s;
  s.focus = CurrentFocus();
  s.options = options_;
  s.moveMode = moveMode;
  s.undoAvailable = Undo().HasSnapshot();
  s.hasFileName = !Document().fileName.empty();
  int p = PaneOfFocus(s.focus);
  if (p >= 0) {
    s.pane = panes_[p].scroll;
    s.cellUnit = sizes_.cellUnits[p];
  }
  int slot = FocusedList();
  if (slot >= 0) s.rowHeight = sizes_.rowHeights[slot];
  s.cw = cw_;
  s.ch = ch_;
  s.bars = layout_.bars;
  s.barRanges = layout_.barRanges;
  // enlargedNote is -1 while no note edit is enlarged; otherwise it is 0 or 1 and set by
  // CommandEnlargeNote.
  s.noteAtNormalHeight = enlargedNote < 0;
  std::optional<PanePlace> focused;
  if (p >= 0) {
    CursorItem item = CursorItemOf(p);
    // The cursor has a colour to edit when the item under it names a subject or a teacher.
    s.cursorHasColour = item.subject >= 0 || item.teacher >= 0;
    focused = PanePlace{p, panes_[p].scroll.selectedRow, panes_[p].scroll.cursorColumn};
  }
  // The model adds its own fields to s, given the focused place, or nullopt when no grid pane has
  // the focus.
  FillDistributionState(model_, focused, s);
  return s;
}

// Sets every table row's menu item to enabled or greyed and to checked or unchecked. The values
// come from Commands().StateOf, which receives the move mode beside the snapshot. A null menu is
// ignored.
void DistributionView::UpdateMenu(HMENU menu) {
  if (menu == nullptr) return;
  DistributionViewState state = StateSnapshot();
  for (const DistributionCommandTable::Row& row : Commands().Rows()) {
    const int id = row.id;
    // Each row is judged by its id against the one snapshot taken above.
    MenuItemState item = Commands().StateOf(id, state, state.moveMode);
    EnableMenuItem(menu, static_cast<UINT>(id),
                   MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(menu, static_cast<UINT>(id),
                  MF_BYCOMMAND | (item.checked ? MF_CHECKED : MF_UNCHECKED));
  }
}

// Stores the cell units, row heights and bars in sizes_ to the settings, so they outlast the
// window.
void DistributionView::SaveViewSizes() {
  WriteViewSizes(Settings(), sizes_);
}

// option points to one bool member of ViewOptions, so one method serves every "Ver" toggle. The
// new value is written to the settings at once.
void DistributionView::CommandToggle(bool ViewOptions::*option) {
  CommitNoteEdit();
  ViewFocus focus = CurrentFocus();
  options_.*option = !(options_.*option);
  WriteViewOptions(Settings(), options_);
  // The comparison runs before the model's options are copied. Only these two options change which
  // rows the model's lists hold, so only they force a rebuild; the others change only layout or
  // painting.
  bool rebuild = model_.options.teachersUnderSubjects != options_.teachersUnderSubjects ||
                 model_.options.misplacedInDataOrder != options_.misplacedInDataOrder;
  model_.options.teachersUnderSubjects = options_.teachersUnderSubjects;
  model_.options.misplacedInDataOrder = options_.misplacedInDataOrder;
  if (rebuild) {
    // Each pane's scroll state is first read back from its list box, so the model works from the
    // rows currently shown.
    for (int p = 0; p < kPaneCount; ++p) SyncPaneFromList(p);
    model_.RebuildLists();
    FillPanes();
  }
  LayOut();
  FocusCycleState cycle{options_.teachersUnderSubjects, options_.notesHidden,
                        IsWindowEnabled(noteEdits_[0]) != FALSE,
                        IsWindowEnabled(noteEdits_[1]) != FALSE, moveMode};
  // If the toggle took the focused control out of the focus cycle, such as a note edit when notes
  // become hidden, the focus moves to the subjects pane. With no focus, nothing is moved.
  if (focus != ViewFocus::kNone && !IsInFocusCycle(focus, cycle)) {
    FocusPlace(ViewFocus::kSubjectsPane);
  }
  RefreshNoteEdits();
  // Repainted without erasing, because each list draws its rows in full.
  InvalidateRect(departmentList_, nullptr, FALSE);
  for (GridPane& pane : panes_) InvalidateRect(pane.list, nullptr, FALSE);
}

// id is one of the widen, narrow, raise and lower commands. Cell width belongs to a grid pane, so
// the department list can only change its row height. For example, widening a pane whose unit is 3
// makes it 4, but only when CanStepCellUnit allows the step for cw_.
void DistributionView::CommandSize(int id) {
  int slot = FocusedList();
  if (slot < 0) return;
  int p = FocusedPane();
  if (id == kDvWidenCells || id == kDvNarrowCells) {
    int delta = id == kDvWidenCells ? 1 : -1;
    if (p < 0 || !CanStepCellUnit(sizes_.cellUnits[p], delta, cw_)) return;
    sizes_.cellUnits[p] += delta;
  } else {
    // Any id other than kDvRaiseRows lowers the rows by one, within the bounds CanStepRowHeight
    // sets for ch_.
    int delta = id == kDvRaiseRows ? 1 : -1;
    if (!CanStepRowHeight(sizes_.rowHeights[slot], delta, ch_)) return;
    sizes_.rowHeights[slot] += delta;
  }
  // The sizes are saved before the lists and layout take them up, so the settings always hold what
  // is shown.
  SaveViewSizes();
  ApplySizesToLists();
  LayOut();
  // Erased in full, because the row height or cell width of every row has changed.
  InvalidateRect(p >= 0 ? panes_[p].list : departmentList_, nullptr, TRUE);
  // A new cell width or row height changes how many rows and columns fit. The cursor is therefore
  // kept visible and the cell scroll bar recomputed.
  if (p >= 0) {
    SyncPaneFromList(p);
    KeepCursorVisible(panes_[p].scroll);
    UpdateCellScrollBar(p);
  }
}

// A keyboard step of one splitter bar. BarStepOfCommand gives the bar and its delta, and StepBar
// works on a copy of the layout input. The new bars are taken over only when StepBar reports that
// the bar moved.
void DistributionView::CommandBar(int id) {
  BarStep step;
  if (!BarStepOfCommand(id, step)) return;
  LayoutInput in = CurrentLayoutInput();
  if (!StepBar(step.bar, step.delta, in)) return;
  sizes_.bars = in.bars;
  LayOut();
}

// A mouse drag of the bar whose control id is id; the position is clamped by ClampBar against the
// current layout.
void DistributionView::OnBarDragged(int id, int position, bool dropped) {
  for (int b = 0; b < kBarCount; ++b) {
    Bar bar = static_cast<Bar>(b);
    if (BarId(bar) != id) continue;
    LayoutInput in = CurrentLayoutInput();
    int clamped = ClampBar(bar, position, in);
    // While dragging, a position that clamps to the current one costs no relayout. On drop the bar
    // is always set and the window painted at once by UpdateWindow.
    if (!dropped && clamped == sizes_.bars.Get(bar)) return;
    sizes_.bars.Set(bar, clamped);
    LayOut();
    if (dropped) UpdateWindow(Window());
  }
}

// Scrolls the focused grid pane. Without a focused pane the command does nothing.
void DistributionView::CommandScroll(int id) {
  int p = FocusedPane();
  if (p < 0) return;
  GridPane& pane = panes_[p];
  // The list box's own selection and top row are read first, so the command starts from what is
  // actually shown. ApplyScrollCommand returns false when nothing changes.
  SyncPaneFromList(p);
  if (!ApplyScrollCommand(id, pane.scroll)) return;
  // The list box is moved to the new top row and then read back, so the pane's state matches what
  // the list box accepted.
  SendMessageA(pane.list, LB_SETTOPINDEX, pane.scroll.topRow, 0);
  SyncPaneFromList(p);
  UpdateCellScrollBar(p);
  InvalidateRect(pane.list, nullptr, FALSE);
  // The cursor may now stand on another item, so its notes and descriptions are shown again.
  RefreshNoteEdits();
  RefreshDescriptions(p);
}

// -1 (the dialog cancelled) or the same table leaves everything as it is. A new table is saved and
// everything is repainted with erasing, because backgrounds change.
void DistributionView::CommandBackgroundTable() {
  int chosen = ChooseBackgroundTable(options_.backgroundTable);
  if (chosen < 0 || chosen == options_.backgroundTable) return;
  options_.backgroundTable = chosen;
  WriteViewOptions(Settings(), options_);
  InvalidateRect(Window(), nullptr, TRUE);
  InvalidateRect(departmentList_, nullptr, TRUE);
  for (GridPane& pane : panes_) InvalidateRect(pane.list, nullptr, TRUE);
}

void DistributionView::CommandEnlargeNote() {
  ViewFocus focus = CurrentFocus();
  // which is the index into noteEdits_: 0 for the subject note, 1 for the teacher note, -1 when
  // neither has the focus.
  int which = focus == ViewFocus::kSubjectNote ? 0 : focus == ViewFocus::kTeacherNote ? 1 : -1;
  // Only one note can be enlarged at a time, so a second request while one is enlarged is ignored.
  if (which < 0 || enlargedNote >= 0) return;
  enlargedNote = which;
  LayOut();
}

void DistributionView::CommandUndo() {
  // Undo is refused in move mode and when no snapshot exists.
  if (moveMode || !Undo().HasSnapshot()) return;
  // The typed note is stored before the snapshot is put back. A negative result from
  // RestoreSnapshot means nothing was restored, and the window is left untouched.
  CommitNoteEdit();
  if (Undo().RestoreSnapshot(Document(), Ui(), 0) < 0) return;
  // After a restore the document may differ in full, so the note edits are released and the window
  // reopens on it.
  ReleaseNoteEdits();
  UpdateFrameMenu();
  Reopen();
}

// Which controls are in the cycle depends on the layout options, on whether each note edit is
// enabled and on move mode. NextFocus steps forward or back from the current focus.
void DistributionView::CommandNextList(bool forward) {
  FocusCycleState cycle{options_.teachersUnderSubjects, options_.notesHidden,
                        IsWindowEnabled(noteEdits_[0]) != FALSE,
                        IsWindowEnabled(noteEdits_[1]) != FALSE, moveMode};
  FocusPlace(NextFocus(CurrentFocus(), cycle, forward));
}

// Opening a file goes through the frame's services and closes this window; it opens again on
// the new document when that has subjects.
void DistributionView::CommandOpen() {
  CommitNoteEdit();
  Close();  // the object is gone from here on
  OpenWithDialog(App().frame);
  UpdateFrameMenu();
  ShowFileNameInStatus();
  if (Document().Count(kSubjects) > 0) OpenDistributionView();
}

// The typed note is stored first, so the saved file holds it. withDialog chooses "save as" over
// saving under the current name.
void DistributionView::CommandSave(bool withDialog) {
  CommitNoteEdit();
  if (withDialog) {
    SaveWithDialog(Window());
  } else {
    SaveUnderCurrentName(Window());
  }
}

namespace {

using namespace distribution_rules;
using View = DistributionView;

// These adapters give the member commands the table's handler signature (View&, int); the id is
// passed on or ignored.
void Scroll(View& v, int id) {
  v.CommandScroll(id);
}
void StepBar(View& v, int id) {
  v.CommandBar(id);
}
void Resize(View& v, int id) {
  v.CommandSize(id);
}
// The option is a template argument, so each "Ver" row gets its own plain function that fits the
// table.
template <bool ViewOptions::*Option>
void Toggle(View& v, int) {
  v.CommandToggle(Option);
}
// Exit and help run in the frame.
void InFrame(View& v, int id) {
  // The typed note is stored before the frame handles the command.
  v.CommitNoteEdit();
  ForwardCommandToFrame(id);
}

using Commands = DistributionCommands;
// The question and the action are template arguments, so each row is a plain function. Which
// DistributionCommands members it uses is fixed in the row itself.
template <View::PlaceQuestion Question, View::PlaceAction Action>
void OnCursor(View& v, int) {
  v.CommandOnCursor(Question, Action);
}
template <View::Question Question, View::Action Action>
void OnDepartments(View& v, int) {
  v.CommandOnDepartments(Question, Action);
}

// Used as a row's fifth field.
constexpr bool kBlocked = true;  // move mode blocks the command

// 2546, 2560, 2579: the general listings of the subjects or the teachers pane.
void GeneralListing(View& v, int id) {
  v.CommitNoteEdit();
  const int titleId = id == kDvPrintGeneralTeachers   ? msg::kTeachersListingTitle
                      : id == kDvPrintDepartmentHours ? msg::kHoursListingTitle
                                                      : msg::kDistributionListingTitle;
  const DistributionModel& model = v.model();
  RunGeneralListing(titleId, model.Document(),
                    id == kDvPrintGeneralTeachers ? model.TeachersList() : model.SubjectsList());
}

// 2541-2544: the rows of one pane.
template <int Pane>
void PrintPane(View& v, int) {
  PrintPaneRows(v, Pane);
}

// Rows without a handler are the commands whose dialogs and logic the window does not have yet
// (the rest of the distribution's, the origin notes, finding, the printouts; 1732 waits for the
// data windows' colour editor).
constexpr DistributionCommandTable::Row kRows[] = {
    // Archivo
    {kDvOpen, nullptr, [](View& v, int) { v.CommandOpen(); }},
    {kDvSave, HasFileName, [](View& v, int) { v.CommandSave(false); }},
    {kDvSaveAs, nullptr, [](View& v, int) { v.CommandSave(true); }},
    {kDvPrintDepartmentHoursList, nullptr, [](View& v, int) { PrintDepartmentHoursList(v); },
     nullptr, kBlocked},
    {kDvPrintDepartments, DepartmentSelected, PrintPane<kPaneSubjects>, nullptr, kBlocked},
    {kDvPrintTeachers, DepartmentSelectedTeachersShown, PrintPane<kPaneTeachers>, nullptr,
     kBlocked},
    {kDvPrintMisplaced, DepartmentSelected, PrintPane<kPaneMisplaced>, nullptr, kBlocked},
    {kDvPrintNoDepartment, DepartmentSelected, PrintPane<kPaneNoDepartment>, nullptr, kBlocked},
    {kDvPrintNotes, DepartmentSelected, [](View& v, int) { PrintDistributionNotes(v); }, nullptr,
     kBlocked},
    {kDvPrintGeneralDepartments, DepartmentSelected, GeneralListing, nullptr, kBlocked},
    {kDvPrintGeneralTeachers, DepartmentSelectedTeachersShown, GeneralListing, nullptr, kBlocked},
    {kDvPrintDepartmentHours, DepartmentSelected, GeneralListing, nullptr, kBlocked},
    {kDvClose, nullptr, [](View& v, int) { v.Close(); }},
    {kDvExit, nullptr, InFrame},
    // Edición
    {kDvUndo, HasUndo, [](View& v, int) { v.CommandUndo(); }, nullptr, kBlocked},
    {kDvClearTeacher, CursorOccurrenceHasTeacher,
     OnCursor<&Commands::ClearTeacherQuestion, &Commands::ClearTeacher>, nullptr, kBlocked},
    {kDvClearTeachersDepartments, SelectedHaveAssignedEntries,
     OnDepartments<&Commands::ClearTeachersQuestion, &Commands::ClearDepartmentTeachers>, nullptr,
     kBlocked},
    {kDvClearChosenTeachers, HasDistribution, [](View& v, int) { v.CommandClearChosenTeachers(); },
     nullptr, kBlocked},
    {kDvDeleteCursorSubject, HasCursorOccurrence,
     OnCursor<&Commands::DeleteCursorSubjectQuestion, &Commands::DeleteCursorSubject>, nullptr,
     kBlocked},
    {kDvDeleteDepartmentSubjects, SelectedHaveEntries,
     OnDepartments<&Commands::DeleteDepartmentSubjectsQuestion,
                   &Commands::DeleteDepartmentSubjects>,
     nullptr, kBlocked},
    {kDvDeleteNoDepartmentSubjects, NoDepartmentHasEntries,
     OnDepartments<&Commands::DeleteNoDepartmentSubjectsQuestion,
                   &Commands::DeleteNoDepartmentSubjects>,
     nullptr, kBlocked},
    {kDvDeleteChosenSubjects, HasDistribution,
     [](View& v, int) { v.CommandDeleteChosenSubjects(); }, nullptr, kBlocked},
    {kDvDuplicateCursorSubject, CursorNamesSubject,
     OnCursor<&Commands::DuplicateCursorSubjectQuestion, &Commands::DuplicateCursorSubject>,
     nullptr, kBlocked},
    {kDvAddSubjects, nullptr, [](View& v, int) { v.CommandAddSubjects(); }, nullptr, kBlocked},
    {kDvBlockData, Never},
    // Reparto
    {kDvChangeTeacher, HasCursorOccurrence, [](View& v, int) { v.CommandChangeTeacher(false); },
     nullptr, kBlocked},
    {kDvChangeTeacherAll, HasCursorOccurrence, [](View& v, int) { v.CommandChangeTeacher(true); },
     nullptr, kBlocked},
    {kDvChangeDepartment, HasCursorOccurrence, [](View& v, int) { v.CommandChangeDepartment(); },
     nullptr, kBlocked},
    {kDvChangeTeacherLevel, CanChangeTeacherLevel,
     [](View& v, int) { v.CommandChangeOwnDepartment(); }, nullptr, kBlocked},
    {kDvOwnDepartment, HasDistribution, [](View& v, int) { v.CommandPutInOwnDepartment(); },
     nullptr, kBlocked},
    {kDvMoveUnassigned, HasDistribution, [](View& v, int) { v.CommandMoveUnassigned(); }, nullptr,
     kBlocked},
    {kDvEditTeacherHours, nullptr, [](View& v, int) { v.CommandEditTeacherHours(); }, nullptr,
     kBlocked},
    {kDvSetAssignedHours, nullptr, [](View& v, int) { v.CommandSetAssignedHours(); }, nullptr,
     kBlocked},
    {kDvMoveOne, CanMoveOne, [](View& v, int) { v.CommandMove(false); }},
    {kDvMoveAll, HasCursorOccurrence, [](View& v, int) { v.CommandMove(true); }, nullptr, kBlocked},
    {kDvCancelMode, InMoveMode, [](View& v, int) { v.EndMoveMode(); }},
    {kDvEmptyDepartments, nullptr, [](View& v, int) { v.CommandEmptyDepartments(); }, nullptr,
     kBlocked},
    {kDvHighlightDepartment, nullptr, [](View& v, int) { v.CommandHighlightDepartment(); }, nullptr,
     kBlocked},
    // Notas
    {kDvEditNotes, DepartmentSelected, [](View& v, int) { v.CommandEditNotes(); }, nullptr,
     kBlocked},
    {kDvDeleteCursorNote, CursorItemHasNote, [](View& v, int) { v.CommandDeleteCursorNote(); },
     nullptr, kBlocked},
    {kDvDeleteDepartmentNotes, SelectedHaveNotes,
     [](View& v, int) { v.CommandDeleteDepartmentNotes(); }, nullptr, kBlocked},
    {kDvPreviousNote, NotesPaneFocused, [](View& v, int) { v.CommandStepToNote(false); }, nullptr,
     kBlocked},
    {kDvNextNote, NotesPaneFocused, [](View& v, int) { v.CommandStepToNote(true); }, nullptr,
     kBlocked},
    {kDvFindInNotes, CanFindInNotes, [](View& v, int) { v.CommandFindInNotes(); }, nullptr,
     kBlocked},
    {kDvOriginNotes, nullptr, [](View& v, int) { v.CommandOriginNotes(); }, nullptr, kBlocked},
    {kDvBlockNotes, Never},
    // Buscar y Posición
    {kDvFindSubject, GridPaneFocused, [](View& v, int) { v.CommandFind(kSubjects); }, nullptr,
     kBlocked},
    {kDvFindTeacher, TeacherRowsFocused, [](View& v, int) { v.CommandFind(kTeachers); }, nullptr,
     kBlocked},
    {kDvNextList, nullptr, [](View& v, int) { v.CommandNextList(true); }},
    {kDvPreviousList, nullptr, [](View& v, int) { v.CommandNextList(false); }},
    {kDvCellsLeft, Scrolls<kDvCellsLeft>, Scroll},
    {kDvCellsRight, Scrolls<kDvCellsRight>, Scroll},
    {kDvRowUp, Scrolls<kDvRowUp>, Scroll},
    {kDvRowDown, Scrolls<kDvRowDown>, Scroll},
    {kDvFirstRow, Scrolls<kDvFirstRow>, Scroll},
    {kDvLastRow, Scrolls<kDvLastRow>, Scroll},
    {kDvRowStart, Scrolls<kDvRowStart>, Scroll},
    {kDvRowEnd, Scrolls<kDvRowEnd>, Scroll},
    // Tamaño
    {kDvWidenCells, CanWidenCells, Resize},
    {kDvNarrowCells, CanNarrowCells, Resize},
    {kDvRaiseRows, CanRaiseRows, Resize},
    {kDvLowerRows, CanLowerRows, Resize},
    {kDvUpperLeftBarLeft, BarSteps<kDvUpperLeftBarLeft>, StepBar},
    {kDvUpperLeftBarRight, BarSteps<kDvUpperLeftBarRight>, StepBar},
    {kDvUpperRightBarLeft, BarSteps<kDvUpperRightBarLeft>, StepBar},
    {kDvUpperRightBarRight, BarSteps<kDvUpperRightBarRight>, StepBar},
    {kDvLowerBarLeft, BarSteps<kDvLowerBarLeft>, StepBar},
    {kDvLowerBarRight, BarSteps<kDvLowerBarRight>, StepBar},
    {kDvHorizontalBarUp, BarSteps<kDvHorizontalBarUp>, StepBar},
    {kDvHorizontalBarDown, BarSteps<kDvHorizontalBarDown>, StepBar},
    {kDvEnlargeNote, CanEnlargeNote, [](View& v, int) { v.CommandEnlargeNote(); }},
    // Ver
    {kDvTeachersUnderSubjects, nullptr, Toggle<&ViewOptions::teachersUnderSubjects>,
     OptionOn<&ViewOptions::teachersUnderSubjects>},
    {kDvHideNotes, nullptr, Toggle<&ViewOptions::notesHidden>, OptionOn<&ViewOptions::notesHidden>},
    {kDvSubjectsDataColour, nullptr, Toggle<&ViewOptions::subjectsInDataColour>,
     OptionOn<&ViewOptions::subjectsInDataColour>},
    {kDvTeachersDataColour, nullptr, Toggle<&ViewOptions::teachersInDataColour>,
     OptionOn<&ViewOptions::teachersInDataColour>},
    {kDvMisplacedDataOrder, nullptr, Toggle<&ViewOptions::misplacedInDataOrder>,
     OptionOn<&ViewOptions::misplacedInDataOrder>},
    {kDvNoSurplusHighlight, nullptr, Toggle<&ViewOptions::noSurplusHighlight>,
     OptionOn<&ViewOptions::noSurplusHighlight>},
    {kDvBackgroundTable, nullptr, [](View& v, int) { v.CommandBackgroundTable(); }},
    {kDvCursorColour, CursorHasColour, CommandCursorColour, nullptr, kBlocked},
    // Ayuda
    {kCmdHelp, nullptr, InFrame},
    {kCmdHelpContents, nullptr, InFrame},
    {kCmdHelpIndex, nullptr, InFrame},
};

// Wraps kRows, whose rows hold, in order: the id, the enabling rule, the handler, the check rule
// (OptionOn for the toggles) and the move-mode block. A row with only an id and Never stays greyed
// and does nothing.
constexpr DistributionCommandTable kCommands{kRows};

}  // namespace

// The same static table serves UpdateMenu for the item states and OnCommand for the handlers.
const DistributionCommandTable& DistributionView::Commands() {
  return kCommands;
}

// A non-null control means a notification from a child control; everything else is a menu, key or
// message command sent through the table. Only LBN_SELCHANGE from a grid pane or from the
// department list is handled; other notifications are dropped.
void DistributionView::OnCommand(int id, HWND control, int code) {
  if (control != nullptr) {
    int p = PaneOfListId(id);
    if (p >= 0 && code == LBN_SELCHANGE) {
      SyncPaneFromList(p);
      KeepCursorVisible(panes_[p].scroll);
      UpdateCellScrollBar(p);
      // Remembers the item under the new cursor, so that CommandChangeTeacher's chooser starts on
      // its teacher.
      chooserStart.Follow(
          CursorItemAt(model_, {p, panes_[p].scroll.selectedRow, panes_[p].scroll.cursorColumn}));
      RefreshNoteEdits();
      RefreshDescriptions(p);
    } else if (id == IDC_DV_DEPARTMENTS && code == LBN_SELCHANGE) {
      RefreshAfterSelectionChange();
    }
    return;
  }
  // A command not built yet arrives only by a key or a message: it is ignored. The handler
  // may close the window: nothing of the object is used after it.
  if (DistributionCommandHandler handler = kCommands.HandlerOf(id)) handler(*this, id);
}

}  // namespace zekodis::win
