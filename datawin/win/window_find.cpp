#include "datawin/win/window_find.h"

#include "datawin/win/data_window.h"
#include "datawin/win/find_dialog.h"

namespace zekodis::win {
namespace {

void MoveCursorTo(DataWindow& window, int position) {
  if (position >= 0) window.SetCursorToPosition(position);
}

}  // namespace

void CommandFind(DataWindow& window) {
  MoveCursorTo(window,
               FindElement(window.Window(), window.kind(), window.state().currentPosition));
}

void CommandGoTo(DataWindow& window) {
  MoveCursorTo(window, GoToElement(window.Window(), window.kind()));
}

}  // namespace zekodis::win
