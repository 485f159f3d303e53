/*
 * Creates the floating drag cell as a hidden bordered child of the list that keeps the list's
 * font. It paints its own window text in the highlight colours and hands any focus it receives
 * back to the list.
 */
#include "datawin/win/label_drag_cell.h"

#include <memory>

#include "shell/win/window_classes.h"

namespace zekodis::win {

HWND LabelDragCell::CreateOver(HWND list) {
  WindowSpec spec{kLabelCellClass, WS_CHILD | WS_BORDER, list};
  auto cell = std::make_unique<LabelDragCell>();
  // The font is read once, at creation; WM_GETFONT gives null for a list using the system font,
  // and painting then keeps the DC's own font.
  cell->font_ = reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0));
  return Create(std::move(cell), spec);
}

LRESULT LabelDragCell::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
  }
  return Default(message, wParam, lParam);
}

void LabelDragCell::OnSetFocus() {
  // Focus goes straight back to the parent list, so keys keep reaching the list while the cell is
  // shown.
  if (HWND list = GetParent(Window())) SetFocus(list);
}

void LabelDragCell::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Window(), &ps);
  RECT r;
  GetClientRect(Window(), &r);
  char text[96] = {};
  // Text is cut to 95 characters, and DrawTextA is given the returned length.
  const int length = GetWindowTextA(Window(), text, sizeof text);
  HGDIOBJ previous = font_ != nullptr ? SelectObject(dc, font_) : nullptr;
  SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  // ETO_OPAQUE with no string fills the whole client rectangle with the highlight background set
  // above.
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
  RECT inner = r;
  inner.left += 2;
  DrawTextA(dc, text, length, &inner, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (previous != nullptr) SelectObject(dc, previous);
  EndPaint(Window(), &ps);
}

}  // namespace zekodis::win
