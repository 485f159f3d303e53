/*
 * Runs the duplicate-by-levels command for a data window. It gathers the records to copy, asks
 * which levels to duplicate, passes both to the portable duplication with the document, prompter
 * and undo store, and refreshes the window afterwards.
 */
#include "datawin/win/window_duplication.h"

#include <optional>
#include <vector>

#include "datawin/level_duplication.h"
#include "datawin/selection.h"
#include "datawin/win/data_window.h"
#include "datawin/win/field_choosers.h"
#include "datawin/win/window_elements.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

void CommandDuplicateByLevels(DataWindow& window) {
  const DataViewState& s = window.state();
  const int kind = window.kind();
  std::vector<int> records;
  // A shown selection comes first, then the single editable element under the cursor; with
  // neither, the command does nothing.
  if (SelectionIsShown(s)) {
    records = ShownSelection(window);
  } else if (s.CursorEditable()) {
    records.push_back(s.currentRecord);
  } else {
    return;
  }
  std::optional<std::vector<int>> levels = ChooseLevelsToDuplicate(kind);
  if (!levels) return;
  // Read before duplicating, since copies can shift positions; afterwards the record finds the
  // element's new position.
  const int current = s.currentRecord;
  // A zero count means nothing was copied, so the window is not refreshed.
  if (DuplicateByLevelsCommand(Document(), Ui(), Undo(), kind, records, *levels) == 0) return;
  // The element under the cursor stays under it, wherever copies went before it.
  ShowElementsChanged(window,
                      current >= 0 ? Document().PositionOf(kind, current) : s.currentPosition);
}

}  // namespace zekodis::win
