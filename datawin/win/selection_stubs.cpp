/*
 * Gives these selection entry points bodies that do nothing; StoredCurrentSelection answers false
 * for any argument.
 */
#include "datawin/win/selection_stubs.h"

namespace zekodis::win {

void ToggleSelectionAt(DataWindow&, const std::vector<int>&) {}
void EndShownSelection(DataWindow&) {}
void KeepCursorInShownSelection(DataWindow&) {}
bool StoredCurrentSelection(int) { return false; }

}  // namespace zekodis::win
