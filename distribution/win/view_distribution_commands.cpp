// The commands that change the distribution, on the window's side: the question through the
// program's prompter, the teacher through the element chooser, the work done by
// DistributionCommands, and afterwards the panes, department list and cursor brought up to date.
#include "database/element_kind.h"
#include "distribution/win/department_dialog.h"
#include "distribution/win/distribution_view.h"
#include "resources/resource_ids.h"
#include "shell/win/element_chooser_dialog.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

// Reads the focused pane's selected row and cursor column from its list box, and records the item
// there as the chooser's start. Gives nullopt when no grid pane has the focus.
std::optional<PanePlace> DistributionView::FocusedPlace() {
  int p = FocusedPane();
  if (p < 0) return std::nullopt;
  SyncPaneFromList(p);
  const PaneScroll& s = panes_[p].scroll;
  PanePlace place{p, s.selectedRow, s.cursorColumn};
  chooserStart.Follow(CursorItemAt(model_, place));
  return place;
}

// The cursor column is set after the sync, so reading the list box back cannot replace it.
void DistributionView::PutCursor(PanePlace place) {
  GridPane& pane = panes_[place.pane];
  SendMessageA(pane.list, LB_SETCURSEL, place.row, 0);
  SyncPaneFromList(place.pane);
  pane.scroll.cursorColumn = place.column;
  KeepCursorVisible(pane.scroll);
  UpdateCellScrollBar(place.pane);
  InvalidateRect(pane.list, nullptr, FALSE);
}

// A result with a place only moves the cursor, without refilling anything. A message result only
// shows its text, as an error or as information. Only kDone refills the lists and layout, and any
// other outcome does nothing.
void DistributionView::FinishCommand(const CommandResult& result) {
  if (result.select) {
    PutCursor(*result.select);
    chooserStart.Follow(CursorItemAt(model_, *result.select));
    RefreshNoteEdits();
    RefreshDescriptions(result.select->pane);
    return;
  }
  if (result.outcome == CommandOutcome::kMessage) {
    if (result.error) {
      Ui().ShowError(result.message);
    } else {
      Ui().ShowInfo(result.message);
    }
    return;
  }
  if (result.outcome != CommandOutcome::kDone) return;
  // The model kept each list's selected and top rows by number across the refresh.
  FillDepartmentList();
  FillPanes();
  // The item is looked for in every pane, and the cursor is put wherever it appears.
  if (result.goTo) {
    for (int p = 0; p < kPaneCount; ++p) {
      std::optional<PanePlace> place = FindItem(model_, p, *result.goTo);
      if (place) PutCursor(*place);
    }
  }
  LayOut();
  for (int p = 0; p < kPaneCount; ++p) UpdateCellScrollBar(p);
  RefreshNoteEdits();
  int focused = FocusedPane();
  if (focused >= 0) RefreshDescriptions(focused);
  UpdateFrameMenu();
}

void DistributionView::CommandOnCursor(PlaceQuestion question, PlaceAction action) {
  CommitNoteEdit();
  std::optional<PanePlace> place = FocusedPlace();
  if (!place) return;
  DistributionCommands commands(model_, Undo(), Ui());
  // The prompter's answer is passed to the action, which decides on it.
  int answer = Ask(Ui(), (commands.*question)(*place));
  FinishCommand((commands.*action)(*place, answer));
}

void DistributionView::CommandOnDepartments(Question question, Action action) {
  CommitNoteEdit();
  DistributionCommands commands(model_, Undo(), Ui());
  int answer = Ask(Ui(), (commands.*question)());
  FinishCommand((commands.*action)(answer));
}

void DistributionView::CommandChangeTeacher(bool wholeRun) {
  CommitNoteEdit();
  std::optional<PanePlace> place = FocusedPlace();
  // The misplaced pane, or a cursor without an occurrence, gives nothing to change.
  if (!place || place->pane == kPaneMisplaced) return;
  if (CursorOccurrence(model_, *place) < 0) return;
  // The chooser opens on the teacher last remembered by chooserStart.
  int start = Document().PositionOf(kTeachers, chooserStart.teacher);
  int teacher = ChooseElement(Window(), start, kChooseEvery, kTeachers);
  if (teacher < 0) return;
  DistributionCommands commands(model_, Undo(), Ui());
  FinishCommand(commands.ChangeTeacher(*place, teacher, wholeRun));
}

void DistributionView::CommandChangeDepartment() {
  CommitNoteEdit();
  std::optional<PanePlace> place = FocusedPlace();
  if (!place) return;
  DistributionCommands commands(model_, Undo(), Ui());
  int start = commands.OccurrenceDepartment(*place);
  // A negative department means there is no occurrence under the cursor.
  if (start < 0) return;
  int department = ChooseDepartment(DepartmentDialogItems(model_, true), start);
  FinishCommand(commands.ChangeDepartment(*place, department));
}

void DistributionView::CommandChangeOwnDepartment() {
  CommitNoteEdit();
  std::optional<PanePlace> place = FocusedPlace();
  if (!place) return;
  DistributionCommands commands(model_, Undo(), Ui());
  int subject = commands.CursorSubject(*place);
  if (subject < 0) return;
  int own = ComparableOwnDepartment(Document(), subject);
  int department = ChooseDepartment(DepartmentDialogItems(model_, true), own);
  FinishCommand(commands.ChangeOwnDepartment(subject, department));
}

void DistributionView::CommandHighlightDepartment() {
  CommitNoteEdit();
  // The stored highlight is split into the department to start on and the state of the
  // IDC_DEPARTMENT_FIRST option.
  HighlightChoice start = DistributionCommands::HighlightStart(Program().highlightDepartment);
  int chosen = ChooseDepartment(DepartmentDialogItems(model_, true), start.department,
                                {IDC_DEPARTMENT_FIRST, start.first});
  // The low seven bits give the department, and a value of 128 or more sets the flag; for example
  // 130 gives department 2 with the flag set. Cancelling gives kNoHighlight, which clears the
  // highlight.
  int highlight = chosen < 0 ? kNoHighlight
                             : DistributionCommands::HighlightValue(chosen & 0x7F, chosen >= 128);
  Program().highlightDepartment = highlight;
  DistributionCommands commands(model_, Undo(), Ui());
  commands.SetHighlight(highlight);
  // Done refills and repaints everything, so the new highlight shows.
  FinishCommand(CommandResult::Done());
}

}  // namespace zekodis::win
