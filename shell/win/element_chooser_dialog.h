#pragma once
// Dialog ElijaDato: the user picks one element of a kind from the element list of the data
// windows, with its sorting, find box, cell size and names commands. Sorting inside it never
// changes the order the data windows show.
#include <windows.h>

#include "shell/chooser_marks.h"
#include "shell/element_chooser_model.h"

namespace zekodis::win {

// The chooser over the program's document, marks prepared by the setup's marking (any other
// marking: as the caller left them in marks). The chosen element's record; kChooserNoChoice
// (-2) when "Aceptar" or a double click confirmed an element that cannot be chosen;
// kChooserCancelled (-1) on "Cancelar" or Escape. A confirmed choice becomes the kind's
// remembered position (RememberedPositions).
int ChooseElement(HWND parent, const ChooserSetup& setup, ChooserMarks& marks);
// The same with the marking 0 (every element) or 1 (every element but element 0).
int ChooseElement(HWND parent, int initialPosition, int marking, int kind,
                  ChooserMode mode = ChooserMode::kPlain, int replacedRecord = -1);

// The cell-size pair of the chooser's list of a kind: the first of the kind's dialog pairs (4
// for subjects, 7 for teachers), which command 2469 fills from the data window; the kind's own
// pair for the kinds without dialog pairs.
int ChooserCellSizePair(int kind);

}  // namespace zekodis::win
