/*
 * Find and go-to commands for the data window. Each one gets a list position from the element
 * list, a prompt or the portable equal-field search, and moves the cursor only when that position
 * is non-negative.
 */
#include "datawin/win/window_find.h"

#include "datawin/element_find.h"
#include "datawin/win/data_window.h"
#include "datawin/win/find_dialog.h"
#include "shell/win/program_state.h"

namespace zekodis::win {

void CommandFind(DataWindow& window) {
  window.elementList().Find();
}

void CommandGoTo(DataWindow& window) {
  int position = GoToElement(window.Window(), window.kind());
  if (position >= 0) window.SetCursorToPosition(position);
}

namespace {

void GoToEqualField(DataWindow& window, bool forwards) {
  const DataViewState& s = window.state();
  // A current field outside the window's field range leaves the cursor where it is.
  if (s.currentField < 0 || s.currentField >= static_cast<int>(window.fields().size())) return;
  const int fieldId = window.fields()[s.currentField].spec.id;
  // The search starts from the cursor's position and compares the field by its id, not by its
  // index in the panel.
  const int position = EqualFieldPosition(Document(), s.kind, s.currentPosition, fieldId, forwards);
  if (position >= 0) window.SetCursorToPosition(position);
}

}  // namespace

void CommandNextEqualField(DataWindow& window) {
  GoToEqualField(window, true);
}
void CommandPreviousEqualField(DataWindow& window) {
  GoToEqualField(window, false);
}

}  // namespace zekodis::win
