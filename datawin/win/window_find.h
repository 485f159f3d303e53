#pragma once
// The data window's find and go-to commands (window_find.cpp), through the find dialog; the
// cursor goes to the element found.

namespace zekodis::win {

class DataWindow;

void CommandFind(DataWindow& window);  // "Buscar en nombre-código..." (1244)
void CommandGoTo(DataWindow& window);  // "Ir a..." (1243)

}  // namespace zekodis::win
