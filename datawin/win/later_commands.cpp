/*
 * Entry points for the later commands: each action does nothing, and both menu queries answer
 * false for every kind.
 */
#include "datawin/win/later_commands.h"

namespace zekodis::win {

void RunDataCommand(DataWindow&, int) {}
void OpenFieldChooser(DataWindow&, int) {}
void ToggleSelectionAt(DataWindow&, const std::vector<int>&) {}
void EndShownSelection(DataWindow&) {}
void KeepCursorInShownSelection(DataWindow&) {}
void EditCursorColour(DataWindow&) {}

bool StoredCurrentSelection(int) { return false; }
bool SkipAddConfirmation(int) { return false; }

}  // namespace zekodis::win
