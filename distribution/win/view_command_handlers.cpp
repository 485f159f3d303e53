// Commands of the distribution window (menu DIROVERREPARTO, its keys and context menu): one line
// each in OnCommand, the work in the named functions; the menu state from StateSnapshot.
#include <algorithm>

#include "distribution/win/distribution_view.h"
#include "distribution/win/later_commands.h"
#include "distribution/win/view_dialogs.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/document_services.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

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
  if (target != nullptr && IsWindowVisible(target) && IsWindowEnabled(target))
    SetFocus(target);
  else
    SetFocus(panes_[kPaneSubjects].list);
}

int DistributionView::FocusedPane() const {
  return PaneOfFocus(CurrentFocus());
}

int DistributionView::FocusedList() const {
  ViewFocus focus = CurrentFocus();
  if (focus == ViewFocus::kDepartmentList) return kDepartmentListRows;
  int p = PaneOfFocus(focus);
  return p >= 0 ? PaneRowSlot(p) : -1;
}

DistributionViewState DistributionView::StateSnapshot() const {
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
  s.noteAtNormalHeight = enlargedNote < 0;
  if (p >= 0) {
    CursorItem item = CursorItemOf(p);
    s.cursorHasColour = item.subject >= 0 || item.teacher >= 0;
    s.cursorNamesSubject = item.cell != nullptr && p != kPaneMisplaced;
  }
  s.distributionEntries = Document().DistributionEntryCount();
  s.noDepartmentHasEntries = model_.DepartmentHours(63) > 0;
  for (const DepartmentListItem& item : model_.DepartmentList()) {
    if (!item.selected) continue;
    s.selectedHaveEntries |= model_.DepartmentHours(item.department) > 0;
    s.selectedHaveAssignedEntries |= model_.AssignedHours(item.department) > 0;
  }
  return s;
}

