// The notes commands of the distribution window: the questions through the program's prompter,
// the work done by NoteCommands, dialogs NotasReparto and BuscarCad, and afterwards the panes
// brought up to date and the cursor on the note's item.
#include "database/element_kind.h"
#include "datawin/win/find_dialog.h"
#include "distribution/note_commands.h"
#include "distribution/win/distribution_view.h"
#include "distribution/win/notes_list_dialog.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

void DistributionView::CommandDeleteCursorNote() {
  // The note being typed is stored first, so the question and the deletion see it. The answer goes
  // back to NoteCommands, which decides what it means.
  CommitNoteEdit();
  std::optional<PanePlace> place = FocusedPlace();
  if (!place) return;
  NoteCommands commands(model_, Undo(), Ui());
  int answer = Ask(Ui(), commands.DeleteCursorNoteQuestion(*place));
  FinishCommand(commands.DeleteCursorNote(*place, answer));
}

void DistributionView::CommandDeleteDepartmentNotes() {
  CommitNoteEdit();
  NoteCommands commands(model_, Undo(), Ui());
  // The answer is handed on as it is; DeleteDepartmentNotes decides what it means.
  int answer = Ask(Ui(), commands.DeleteDepartmentNotesQuestion());
  FinishCommand(commands.DeleteDepartmentNotes(answer));
}

void DistributionView::CommandEditNotes() {
  CommitNoteEdit();
  std::optional<NoteKey> start;
  // The dialog opens on the note key of the focused cursor item when there is one. The key chosen
  // there is handed to FinishCommand.
  if (std::optional<PanePlace> place = FocusedPlace()) start = CursorItemAt(model_, *place).key;
  NoteCommands commands(model_, Undo(), Ui());
  commands.BeginEditNotes();
  std::optional<NoteKey> chosen = EditNotesDialog(Window(), commands, start);
  FinishCommand(CommandResult::Done(chosen));
}

void DistributionView::CommandStepToNote(bool forward) {
  std::optional<PanePlace> place = FocusedPlace();
  if (!place) return;
  NoteCommands commands(model_, Undo(), Ui());
  CommandResult result = commands.StepToNote(*place, forward);
  // When the result names a place, only the cursor moves there; any other result goes through
  // FinishCommand.
  if (result.select) {
    SelectPlace(*result.select);
  } else {
    FinishCommand(result);
  }
}

void DistributionView::CommandFindInNotes() {
  CommitNoteEdit();
  std::optional<PanePlace> place = FocusedPlace();
  // Nothing happens without a focused place or unless FindDialog returns 1.
  if (!place || FindDialog(Window(), kSubjects, kFindTitleShort) != 1) return;
  SearchOptions options = CurrentSearchOptions();
  NoteCommands commands(model_, Undo(), Ui());
  CommandResult result =
      commands.FindInNotes(*place, SearchPattern(SearchText(), options), options.up);
  // A found note's place in goTo is passed on as Done(goTo); otherwise the result is passed on as
  // given.
  FinishCommand(result.goTo ? CommandResult::Done(result.goTo) : result);
}

void DistributionView::SelectPlace(const PanePlace& place) {
  GridPane& pane = panes_[place.pane];
  // The row is selected first. KeepCursorVisible then sets topRow for the cursor, which is
  // applied, and the second sync reads back where the list box actually scrolled.
  SendMessageA(pane.list, LB_SETCURSEL, static_cast<WPARAM>(place.row), 0);
  SyncPaneFromList(place.pane);
  pane.scroll.cursorColumn = place.column;
  KeepCursorVisible(pane.scroll);
  SendMessageA(pane.list, LB_SETTOPINDEX, static_cast<WPARAM>(pane.scroll.topRow), 0);
  SyncPaneFromList(place.pane);
  UpdateCellScrollBar(place.pane);
  InvalidateRect(pane.list, nullptr, FALSE);
  RefreshNoteEdits();
  RefreshDescriptions(place.pane);
}

}  // namespace zekodis::win
