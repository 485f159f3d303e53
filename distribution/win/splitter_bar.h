#pragma once
// The splitter bars (classes DiroVerIDDesplaz, west-east, and DiroVerDesplaz, north-south): the
// mouse drags a bar and its parent is told where, in its client coordinates, while dragging and
// at the release; the parent decides where the bar may go and lays itself out.
#include <windows.h>

namespace zekodis::win {

// wParam: the bar's control id; lParam: the position of the bar's left or top edge.
inline constexpr UINT kSplitterDragging = WM_APP + 40;
inline constexpr UINT kSplitterDropped = WM_APP + 41;

LRESULT CALLBACK SplitterBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zekodis::win
