#pragma once
// The message-filter hook that lets dialogs and menus take the program's function keys: F1 asks
// for help everywhere; the dialog registered as CurrentDialog also gets Ctrl+Shift+arrows,
// Ctrl+Shift+End, F2, F4..F9 and F11 as commands.
#include <windows.h>

namespace zekodis::win {

void InstallKeyboardFilter();
void RemoveKeyboardFilter();

// The command a key press inside a dialog becomes for CurrentDialog (0: none), and whether the
// key is swallowed.
struct FilteredKey {
  int command = 0;
  bool swallow = false;
};
FilteredKey DialogKeyCommand(WPARAM key, bool control, bool shift);

}  // namespace zekodis::win
