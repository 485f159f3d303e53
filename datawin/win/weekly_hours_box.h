#pragma once
// The colours of the teachers' weekly-hours box, for the data window's WM_CTLCOLOREDIT and
// WM_CTLCOLORSTATIC.
#include <windows.h>

namespace zekodis::win {

// Sets the box's text and background colours into dc and returns the background brush.
HBRUSH WeeklyHoursBoxBrush(HDC dc, HWND box);

}  // namespace zekodis::win