void DistributionView::UpdateMenu(HMENU menu) {
  if (menu == nullptr) return;
  DistributionViewState state = StateSnapshot();
  for (int id : DistributionMenuCommands()) {
    MenuItemState item = DistributionMenuItemState(id, state);
    EnableMenuItem(menu, static_cast<UINT>(id),
                   MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(menu, static_cast<UINT>(id),
                  MF_BYCOMMAND | (item.checked ? MF_CHECKED : MF_UNCHECKED));
  }
}

void DistributionView::SaveViewSizes() {
  WriteViewSizes(Settings(), sizes_);
}

void DistributionView::CommandToggle(int id) {
  bool* option = ToggledOption(id, options_);
  if (option == nullptr) return;
  CommitNoteEdit();
  ViewFocus focus = CurrentFocus();
  *option = !*option;
  WriteViewOptions(Settings(), options_);
  bool rebuild = model_.options.teachersUnderSubjects != options_.teachersUnderSubjects ||
                 model_.options.misplacedInDataOrder != options_.misplacedInDataOrder;
  model_.options.teachersUnderSubjects = options_.teachersUnderSubjects;
  model_.options.misplacedInDataOrder = options_.misplacedInDataOrder;
  if (rebuild) {
    for (int p = 0; p < kPaneCount; ++p) SyncPaneFromList(p);
    model_.RebuildLists();
    FillPanes();
  }
  LayOut();
  FocusCycleState cycle{options_.teachersUnderSubjects, options_.notesHidden,
                        IsWindowEnabled(noteEdits_[0]) != FALSE,
                        IsWindowEnabled(noteEdits_[1]) != FALSE};
  if (focus != ViewFocus::kNone && !IsInFocusCycle(focus, cycle)) {
    FocusPlace(ViewFocus::kSubjectsPane);
  }
  RefreshNoteEdits();
  InvalidateRect(departmentList_, nullptr, FALSE);
  for (GridPane& pane : panes_) InvalidateRect(pane.list, nullptr, FALSE);
}

void DistributionView::CommandSize(int id) {
  int slot = FocusedList();
  if (slot < 0) return;
  int p = FocusedPane();
  if (id == kDvWidenCells || id == kDvNarrowCells) {
    int delta = id == kDvWidenCells ? 1 : -1;
    if (p < 0 || !CanStepCellUnit(sizes_.cellUnits[p], delta, cw_)) return;
    sizes_.cellUnits[p] += delta;
  } else {
    int delta = id == kDvRaiseRows ? 1 : -1;
    if (!CanStepRowHeight(sizes_.rowHeights[slot], delta, ch_)) return;
    sizes_.rowHeights[slot] += delta;
  }
  SaveViewSizes();
  ApplySizesToLists();
  LayOut();
  InvalidateRect(p >= 0 ? panes_[p].list : departmentList_, nullptr, TRUE);
  if (p >= 0) {
    SyncPaneFromList(p);
    KeepCursorVisible(panes_[p].scroll);
    UpdateCellScrollBar(p);
  }
}

void DistributionView::CommandBar(int id) {
  BarStep step;
  if (!BarStepOfCommand(id, step)) return;
  LayoutInput in = CurrentLayoutInput();
  if (!StepBar(step.bar, step.delta, in)) return;
  sizes_.bars = in.bars;
  LayOut();
}

void DistributionView::OnBarDragged(int id, int position, bool dropped) {
  for (int b = 0; b < kBarCount; ++b) {
    Bar bar = static_cast<Bar>(b);
    if (BarId(bar) != id) continue;
    LayoutInput in = CurrentLayoutInput();
    int clamped = ClampBar(bar, position, in);
    if (!dropped && clamped == sizes_.bars.Get(bar)) return;
    sizes_.bars.Set(bar, clamped);
    LayOut();
    if (dropped) UpdateWindow(hwnd_);
  }
}

void DistributionView::CommandScroll(int id) {
  int p = FocusedPane();
  if (p < 0) return;
  GridPane& pane = panes_[p];
  SyncPaneFromList(p);
  if (!ApplyScrollCommand(id, pane.scroll)) return;
  SendMessageA(pane.list, LB_SETTOPINDEX, pane.scroll.topRow, 0);
  SyncPaneFromList(p);
  UpdateCellScrollBar(p);
  InvalidateRect(pane.list, nullptr, FALSE);
  RefreshNoteEdits();
  RefreshDescriptions(p);
}

void DistributionView::CommandBackgroundTable() {
  int chosen = ChooseBackgroundTable(options_.backgroundTable);
  if (chosen < 0 || chosen == options_.backgroundTable) return;
  options_.backgroundTable = chosen;
  WriteViewOptions(Settings(), options_);
  InvalidateRect(hwnd_, nullptr, TRUE);
  InvalidateRect(departmentList_, nullptr, TRUE);
  for (GridPane& pane : panes_) InvalidateRect(pane.list, nullptr, TRUE);
}

void DistributionView::CommandEnlargeNote() {
  ViewFocus focus = CurrentFocus();
  int which = focus == ViewFocus::kSubjectNote ? 0 : focus == ViewFocus::kTeacherNote ? 1 : -1;
  if (which < 0 || enlargedNote >= 0) return;
  enlargedNote = which;
  LayOut();
}

void DistributionView::CommandUndo() {
  if (moveMode || !Undo().HasSnapshot()) return;
  CommitNoteEdit();
  if (Undo().RestoreSnapshot(Document(), Ui(), 0) < 0) return;
  ReleaseNoteEdits();
  UpdateFrameMenu();
  Reopen();
}

// Opening and saving go through the frame's services; opening a file closes this window and
// opens it again on the new document.
void DistributionView::CommandFrame(int id) {
  CommitNoteEdit();
  HWND frame = App().frame;
  switch (id) {
    case kDvOpen:
      Close();
      OpenWithDialog(frame);
      UpdateFrameMenu();
      ShowFileNameInStatus();
      if (Document().Count(kSubjects) > 0) OpenDistributionView();
      return;
    case kDvSave:
      SaveUnderCurrentName(hwnd_);
      return;
    case kDvSaveAs:
      SaveWithDialog(hwnd_);
      return;
    case kDvExit:
      if (frame != nullptr) SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(id), 0);
      return;
    default: {
      // Help runs in the frame, which forgets the help context afterwards.
      int context = Program().helpContext;
      if (frame != nullptr) SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(id), 0);
      Program().helpContext = context;
      return;
    }
  }
}

