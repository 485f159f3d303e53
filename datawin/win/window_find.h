#pragma once
// The data window's find and go-to commands (window_find.cpp): the element list's find box, and
// the go-to prompt; the cursor goes to the element found.

namespace zekodis::win {

class DataWindow;

void CommandFind(DataWindow& window);  // "Buscar en nombre-código..." (1244)
void CommandGoTo(DataWindow& window);  // "Ir a..." (1243)
// "Siguiente campo igual" (1236) / "Anterior campo igual" (1237): the next or previous element
// with the current field's value; the cursor stays when there is none.
void CommandNextEqualField(DataWindow& window);
void CommandPreviousEqualField(DataWindow& window);

}  // namespace zekodis::win
