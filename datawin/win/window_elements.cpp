/*
 * Handles the data window's element commands: replace, delete, add and insert, the add modes,
 * patterns and distribution membership. Each handler checks the window's state, which is either a
 * shown selection or an editable cursor. It then calls the portable command with the document, the
 * prompter and the undo store, and after a change calls ShowElementsChanged to refresh the list,
 * the cursor, the title strip and the menus. AddingState keeps the patterns and skip-confirmation
 * bits for the whole run.
 */
#include "datawin/win/window_elements.h"

#include <windows.h>

#include <vector>

#include "datawin/distribution_membership.h"
#include "datawin/element_adding.h"
#include "datawin/element_removal.h"
#include "datawin/element_replace.h"
#include "datawin/selection.h"
#include "datawin/win/data_window.h"
#include "shell/win/document_services.h"
#include "shell/win/element_chooser_dialog.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

// The shown selection with the element under the cursor, by record.
std::vector<int> ShownSelection(const DataWindow& window) {
  std::vector<int> records;
  const TimetableDocument& doc = Document();
  // Scans every record of the window's kind in record order, so the result is ordered by record,
  // not by list position.
  for (int r = 0; r < doc.Count(window.kind()); ++r) {
    if (InSelectionOrCurrent(window.state(), doc, r)) records.push_back(r);
  }
  return records;
}

// After the elements or their references changed: the list's columns for the new count, the
// cursor at a position, the title strip, the list and the menus.
void ShowElementsChanged(DataWindow& window, int position) {
  // Applied before the cursor is set, because the element count may have changed.
  window.elementList().ApplyCellSize();
  window.SetCursorToPosition(position);
  window.ShowAreaTexts();
  InvalidateRect(window.list(), nullptr, TRUE);
  window.UpdateDataMenu(GetMenu(window.Window()));
}

namespace {

void ToggleAddMode(DataWindow& window, uint8_t mode) {
  const int kind = window.kind();
  // Stores the toggled add mode for this kind and refreshes the menu so its marks follow the
  // setting.
  Settings().SetNewElementSource(kind, ToggledAddMode(Settings().NewElementSource(kind), mode));
  window.UpdateDataMenu(GetMenu(window.Window()));
}

void AddOrInsert(DataWindow& window, bool insert) {
  const int kind = window.kind();
  AddRequest request{kind, insert, window.state().currentPosition,
                     Settings().NewElementSource(kind)};
  // A negative record means nothing was added, so the window stays as it is.
  const int record = AddElementCommand(Document(), Ui(), Undo(), AddingState(), request);
  if (record < 0) return;
  ShowElementsChanged(window, Document().PositionOf(kind, record));
  // The new element's abbreviation is the first thing to type.
  window.FocusField(0);
}

}  // namespace

ElementAddingState& AddingState() {
  // A function-local static: one instance for the run, shared by every data window and built on
  // first use.
  static ElementAddingState state;
  return state;
}

bool SkipAddConfirmation(int kind) {
  return AddingState().SkipConfirmation(kind);
}

void CommandReplace(DataWindow& window) {
  const DataViewState& s = window.state();
  const int kind = window.kind();
  TimetableDocument& doc = Document();
  if (SelectionIsShown(s)) {
    // A shown selection is replaced as a whole after one confirmation; SaveWithDialog runs before
    // the replacement.
    if (!AskReplaceSelection(Ui())) return;
    SaveWithDialog(window.Window());
    ReplaceSelectionByEqual(doc, Ui(), Undo(), kind, ShownSelection(window));
  } else {
    if (!s.CursorEditable()) return;
    const int current = s.currentRecord;
    ChooserMarks marks = ReplacementMarks(doc, kind, current);
    ChooserSetup setup{kind, s.currentPosition, -1, ChooserMode::kReplacement, current};
    const int chosen = ChooseElement(window.Window(), setup, marks);
    // Nothing is saved or replaced unless CanReplace accepts the chosen element for the current
    // one.
    if (!CanReplace(doc, kind, current, chosen)) return;
    SaveWithDialog(window.Window());
    ReplaceByChosen(doc, Ui(), Undo(), kind, current, chosen);
  }
  ShowElementsChanged(window, window.state().currentPosition);
}

void CommandDelete(DataWindow& window) {
  const DataViewState& s = window.state();
  const int kind = window.kind();
  // Taken before deleting, so the cursor is set back to the same position once the rows are gone.
  const int position = s.currentPosition;
  if (SelectionIsShown(s)) {
    // With a selection shown, at least one editable row is required, and a count of zero deleted
    // leaves the window untouched.
    if (!s.HasEditableRows()) return;
    if (DeleteSelectionCommand(Document(), Ui(), Undo(), kind, ShownSelection(window)) == 0) return;
  } else {
    if (!s.CursorEditable()) return;
    if (!DeleteElementCommand(Document(), Ui(), Undo(), kind, s.currentRecord)) return;
  }
  ShowElementsChanged(window, position);
}

void CommandDefinePattern(DataWindow& window) {
  if (!window.state().CursorEditable()) return;
  DefinePatternCommand(Document(), Ui(), AddingState(), window.kind(),
                       window.state().currentRecord);
}

void CommandAddModeDrag(DataWindow& window) {
  ToggleAddMode(window, kAddModeDrag);
}

void CommandAddModePattern(DataWindow& window) {
  ToggleAddMode(window, kAddModePattern);
}

void CommandSkipAddConfirmation(DataWindow& window) {
  AddingState().ToggleSkipConfirmation(window.kind());
  window.UpdateDataMenu(GetMenu(window.Window()));
}

void CommandAdd(DataWindow& window) {
  AddOrInsert(window, false);
}

void CommandInsert(DataWindow& window) {
  AddOrInsert(window, true);
}

void CommandDistributionMembership(DataWindow& window) {
  // Only the subjects window with a subject under the cursor goes on; a negative record means no
  // element is current.
  const int subject = window.state().currentRecord;
  if (window.kind() != kSubjects || subject < 0) return;
  if (DistributionMembershipCommand(Document(), Ui(), Undo(), subject) == 0) return;
  ShowElementsChanged(window, window.state().currentPosition);
}

}  // namespace zekodis::win
