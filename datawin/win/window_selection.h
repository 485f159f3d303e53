#pragma once
// What the data window does with the selection of its elements (window_selection.cpp): hand
// selection by the keys and the mouse, the selection commands of its command table with their
// dialogs, ending a shown selection, and the question of the commands that want one.
#include <vector>

namespace zekodis::win {

class DataWindow;

// Shift or Ctrl with a cursor key or a click: the selection of each position flips.
void ToggleSelectionAt(DataWindow& window, const std::vector<int>& positions);
// Escape in the list outside a move: the shown selection ends, its marks kept.
void EndShownSelection(DataWindow& window);
// Closing: the current element joins a shown selection it is not in.
void KeepCursorInShownSelection(DataWindow& window);
// A stored current selection exists for kind ("Recuperar selección actual").
bool StoredCurrentSelection(int kind);
// RequireSelection: true when a selection is shown; otherwise asks message 123 "No hay
// selección." and is true on Yes.
bool RequireShownSelection(const DataWindow& window);

// The selection commands, each a row of the window's command table.
void CommandSelect(DataWindow& window);                   // "Seleccionar" (1877)
void CommandSelectAll(DataWindow& window);                // "Seleccionar todos" (1247)
void CommandInvertSelection(DataWindow& window);          // "Invertir selección" (1229)
void CommandRecoverCurrentSelection(DataWindow& window);  // "Recuperar selección actual"
void CommandSelectEqualValue(DataWindow& window);         // "Seleccionar igual valor actual..."
void CommandSelectByLevelsOrTypes(DataWindow& window);    // "...por niveles o tipos..."
void CommandSelectByTeacherLevels(DataWindow& window);    // "...por niveles de profesores..."
void CommandSelectByPosts(DataWindow& window);            // "Seleccionar por cargos..."
void CommandSelectEqualAbbreviation(DataWindow& window);  // "Igual abreviatura"
void CommandSelectPreviousNextEqual(DataWindow& window);  // "...anterior o siguiente igual..."
void CommandSaveSelectionAs(DataWindow& window);          // "Guardar como selección..." (1873)
void CommandRecoverSelection(DataWindow& window);         // "Recuperar selección..." (1874)

}  // namespace zekodis::win
