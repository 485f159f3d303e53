// The commands of the distribution window that act on a set of subjects or teachers: the set
// chosen in the element selection dialog, the question or the department asked next, the work
// done by DistributionCommands or NoteCommands, and the window brought up to date.
#include "database/element_kind.h"
#include "distribution/assigned_hours.h"
#include "distribution/note_commands.h"
#include "distribution/win/department_dialog.h"
#include "distribution/win/distribution_view.h"
#include "output/win/element_selection_dialog.h"
#include "resources/resource_ids.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

void DistributionView::CommandDeleteChosenSubjects() {
  CommitNoteEdit();
  auto subjects = ChooseRecords(Window(), DistributionSelection(kSelectDeleteSubjects));
  if (!subjects) return;
  DistributionCommands commands(model_, Undo(), Ui());
  FinishCommand(commands.DeleteChosenSubjects(*subjects));
}

void DistributionView::CommandClearChosenTeachers() {
  CommitNoteEdit();
  auto teachers = ChooseRecords(Window(), DistributionSelection(kSelectClearTeachers));
  if (!teachers) return;
  DistributionCommands commands(model_, Undo(), Ui());
  int answer = Ask(Ui(), commands.ClearTeachersQuestion());
  FinishCommand(commands.ClearChosenTeachers(*teachers, answer));
}

void DistributionView::CommandPutInOwnDepartment() {
  CommitNoteEdit();
  auto subjects = ChooseRecords(Window(), DistributionSelection(kSelectOwnDepartment));
  if (!subjects) return;
  DistributionCommands commands(model_, Undo(), Ui());
  int answer = Ask(Ui(), commands.OwnDepartmentQuestion(*subjects));
  FinishCommand(commands.PutInOwnDepartment(*subjects, answer));
}

// ElijaDepar in its changing form starts on the first chosen subject's own department.
void DistributionView::CommandMoveUnassigned() {
  CommitNoteEdit();
  auto subjects = ChooseRecords(Window(), DistributionSelection(kSelectMoveUnassigned));
  if (!subjects) return;
  int start = ComparableOwnDepartment(Document(), subjects->front());
  int chosen =
      ChooseDepartment(DepartmentDialogItems(model_, true), start, {IDC_DEPARTMENT_SET_OWN, false});
  if (chosen < 0) return;
  DistributionCommands commands(model_, Undo(), Ui());
  FinishCommand(commands.MoveUnassigned(*subjects, chosen & 0x7F, chosen >= 128));
}

void DistributionView::CommandSetAssignedHours() {
  CommitNoteEdit();
  auto teachers = ChooseRecords(Window(), DistributionSelection(kSelectAssignedHours));
  if (!teachers) return;
  DistributionCommands commands(model_, Undo(), Ui());
  FinishCommand(commands.SetAssignedHours(*teachers));
  ReportCappedTeachers(Ui(), model_, CappedTeachers(model_, *teachers));
}

void DistributionView::CommandOriginNotes() {
  CommitNoteEdit();
  auto subjects = ChooseRecords(Window(), DistributionSelection(kSelectOriginNotes));
  if (!subjects) return;
  NoteCommands commands(model_, Undo(), Ui());
  FinishCommand(commands.AddOriginNotes(*subjects));
}

}  // namespace zekodis::win
