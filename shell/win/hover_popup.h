#pragma once
// The hover-help popup (class DiroVerToolVista): one owned window that shows the current hover
// text, possibly of several lines, on the info-tip background.
#include <windows.h>

#include <string>

namespace zekodis::win {

LRESULT CALLBACK HoverPopupProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam);

HWND CreateHoverPopup(HINSTANCE instance, HWND owner);

// Shows text near point (client coordinates of window), at most limit characters wide. Unless
// lasting, waits while the secondary mouse button or Insert is held (at most 60 s) and hides it.
void ShowHoverText(HWND window, POINT point, int limit, const std::string& text,
                   bool lasting = false);
void HideHoverText();
bool HoverTextVisible();

// Where the popup goes: centred on the point, kept inside [left, right); above the point, or
// two character heights below it when there is no room above.
RECT PlaceHoverPopup(POINT screenPoint, SIZE popup, int left, int right, int top, int charHeight);

}  // namespace zekodis::win
