#pragma once
// The dialogs MueveNiveles and MueveTipos: the editor's rows in columns, moved by selection or
// sorted; "Aceptar" gives the editor the new order.
#include <windows.h>

#include "datawin/level_reorder.h"

namespace zekodis::win {

// True on "Aceptar" (arrangement takes the new order); false leaves it as it was.
bool RunCodeMoveDialog(HWND owner, CodeArrangement& arrangement, int kind);

}  // namespace zekodis::win
