#pragma once
// Where a horizontal scroll bar's notification asks a column-scrolled view to go.
#include <windows.h>

namespace zekodis::win {

// From the current first column, the columns a page moves, the last first column and the thumb's
// tracked position; false for notifications that do not scroll (the caller clamps the target).
inline bool HorizontalScrollTarget(int code, int current, int page, int last, int trackPos,
                                   int& target) {
  switch (code) {
    case SB_LINELEFT:
      target = current - 1;
      return true;
    case SB_LINERIGHT:
      target = current + 1;
      return true;
    case SB_PAGELEFT:
      target = current - page;
      return true;
    case SB_PAGERIGHT:
      target = current + page;
      return true;
    case SB_LEFT:
      target = 0;
      return true;
    case SB_RIGHT:
      target = last;
      return true;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      target = trackPos;
      return true;
    default:
      return false;
  }
}

}  // namespace zekodis::win
