#pragma once
// The editors NivelesDatos, TiposDatos and CargosProfesores.
#include <windows.h>

#include "datawin/label_lists.h"

namespace zekodis::win {

// Runs the editor of a list of kind: 1 closed with the labels stored, 0 the levels editor is to
// open again (a repeated abbreviation the user did not accept), -1 abandoned (nothing changed).
int RunLabelEditor(HWND owner, LabelListKind list, int kind);

}  // namespace zekodis::win
