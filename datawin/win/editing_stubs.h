#pragma once
// What the data window takes from the editing of fields and elements, which the program does
// not have yet: until it does, the element editing commands are rows without a handler in the
// window's command table.

namespace zekodis::win {

class DataWindow;

// "Sin confirmar al añadir" is on for kind.
bool SkipAddConfirmation(int kind);

}  // namespace zekodis::win
