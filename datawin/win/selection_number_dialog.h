#pragma once
// Dialog PideNumeroSelec: the number of a saved selection of a kind, to save the shown selection
// into or to recover, with the names of the four saved selections edited on the way.
#include <windows.h>

#include "datawin/saved_selections.h"

namespace zekodis::win {

// 0..4 for the column whose "Selección n" button was pressed, kSelectionNumberNew for "Nueva",
// kSelectionNumberCancel for "Cancelar" or Escape. Whichever way it closes, the four names are
// stored (after "Cancelar" a changed name first asks 6 "¿Abandonar los cambios?").
int ChooseSelectionNumber(HWND owner, int kind, const SelectionNumberRequest& request);

}  // namespace zekodis::win
