// The commands of the distribution window that edit a number of every element in dialog
// EditaCampoDatos: 2555 "Añadir asignaturas..." (the wanted occurrences of every subject in its
// own department) and 2505 "Editar horas de profesores..." (the teachers' weekly hours).
#include "distribution/add_subjects.h"
#include "distribution/number_field_model.h"
#include "distribution/win/distribution_view.h"
#include "distribution/win/number_field_dialog.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

void DistributionView::CommandAddSubjects() {
  CommitNoteEdit();
  AddSubjectsCommand command(model_, Undo(), Ui());
  SubjectOccurrences counts = command.Count();
  int result = kNumberFieldCancelled;
  {
    NumberFieldModel field(Document(), Ui(), Undo(), NumberField::kWantedOccurrences,
                           chooserStart.subject, &counts);
    result = field.Finish(EditNumberField(Window(), field));
  }
  FinishCommand(command.Finish(counts, result));
}

// The totals use the hours: the model counts the teachers again and every pane is refilled.
void DistributionView::CommandEditTeacherHours() {
  CommitNoteEdit();
  {
    NumberFieldModel field(Document(), Ui(), Undo(), NumberField::kWeeklyHours,
                           chooserStart.teacher);
    field.Finish(EditNumberField(Window(), field));
  }
  model_.RefreshDistribution(false);
  FinishCommand(CommandResult::Done());
}

}  // namespace zekodis::win
