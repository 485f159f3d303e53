#pragma once
// The data window's find and go-to commands (window_find.cpp): the element list's find box, and
// the go-to prompt; the cursor goes to the element found.

namespace zekodis::win {

class DataWindow;

void CommandFind(DataWindow& window);  // "Buscar en nombre-código..." (1244)
void CommandGoTo(DataWindow& window);  // "Ir a..." (1243)

}  // namespace zekodis::win