void DistributionView::OnCommand(int id, HWND control, int code) {
  if (control != nullptr) {
    int p = PaneOfListId(id);
    if (p >= 0 && code == LBN_SELCHANGE) {
      SyncPaneFromList(p);
      KeepCursorVisible(panes_[p].scroll);
      UpdateCellScrollBar(p);
      RefreshNoteEdits();
      RefreshDescriptions(p);
    } else if (id == IDC_DV_DEPARTMENTS && code == LBN_SELCHANGE) {
      RefreshAfterSelectionChange();
    }
    return;
  }
  if (IsScrollCommand(id)) return CommandScroll(id);
  BarStep step;
  if (BarStepOfCommand(id, step)) return CommandBar(id);
  if (ToggledOption(id, options_) != nullptr) return CommandToggle(id);
  switch (id) {
    case kDvWidenCells:
    case kDvNarrowCells:
    case kDvRaiseRows:
    case kDvLowerRows:
      CommandSize(id);
      break;
    case kDvNextList:
    case kDvPreviousList: {
      FocusCycleState cycle{options_.teachersUnderSubjects, options_.notesHidden,
                            IsWindowEnabled(noteEdits_[0]) != FALSE,
                            IsWindowEnabled(noteEdits_[1]) != FALSE};
      FocusPlace(NextFocus(CurrentFocus(), cycle, id == kDvNextList));
      break;
    }
    case kDvEnlargeNote:
      CommandEnlargeNote();
      break;
    case kDvBackgroundTable:
      CommandBackgroundTable();
      break;
    case kDvCancelMode:
      EndMoveMode();
      break;
    case kDvUndo:
      CommandUndo();
      break;
    case kDvClose:
      Close();
      break;
    case kDvOpen:
    case kDvSave:
    case kDvSaveAs:
    case kDvExit:
    case kCmdHelp:
    case kCmdHelpContents:
    case kCmdHelpIndex:
      CommandFrame(id);
      break;
    default:
      RunLaterCommand(id);
      break;
  }
}

void DistributionView::RunLaterCommand(int id) {
  if (!DistributionCommandAvailable(id) ||
      !DistributionMenuItemState(id, StateSnapshot()).enabled) {
    return;
  }
  CommitNoteEdit();
  switch (id) {
    case kDvEditNotes:
    case kDvDeleteCursorNote:
    case kDvDeleteDepartmentNotes:
    case kDvPreviousNote:
    case kDvNextNote:
    case kDvFindInNotes:
    case kDvOriginNotes:
      RunNotesCommand(*this, id);
      break;
    case kDvAddSubjects:
    case kDvEditTeacherHours:
    case kDvBlockData:
    case kDvBlockNotes:
      RunAddingCommand(*this, id);
      break;
    case kDvFindSubject:
    case kDvFindTeacher:
      RunFindCommand(*this, id);
      break;
    case kDvCursorColour:
      EditCursorColour(*this);
      break;
    case kDvPrintDepartmentHoursList:
    case kDvPrintDepartments:
    case kDvPrintTeachers:
    case kDvPrintMisplaced:
    case kDvPrintNoDepartment:
    case kDvPrintNotes:
    case kDvPrintGeneralDepartments:
    case kDvPrintGeneralTeachers:
    case kDvPrintDepartmentHours:
      RunDistributionPrintout(*this, id);
      break;
    default:
      RunDistributionChange(*this, id);
      break;
  }
}

}  // namespace zekodis::win
