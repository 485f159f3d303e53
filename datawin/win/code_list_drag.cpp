/*
 * Adds row dragging to a multi-selection list box by subclassing the list. A press on a row the
 * host allows is noted; a move past the drag distance turns it into a drag that shows a floating
 * cell with the row's text, and the release passes the dragged row and the target row to the host.
 * Any message the drag does not take falls through to the list, so ordinary clicks and selection
 * keep working. Because the subclass keeps this object's address until WM_NCDESTROY, the object
 * and its host must outlive the list.
 */
#include "datawin/win/code_list_drag.h"

#include <commctrl.h>
#include <windowsx.h>

#include "datawin/code_drag.h"
#include "distribution/win/drag_image.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {

void CodeListDrag::Attach(HWND list, Host& host) {
  list_ = list;
  host_ = &host;
  HDC dc = GetDC(list);
  HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  // The drag distance comes from the font's average character width and height; if GetTextMetrics
  // fails, the 8 by 16 default stays.
  if (GetTextMetricsA(dc, &metrics)) character_ = {metrics.tmAveCharWidth, metrics.tmHeight};
  SelectObject(dc, previous);
  ReleaseDC(list, dc);
  cell_ = DragImage::CreateChild(list, 0, kLabelCellClass);
  SendMessageA(cell_, WM_SETFONT, SendMessageA(list, WM_GETFONT, 0, 0), FALSE);
  // The object's address is the subclass data, which is why copying is deleted and the object must
  // not move.
  SetWindowSubclass(list, ListSubclass, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK CodeListDrag::ListSubclass(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR self) {
  // The subclass removes itself on the list's last message, and that message still goes through
  // the handler and DefSubclassProc.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(list, ListSubclass, 0);
  bool handled = false;
  LRESULT result =
      reinterpret_cast<CodeListDrag*>(self)->OnListMessage(message, wParam, lParam, handled);
  return handled ? result : DefSubclassProc(list, message, wParam, lParam);
}

LRESULT CodeListDrag::OnListMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_LBUTTONDOWN:
      // The press is only noted; the list still handles it, toggling the row as a click does.
      OnPress(point);
      break;
    case WM_MOUSEMOVE:
      // Moves are swallowed only during a drag, so the list's own drag-selection never runs while
      // the cell follows the pointer.
      handled = OnMove(point, wParam);
      break;
    case WM_LBUTTONUP:
      if (dragging_) {
        const int dragged = row_;
        const int target = Finish(true, point);
        // The list ends its own tracking of the press (and lets the mouse go) before the drop
        // may ask its question.
        DefSubclassProc(list_, message, wParam, lParam);
        host_->OnRowDropped(dragged, target);
        handled = true;
      }
      pressed_ = false;
      break;
    case WM_CAPTURECHANGED:
      // lParam is the window taking the capture, so the drag is cancelled without a drop only when
      // the capture goes to another window.
      if (dragging_ && reinterpret_cast<HWND>(lParam) != list_) Finish(false, {});
      break;
  }
  // The 0 matters only when handled is set; otherwise ListSubclass passes the message on to the
  // list.
  return 0;
}

void CodeListDrag::OnPress(POINT point) {
  host_->OnListPress();
  row_ = RowAt(point);
  pressed_ = row_ >= 0 && host_->CanDragRow(row_);
  start_ = point;
  // The row's selection is read before the list toggles it, so Start can put it back.
  rowWasSelected_ = pressed_ && SendMessageA(list_, LB_GETSEL, static_cast<WPARAM>(row_), 0) > 0;
}

bool CodeListDrag::OnMove(POINT point, WPARAM keys) {
  if (!dragging_) {
    if (!pressed_ || (keys & MK_LBUTTON) == 0) return false;
    // Until IsDragMove accepts the offset from the press, moves still belong to the list.
    if (!IsDragMove(point.x - start_.x, point.y - start_.y, character_.cx, character_.cy)) {
      return false;
    }
    Start(point);
  }
  FollowPointer(point);
  return true;
}

void CodeListDrag::Start(POINT point) {
  pressed_ = false;
  dragging_ = true;
  // The press toggled the row as a click does; a drag leaves the selection as it was.
  SendMessageA(list_, LB_SETSEL, rowWasSelected_ ? TRUE : FALSE, row_);
  RECT item{};
  SendMessageA(list_, LB_GETITEMRECT, static_cast<WPARAM>(row_), reinterpret_cast<LPARAM>(&item));
  const std::string text = host_->RowText(row_);
  SetWindowTextA(cell_, text.c_str());
  // The cell keeps the pointer's offset within the row: for a row at top 32, a press at y 40 and
  // the pointer now at y 52, the cell's top is 32 + 12 = 44.
  SetWindowPos(cell_, HWND_TOP, item.left + point.x - start_.x, item.top + point.y - start_.y,
               item.right - item.left, item.bottom - item.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  InvalidateRect(cell_, nullptr, TRUE);
}

void CodeListDrag::FollowPointer(POINT point) {
  RECT item{};
  SendMessageA(list_, LB_GETITEMRECT, static_cast<WPARAM>(row_), reinterpret_cast<LPARAM>(&item));
  SetWindowPos(cell_, HWND_TOP, item.left + point.x - start_.x, item.top + point.y - start_.y, 0, 0,
               SWP_NOSIZE | SWP_NOACTIVATE);
}

int CodeListDrag::Finish(bool drop, POINT point) {
  dragging_ = false;
  pressed_ = false;
  ShowWindow(cell_, SW_HIDE);
  // A cancelled drag reports -1 as its target.
  return drop ? RowAt(point) : -1;
}

int CodeListDrag::RowAt(POINT point) const {
  RECT client{};
  GetClientRect(list_, &client);
  if (!PtInRect(&client, point)) return -1;
  const LRESULT hit = SendMessageA(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  // A non-zero high word from LB_ITEMFROMPOINT means the point lies outside every item, so the low
  // word (the nearest item) is ignored.
  if (HIWORD(hit) != 0) return -1;
  const int count = static_cast<int>(SendMessageA(list_, LB_GETCOUNT, 0, 0));
  const int row = LOWORD(hit);
  // The row is also checked against the count.
  return row < count ? row : -1;
}

}  // namespace zekodis::win
