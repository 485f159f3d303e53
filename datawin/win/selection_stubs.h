#pragma once
// What the data window takes from the selection of elements, which the program does not have
// yet: until it does, nothing is ever selected, these do nothing, and the selection commands
// are rows without a handler in the window's command table.
#include <vector>

namespace zekodis::win {

class DataWindow;

// Shift or Ctrl with a cursor key: the selection of each position flips.
void ToggleSelectionAt(DataWindow& window, const std::vector<int>& positions);
// Escape in the list outside a move: the shown selection ends.
void EndShownSelection(DataWindow& window);
// Closing: the current element joins a shown selection it is not in.
void KeepCursorInShownSelection(DataWindow& window);
// A stored current selection exists for kind ("Recuperar selección actual").
bool StoredCurrentSelection(int kind);

}  // namespace zekodis::win
