// The data window's find ("Buscar en nombre-código...") and go-to ("Ir a...") commands, through
// the find dialog; the cursor goes to the element found.
#include "datawin/data_menu.h"
#include "datawin/win/data_window.h"
#include "datawin/win/find_dialog.h"
#include "datawin/win/later_commands.h"

namespace zekodis::win {

bool RunFindCommand(DataWindow& window, int command) {
  int position = -1;
  switch (command) {
    case kDwFind:
      position = FindElement(window.hwnd(), window.kind(), window.state().currentPosition);
      break;
    case kDwGoTo:
      position = GoToElement(window.hwnd(), window.kind());
      break;
    default:
      return false;
  }
  if (position >= 0) window.SetCursorToPosition(position);
  return true;
}

}  // namespace zekodis::win
