#pragma once
// The data window's element commands: "Sustituir..." (1176), "Borrar" (1211), "Definir
// patrón..." (1228), the add modes (1226, 1227), "Omitir confirmación al añadir" (1209),
// "Añadir..." (1248, 12480), "Insertar..." (1233) and, for subjects, "Añadir o quitar asignatura
// a reparto..." (2548). The rules are the portable element_replace, element_removal,
// element_adding and distribution_membership; these handlers ask through the window's dialogs
// and show what changed.
#include <vector>

namespace zekodis {
class ElementAddingState;
}  // namespace zekodis

namespace zekodis::win {

class DataWindow;

// The shown selection with the element under the cursor, by record.
std::vector<int> ShownSelection(const DataWindow& window);
// After the elements or their references changed: the list's columns for the new count, the
// cursor at a position, the title strip, the list and the menus.
void ShowElementsChanged(DataWindow& window, int position);

// What adding keeps for the run: the patterns and the skip-confirmation bits.
ElementAddingState& AddingState();
// "Omitir confirmación al añadir" is on for kind.
bool SkipAddConfirmation(int kind);

void CommandReplace(DataWindow& window);
void CommandDelete(DataWindow& window);
void CommandDefinePattern(DataWindow& window);
void CommandAddModeDrag(DataWindow& window);
void CommandAddModePattern(DataWindow& window);
void CommandSkipAddConfirmation(DataWindow& window);
void CommandAdd(DataWindow& window);
void CommandInsert(DataWindow& window);
void CommandDistributionMembership(DataWindow& window);

}  // namespace zekodis::win
