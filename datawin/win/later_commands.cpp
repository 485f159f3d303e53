#include "datawin/win/later_commands.h"

namespace zekodis::win {

void RunDataCommand(DataWindow&, int) {}
void OpenFieldChooser(DataWindow&, int) {}
int MoveElement(DataWindow&, int, int) { return -1; }
void ToggleSelectionAt(DataWindow&, const std::vector<int>&) {}
void EndShownSelection(DataWindow&) {}
void KeepCursorInShownSelection(DataWindow&) {}
void EditCursorColour(DataWindow&) {}

bool FirstSortKeyDefined(int) { return false; }
bool StoredCurrentSelection(int) { return false; }
bool SkipAddConfirmation(int) { return false; }

void SortListOnOpening(int) {}
std::string SortKeysText(int) { return {}; }
void RecomputeColourGroupsIfDue(int) {}

}  // namespace zekodis::win
