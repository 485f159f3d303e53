// What the data window takes from sorting: the sort on opening, the order area of the title
// strip, the colour groups before the list is painted, the order commands and carrying out a
// move.
#include <windows.h>

#include "database/modified_flags.h"
#include "datawin/data_menu.h"
#include "datawin/colour_groups.h"
#include "datawin/element_colour.h"
#include "datawin/element_moves.h"
#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"
#include "datawin/win/data_window.h"
#include "datawin/win/later_commands.h"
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
  int mode = ColouringModeOf(Settings().ListColouring(kind));
  if (mode != kColourFirstKey && mode != kColourFirstTwoKeys) return;
  if (IsOrderCancelled(doc, kind)) return;
  if (!(doc.modified.word() & ModifiedFlags::KindMarks(kind))) return;
  RecomputeColourGroups(doc, kind, mode == kColourFirstKey ? 1 : 2);
  doc.modified.ClearKindMarks(kind);
}

bool RunOrderCommand(DataWindow& window, int command) {
  TimetableDocument& doc = Document();
  const int kind = window.kind();
  const int position = window.state().currentPosition;
  const int record = window.state().currentRecord;
  switch (command) {
    case kDwSort:
      if (ChooseSortKeys(kind, window.hwnd()) != 1) return true;
      doc.modified.set_word(doc.modified.word() | ModifiedFlags::KindMarks(kind));
      window.SetCursorToRecord(record);
      break;
    case kDwCancelOrder:
      CancelOrder(doc, kind);
      break;
    case kDwReorder:
      Reorder(doc, kind);
      window.SetCursorToRecord(record);
      break;
    case kDwNoReorderOnEntry:
      ToggleNoReorderOnOpen(doc, kind);
      break;
    case kDwSelectedFirst:
    case kDwSelectedLast: {
      RecordSelection selection(doc, kind, window.state().selectionCount > 0);
      GatherSelection(doc, kind, command == kDwSelectedLast, selection, record);
      window.SetCursorToRecord(record);
      break;
    }
    case kDwFirstEqualOrder:
      window.SetCursorToPosition(FirstEqualPosition(doc, kind, position));
      break;
    case kDwLastEqualOrder:
      window.SetCursorToPosition(LastEqualPosition(doc, kind, position));
      break;
    case kDwNextEqualOrder: {
      int found = GoToNextEqualPair(doc, Ui(), kind, position);
      if (found >= 0) window.SetCursorToPosition(found);
      break;
    }
    default:
      return false;
  }
  window.UpdateDataMenu(GetMenu(window.hwnd()));
  window.ShowAreaTexts();
  InvalidateRect(window.list(), nullptr, TRUE);
  return true;
}

int MoveElement(DataWindow& window, int source, int destination) {
  RecordSelection selection(Document(), window.kind(), window.state().selectionCount > 0);
  int cursor = MoveElementTo(Document(), Ui(), window.kind(), source, destination, selection);
  if (!selection.IsShown()) window.EndSelectionShown();
  return cursor;
}

}  // namespace zekodis::win
