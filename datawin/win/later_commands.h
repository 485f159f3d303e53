#pragma once
// Entry points of the data window's commands that belong to its later parts: editing fields and
// elements, sorting and moving, selection, find, the levels/types/posts editors, export and
// import, case tools, the cursor colour. Until each is in the program its menu items stay
// greyed (DataCommandAvailable) and its entry point does as little as the window needs.
#include <string>
#include <vector>

namespace zekodis::win {

class DataWindow;

// Any command of the later parts, once its menu item is enabled.
void RunDataCommand(DataWindow& window, int command);
// A field's chooser (level, type, teachers' level, post) on the focus entering its button.
void OpenFieldChooser(DataWindow& window, int fieldId);
// Shift or Ctrl with a cursor key: the selection of each position flips.
void ToggleSelectionAt(DataWindow& window, const std::vector<int>& positions);
// Escape in the list outside a move: the shown selection ends.
void EndShownSelection(DataWindow& window);
// Closing: the current element joins a shown selection it is not in.
void KeepCursorInShownSelection(DataWindow& window);
// "Editar color cursor..." (1732).
void EditCursorColour(DataWindow& window);

// What the menu state needs from the later parts.
bool StoredCurrentSelection(int kind);
bool SkipAddConfirmation(int kind);

// --- Sorting (window_sorting.cpp) ---
bool FirstSortKeyDefined(int kind);
// Opening sorts the list by its keys (the caller has checked the order flags).
void SortListOnOpening(int kind);
// Area 3 of the title strip: the sort keys.
std::string SortKeysText(int kind);
// Before the list is painted: colour groups recomputed when colouring by sort keys and the
// kind's derived-marks bit is set.
void RecomputeColourGroupsIfDue(int kind);
// The order commands (sort, cancel, reorder, no reorder on entering, selected first or last, equal
// order navigation); false for any other command.
bool RunOrderCommand(DataWindow& window, int command);
// Find (1244) and go to (1243), window_find.cpp; false for any other command.
bool RunFindCommand(DataWindow& window, int command);
// The move of record source to display position destination (teachers: not before 1); the
// cursor's new position, or -1 when nothing moved.
int MoveElement(DataWindow& window, int source, int destination);

}  // namespace zekodis::win
