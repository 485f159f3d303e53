/*
 * Creates and paints the drag image child. CreateChild makes a hidden child with the given id, of
 * the cell class unless another is named. The window keeps any font sent with WM_SETFONT, and each
 * paint fills the client area in the highlight colours and draws the window text there. Any focus
 * it receives is handed to its parent.
 */
#include "distribution/win/drag_image.h"

#include <memory>

#include "distribution/win/dc_scope.h"
#include "shell/win/program_state.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {

HWND DragImage::CreateChild(HWND parent, int id, const char* className) {
  WindowSpec spec{className != nullptr ? className : kDistributionCellClass, WS_CHILD, parent};
  spec.menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  return Create(std::make_unique<DragImage>(), spec);
}

LRESULT DragImage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      return 0;
  }
  return Default(message, wParam, lParam);
}

void DragImage::OnSetFocus() {
  if (HWND parent = GetParent(Window())) SetFocus(parent);
}

void DragImage::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Window(), &ps);
  RECT r;
  GetClientRect(Window(), &r);
  char text[64] = {};
  // At most 63 characters of the window text fit; the returned length, zero for no text, bounds
  // what ExtTextOutA draws.
  int length = GetWindowTextA(Window(), text, sizeof text);
  HFONT font = font_ != nullptr ? font_
               : Program().gdi.listFont != nullptr
                   ? Program().gdi.listFont
                   : static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  {
    SelectedObject selected(dc, font);
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    ExtTextOutA(dc, 2, 1, ETO_OPAQUE | ETO_CLIPPED, &r, text, static_cast<UINT>(length), nullptr);
  }
  EndPaint(Window(), &ps);
}

}  // namespace zekodis::win
