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
namespace {

// The note being typed is stored first; the records chosen, or nullopt when the user chose none.
std::optional<std::vector<int>> Choose(DistributionView& view, SelectionPurpose purpose) {
  view.CommitNoteEdit();
  return ChooseRecords(view.Window(), DistributionSelection(purpose));
}

}  // namespace

void DistributionView::CommandDeleteChosenSubjects() {
  auto subjects = Choose(*this, kSelectDeleteSubjects);
  if (!subjects) return;
  DistributionCommands commands(model_, Undo(), Ui());
  FinishCommand(commands.DeleteChosenSubjects(*subjects));
}

void DistributionView::CommandClearChosenTeachers() {
  auto teachers = Choose(*this, kSelectClearTeachers);
  if (!teachers) return;
  DistributionCommands commands(model_, Undo(), Ui());
  int answer = Ask(Ui(), commands.ClearTeachersQuestion());
  FinishCommand(commands.ClearChosenTeachers(*teachers, answer));
}

void DistributionView::CommandPutInOwnDepartment() {
  auto subjects = Choose(*this, kSelectOwnDepartment);
  if (!subjects) return;
  DistributionCommands commands(model_, Undo(), Ui());
  int answer = Ask(Ui(), commands.OwnDepartmentQuestion(*subjects));
  FinishCommand(commands.PutInOwnDepartment(*subjects, answer));
}

// ElijaDepar in its changing form starts on the first chosen subject's own department.
void DistributionView::CommandMoveUnassigned() {
  auto subjects = Choose(*this, kSelectMoveUnassigned);
  if (!subjects) return;
  int start = ComparableOwnDepartment(Document(), subjects->front());
  int chosen =
      ChooseDepartment(DepartmentDialogItems(model_, true), start, {IDC_DEPARTMENT_SET_OWN, false});
  if (chosen < 0) return;
  DistributionCommands commands(model_, Undo(), Ui());
  FinishCommand(commands.MoveUnassigned(*subjects, chosen & 0x7F, chosen >= 128));
}

void DistributionView::CommandSetAssignedHours() {
  auto teachers = Choose(*this, kSelectAssignedHours);
  if (!teachers) return;
  DistributionCommands commands(model_, Undo(), Ui());
  FinishCommand(commands.SetAssignedHours(*teachers));
  ReportCappedTeachers(Ui(), model_, CappedTeachers(model_, *teachers));
}

void DistributionView::CommandOriginNotes() {
  auto subjects = Choose(*this, kSelectOriginNotes);
  if (!subjects) return;
  NoteCommands commands(model_, Undo(), Ui());
  FinishCommand(commands.AddOriginNotes(*subjects));
}

}  // namespace zekodis::win
