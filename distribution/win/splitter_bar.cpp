#include "distribution/win/splitter_bar.h"

#include <windowsx.h>

#include "shell/win/window_classes.h"

namespace zekodis::win {
namespace {

bool IsVertical(HWND bar) {
  char name[32] = {};
  GetClassNameA(bar, name, sizeof name);
  return lstrcmpiA(name, kSplitterWestEastClass) == 0;
}

// Where the bar's edge is when the pointer is at `where` (the bar's client coordinates) and it
// was grabbed `grab` pixels from its edge.
int EdgeInParent(HWND bar, LPARAM where, int grab) {
  POINT p{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  MapWindowPoints(bar, GetParent(bar), &p, 1);
  return (IsVertical(bar) ? p.x : p.y) - grab;
}

void Notify(HWND bar, UINT message, int position) {
  SendMessageA(GetParent(bar), message, static_cast<WPARAM>(GetDlgCtrlID(bar)),
               static_cast<LPARAM>(position));
}

}  // namespace

LRESULT CALLBACK SplitterBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      SetWindowLongPtrA(bar, GWLP_USERDATA,
                        IsVertical(bar) ? GET_X_LPARAM(lParam) : GET_Y_LPARAM(lParam));
      SetCapture(bar);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == bar) {
        Notify(bar, kSplitterDragging,
               EdgeInParent(bar, lParam, static_cast<int>(GetWindowLongPtrA(bar, GWLP_USERDATA))));
      }
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == bar) {
        ReleaseCapture();
        Notify(bar, kSplitterDropped,
               EdgeInParent(bar, lParam, static_cast<int>(GetWindowLongPtrA(bar, GWLP_USERDATA))));
      }
      return 0;
  }
  return DefWindowProcA(bar, message, wParam, lParam);
}

}  // namespace zekodis::win
