/*
 * Colours the weekly-hours box from its current text: WeeklyHoursBoxColours picks text and
 * background from that text, the live-print colour setting and the system window colours, and
 * these are set into the control's DC.
 */
#include "datawin/win/weekly_hours_box.h"

#include "datawin/weekly_hours_colour.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"

namespace zekodis::win {

HBRUSH WeeklyHoursBoxBrush(HDC dc, HWND box) {
  char text[16] = {};
  GetWindowTextA(box, text, sizeof text);
  const BoxColours window{GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW)};
  const BoxColours colours = WeeklyHoursBoxColours(text, Settings().LivePrintColours(), window);
  SetTextColor(dc, colours.text);
  SetBkColor(dc, colours.background);
  return SolidColourBrush(colours.background);
}

}  // namespace zekodis::win
