#pragma once
// Dialogs of the distribution window.
namespace zekodis::win {

// Dialog ElijaTablaReparto on the current background table (0..3): the table chosen, or -1.
int ChooseBackgroundTable(int current);

}  // namespace zekodis::win
