#pragma once
// Dialog OrdenarDatosAP: the user chooses up to eight sort keys for a kind.
#include <windows.h>

namespace zekodis::win {

// Runs the dialog over the program's document; on "Aceptar" stores the keys and sorts.
// 1 accepted, -1 cancelled.
int ChooseSortKeys(int kind, HWND owner);

}  // namespace zekodis::win
