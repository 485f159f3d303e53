// The moving commands of the distribution window (2534, 2535 and the drop of MoveMode), the
// departments without teacher of the SIN DEPTO pane (2551) and the finds (2519, 2522): the
// window's half of each, the work done by DistributionCommands.
#include <algorithm>
#include <string>

#include "database/element_kind.h"
#include "distribution/row_text.h"
#include "distribution/win/department_dialog.h"
#include "distribution/win/distribution_view.h"
#include "shell/element_chooser_model.h"
#include "shell/messages.h"
#include "shell/win/element_chooser_dialog.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

void DistributionView::CommandMove(bool all) {
  std::optional<PanePlace> place = FocusedPlace();
  // In move mode the same command drops on the focused place, so giving it twice completes a move.
  if (moveMode) {
    if (place) DropOn(place->pane, place->row);
    return;
  }
  if (!place) return;
  // Any note being typed is stored before StartMove, which may refuse the move.
  CommitNoteEdit();
  DistributionCommands commands(model_, Undo(), Ui());
  std::optional<MoveState> move = commands.StartMove(*place, all);
  if (move) EnterMoveMode(*move);
}

void DistributionView::EnterMoveMode(const MoveState& move) {
  // While moving, the department list and the misplaced pane are disabled, so only destinations
  // can be chosen. RefreshNoteEdits disables the note edits because moveMode is already set.
  moveMode = true;
  moveAll = move.all;
  moving = move;
  // The prompt has one line of the top band: its line break shows as a blank.
  std::string prompt = std::string(LoadMessage(msg::kMoveDestinationPrompt)) +
                       ShortText(Document(), kSubjects, move.moving.Subject());
  std::replace(prompt.begin(), prompt.end(), '\n', ' ');
  SetWindowTextA(movePrompt_, prompt.c_str());
  InvalidateRect(movePrompt_, nullptr, TRUE);
  EnableWindow(departmentList_, FALSE);
  EnableWindow(panes_[kPaneMisplaced].list, FALSE);
  RefreshNoteEdits();
  InvalidateRect(departmentList_, nullptr, TRUE);
  InvalidateRect(panes_[kPaneMisplaced].list, nullptr, FALSE);
  UpdateFrameMenu();
}

bool DistributionView::DropOn(int pane, int row) {
  if (!moveMode) return false;
  DistributionCommands commands(model_, Undo(), Ui());
  CommandResult result = commands.Drop(moving, pane, row);
  // When Drop did nothing, move mode stays on so another destination can be picked. Otherwise move
  // mode ends before FinishCommand.
  if (result.outcome == CommandOutcome::kNothing) return false;
  EndMoveMode();
  FinishCommand(result);
  return true;
}

void DistributionView::CommandEmptyDepartments() {
  CommitNoteEdit();
  DistributionCommands commands(model_, Undo(), Ui());
  std::optional<std::vector<int>> chosen =
      ChooseDepartments(DepartmentDialogItems(model_, false), commands.EmptyDepartmentItems());
  if (!chosen) return;
  uint64_t departments = 0;
  // Each chosen department sets its bit, so departments {0, 3} give 9.
  for (int d : *chosen) departments |= uint64_t{1} << d;
  // All panes are synced first, so the command works from their current selection and scroll.
  for (int p = 0; p < kPaneCount; ++p) SyncPaneFromList(p);
  commands.SetEmptyDepartments(departments);
  FinishCommand(CommandResult::Done());
}

void DistributionView::CommandFind(int kind) {
  CommitNoteEdit();
  std::optional<PanePlace> place = FocusedPlace();
  if (!place) return;
  // The chooser opens on the element last chosen for this kind, and the search direction comes
  // from the settings.
  int current = kind == kSubjects ? chooserStart.subject : chooserStart.teacher;
  int marking = kind == kSubjects ? kChooseEvery : kChooseEveryButFirst;
  int chosen = ChooseElement(Window(), Document().PositionOf(kind, current), marking, kind,
                             ChooserMode::kBackwardSearch);
  if (chosen < 0) return;
  bool backward = BackwardSearch(Settings(), kind);
  DistributionCommands commands(model_, Undo(), Ui());
  FinishCommand(kind == kSubjects ? commands.FindSubject(*place, chosen, backward)
                                  : commands.FindTeacher(*place, chosen, backward));
}

}  // namespace zekodis::win
