#pragma once
// Dialog ElijaColorDatos ("Elija forma de colorear fondos de" and the window's title): the
// colouring mode of a data window's cells and the background table of the element colours.
// And the colour editor of "Editar color cursor..." (1732) on one background entry, shared with
// the distribution window: the standard colour dialog.
#include "datawin/cursor_colour.h"

namespace zekodis::win {

struct ColouringChoice {
  int mode = 0;   // 0..3
  int table = 0;  // 0..3
};

// True on "Aceptar", with the choice in choice (which comes in as the current one).
bool ChooseElementColouring(int kind, ColouringChoice& choice);

// The colour editor on a background entry (EditBackgroundColour through the standard colour
// dialog; a default entry starts from the window colour): true when the entry changed.
bool EditCursorColour(ColourPlace place);

}  // namespace zekodis::win
