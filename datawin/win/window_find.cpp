#include "datawin/win/window_find.h"

#include "datawin/win/data_window.h"
#include "datawin/win/find_dialog.h"

namespace zekodis::win {

void CommandFind(DataWindow& window) {
  window.elementList().Find();
}

void CommandGoTo(DataWindow& window) {
  int position = GoToElement(window.Window(), window.kind());
  if (position >= 0) window.SetCursorToPosition(position);
}

}  // namespace zekodis::win
