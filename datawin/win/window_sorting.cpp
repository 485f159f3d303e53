/*
 * Order commands for the data window, and helpers that other code calls with only a kind. Each
 * command calls the portable sort, order or move code on the document, and ShowNewOrder then
 * refreshes the menu states, the title strip and the list. Where the order can change, the current
 * record is read first and the cursor is set back to it afterwards, so the cursor follows the
 * element rather than its old position.
 */
#include "datawin/win/window_sorting.h"

#include <windows.h>

#include "database/modified_flags.h"
#include "datawin/colour_groups.h"
#include "datawin/element_colour.h"
#include "datawin/element_moves.h"
#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"
#include "datawin/win/data_window.h"
#include "datawin/win/sort_dialog.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

bool FirstSortKeyDefined(int kind) {
  return HasFirstSortKey(Document(), kind);
}

void SortListOnOpening(int kind) {
  SortKind(Document(), kind);
}

std::string SortKeysText(int kind) {
  return OrderAreaText(Document(), kind);
}

void RecomputeColourGroupsIfDue(int kind) {
  TimetableDocument& doc = Document();
  // Colour groups are recomputed only for first-key or first-two-keys colouring, with the order
  // not cancelled and the kind's modified marks set.
  int mode = ColouringModeOf(Settings().ListColouring(kind));
  if (mode != kColourFirstKey && mode != kColourFirstTwoKeys) return;
  if (IsOrderCancelled(doc, kind)) return;
  if (!(doc.modified.word() & ModifiedFlags::KindMarks(kind))) return;
  RecomputeColourGroups(doc, kind, mode == kColourFirstKey ? 1 : 2);
  // Clearing the marks makes later calls return early until another change sets them again.
  doc.modified.ClearKindMarks(kind);
}

namespace {

// After an order command: the menu's states, the title strip and the list.
void ShowNewOrder(DataWindow& window) {
  window.UpdateDataMenu(GetMenu(window.Window()));
  window.ShowAreaTexts();
  InvalidateRect(window.list(), nullptr, TRUE);
}

void GatherSelected(DataWindow& window, bool last) {
  TimetableDocument& doc = Document();
  const int record = window.state().currentRecord;
  // The last argument says whether a selection is shown, taken from a positive selection count.
  RecordSelection selection(doc, window.kind(), window.state().selectionCount > 0);
  GatherSelection(doc, window.kind(), last, selection, record);
  window.SetCursorToRecord(record);
  ShowNewOrder(window);
}

}  // namespace

void CommandSort(DataWindow& window) {
  TimetableDocument& doc = Document();
  const int kind = window.kind();
  const int record = window.state().currentRecord;
  // Only a dialog result of 1 goes on; setting the kind's modified marks then makes the colour
  // groups due for recomputing.
  if (ChooseSortKeys(kind, window.Window()) != 1) return;
  doc.modified.set_word(doc.modified.word() | ModifiedFlags::KindMarks(kind));
  window.SetCursorToRecord(record);
  ShowNewOrder(window);
}

void CommandCancelOrder(DataWindow& window) {
  CancelOrder(Document(), window.kind());
  ShowNewOrder(window);
}

void CommandReorder(DataWindow& window) {
  const int record = window.state().currentRecord;
  Reorder(Document(), window.kind());
  window.SetCursorToRecord(record);
  ShowNewOrder(window);
}

void CommandNoReorderOnEntry(DataWindow& window) {
  ToggleNoReorderOnOpen(Document(), window.kind());
  ShowNewOrder(window);
}

void CommandSelectedFirst(DataWindow& window) {
  GatherSelected(window, false);
}
void CommandSelectedLast(DataWindow& window) {
  GatherSelected(window, true);
}

void CommandFirstEqualOrder(DataWindow& window) {
  // The cursor moves to the first position with an equal order, extending as MoveCursorExtending
  // does.
  window.MoveCursorExtending(
      FirstEqualPosition(Document(), window.kind(), window.state().currentPosition));
  ShowNewOrder(window);
}

void CommandLastEqualOrder(DataWindow& window) {
  window.MoveCursorExtending(
      LastEqualPosition(Document(), window.kind(), window.state().currentPosition));
  ShowNewOrder(window);
}

void CommandNextEqualOrder(DataWindow& window) {
  // A negative result leaves the cursor where it is, but the display still refreshes.
  int found = GoToNextEqualPair(Document(), Ui(), window.kind(), window.state().currentPosition);
  if (found >= 0) window.SetCursorToPosition(found);
  ShowNewOrder(window);
}

int MoveElement(DataWindow& window, int source, int destination) {
  RecordSelection selection(Document(), window.kind(), window.state().selectionCount > 0);
  // The returned cursor position is handed back to the caller, which places the cursor itself.
  int cursor = MoveElementTo(Document(), Ui(), window.kind(), source, destination, selection);
  // When the move leaves no selection shown, the window ends its shown selection as well.
  if (!selection.IsShown()) window.EndSelectionShown();
  return cursor;
}

}  // namespace zekodis::win
