#pragma once
// What the data window takes from sorting (window_sorting.cpp): the sort on opening, the order
// area of the title strip, the colour groups before the list is painted, the order commands and
// carrying out a move.
#include <string>

namespace zekodis::win {

class DataWindow;

bool FirstSortKeyDefined(int kind);
// Opening sorts the list by its keys (the caller has checked the order flags).
void SortListOnOpening(int kind);
// Area 3 of the title strip: the sort keys.
std::string SortKeysText(int kind);
// Before the list is painted: colour groups recomputed when colouring by sort keys and the
// kind's derived-marks bit is set.
void RecomputeColourGroupsIfDue(int kind);
// The move of record source to display position destination (teachers: not before 1); the
// cursor's new position, or -1 when nothing moved.
int MoveElement(DataWindow& window, int source, int destination);

// The order commands, each a row of the window's command table.
void CommandSort(DataWindow& window);              // "Ordenar..."
void CommandCancelOrder(DataWindow& window);       // "Cancelar orden"
void CommandReorder(DataWindow& window);           // "Reordenar"
void CommandNoReorderOnEntry(DataWindow& window);  // "No reordenar al entrar"
void CommandSelectedFirst(DataWindow& window);     // "Seleccionados al principio"
void CommandSelectedLast(DataWindow& window);      // "Seleccionados al final"
void CommandFirstEqualOrder(DataWindow& window);   // "Primer elemento igual orden"
void CommandLastEqualOrder(DataWindow& window);    // "Último elemento igual orden"
void CommandNextEqualOrder(DataWindow& window);    // "Elemento con siguiente igual orden"

}  // namespace zekodis::win
