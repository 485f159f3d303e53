#pragma once
// Dialog ElijaColorDatos ("Elija forma de colorear fondos de" and the window's title): the
// colouring mode of a data window's cells and the background table of the element colours.

namespace zekodis::win {

struct ColouringChoice {
  int mode = 0;   // 0..3
  int table = 0;  // 0..3
};

// True on "Aceptar", with the choice in choice (which comes in as the current one).
bool ChooseElementColouring(int kind, ColouringChoice& choice);

}  // namespace zekodis::win
