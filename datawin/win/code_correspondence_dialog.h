#pragma once
// Dialog ElijaCorrespondencia over the current levels or types and those read back from a file.
#include <windows.h>

#include "datawin/code_correspondence.h"

namespace zekodis::win {

// True on "Aceptar" with every code paired; false on "Cancelar".
bool RunCodeCorrespondenceDialog(HWND owner, CodeCorrespondence& pairing);

}  // namespace zekodis::win
