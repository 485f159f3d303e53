// Keys and mouse of the element list (class DiroVerDatLis): cursor keys and type-ahead through
// the portable navigation, clicks, the drag of an element with its floating cell and the edge
// auto-scroll, the right button, the wheel and the scroll bar; the weekly-hours spin bar.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

#include "datawin/data_menu.h"
#include "datawin/list_navigation.h"
#include "datawin/win/data_window.h"
#include "datawin/win/selection_stubs.h"
#include "shell/win/hover_popup.h"
#include "shell/win/program_state.h"
#include "shell/win/scroll_target.h"

namespace zekodis::win {
namespace {

constexpr UINT_PTR kEdgeTimer = 3;  // re-checks the edge bands while an element is dragged
// Edge bands are checked every 50 ms, but EdgeCheck scrolls at most one column per 200 ms.
constexpr UINT kEdgeCheckMs = 50;
constexpr DWORD kEdgeScrollMs = 200;
// The upper bound of the weekly-hours box for the spin bar and the wheel; 0 is the lower bound.
constexpr int kWeeklyHoursLimit = 252;

// The data window a child belongs to: the list's parent, or the cursor cell's parent's.
DataWindow* WindowOf(HWND child) {
  // Walks up through all the ancestors, so it finds the window one level above the list and two
  // above the cursor cell; it gives null when no ancestor is a data window.
  for (HWND parent = GetParent(child); parent != nullptr; parent = GetParent(parent)) {
    if (DataWindow* window = DataWindowOf(parent)) return window;
  }
  return nullptr;
}

bool KeyDown(int key) {
  // The high bit of GetKeyState means the key was down when the current message was posted.
  return (GetKeyState(key) & 0x8000) != 0;
}

bool PrimaryButtonHeld() {
  // GetAsyncKeyState reads the physical buttons, so with swapped buttons the primary button is the
  // right one.
  int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(button) & 0x8000) != 0;
}

// Maps the eight navigation keys; any other key returns false and leaves out untouched.
bool ListKeyOf(WPARAM key, ListKey& out) {
  switch (key) {
    case VK_UP:
      out = ListKey::kUp;
      return true;
    case VK_DOWN:
      out = ListKey::kDown;
      return true;
    case VK_LEFT:
      out = ListKey::kLeft;
      return true;
    case VK_RIGHT:
      out = ListKey::kRight;
      return true;
    case VK_PRIOR:
      out = ListKey::kPageUp;
      return true;
    case VK_NEXT:
      out = ListKey::kPageDown;
      return true;
    case VK_HOME:
      out = ListKey::kHome;
      return true;
    case VK_END:
      out = ListKey::kEnd;
      return true;
  }
  return false;
}

}  // namespace

LRESULT CALLBACK ElementListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  DataWindow* window = WindowOf(list);
  // Messages reach the window only when this handle is its list; any other window of this class
  // gets default handling.
  if (window == nullptr || window->list() != list) {
    return DefWindowProcA(list, message, wParam, lParam);
  }
  return window->OnListMessage(message, wParam, lParam);
}

LRESULT CALLBACK CursorCellProc(HWND cell, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(cell, &ps);
    DataWindow* window = WindowOf(cell);
    if (window != nullptr) window->PaintCursorCell(cell, dc);
    EndPaint(cell, &ps);
    return 0;
  }
  if (message == WM_NCHITTEST) return HTTRANSPARENT;  // the list gets the mouse under it
  return DefWindowProcA(cell, message, wParam, lParam);
}

LRESULT DataWindow::OnListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The point is decoded for every message but used only by the mouse messages; signed decoding
  // keeps the negative coordinates that capture can report.
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(list_, &ps);
      PaintList(dc, ps.rcPaint);
      EndPaint(list_, &ps);
      // Each scroll repaints the list, so checking again after a paint keeps edge scrolling going.
      if (drag.dragging) EdgeCheck();
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // PaintList fills what it paints
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidatePosition(state_.currentPosition);
      // The cursor's cell is repainted to reflect the focus change; with no elements the whole
      // list is repainted instead.
      if (Document().Count(state_.kind) == 0) InvalidateRect(list_, nullptr, TRUE);
      return 0;
    case WM_GETDLGCODE:
      // Tells the dialog manager to pass arrows and characters to the list instead of using them
      // for its own navigation.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      OnListKey(wParam);
      return 0;
    case WM_CHAR:
      // Control characters and Ctrl combinations are skipped, so only printable characters drive
      // type-ahead.
      if (wParam >= 32 && !KeyDown(VK_CONTROL)) OnListChar(static_cast<char>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      OnListButtonDown(point, wParam, false);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnListButtonDown(point, wParam, true);
      return 0;
    case WM_MOUSEMOVE:
      OnListMouseMove(point, wParam);
      return 0;
    case WM_LBUTTONUP:
      OnListButtonUp(point);
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture to another window cancels the drag without a drop.
      if (drag.dragging && reinterpret_cast<HWND>(lParam) != list_) EndDrag(false, {});
      return 0;
    case WM_RBUTTONDOWN:
      OnListRightButton(point, wParam);
      return 0;
    case WM_MOUSEWHEEL:
      OnListWheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_HSCROLL:
      OnListScroll(LOWORD(wParam));
      return 0;
    case WM_TIMER:
      if (wParam == kEdgeTimer) EdgeCheck();
      return 0;
  }
  return DefWindowProcA(list_, message, wParam, lParam);
}

void DataWindow::OnListKey(WPARAM key) {
  ListKey listKey;
  if (!ListKeyOf(key, listKey)) return;
  ListKeyInput in;
  in.position = state_.currentPosition;
  in.firstColumn = state_.firstColumn;
  in.shift = KeyDown(VK_SHIFT);
  in.ctrl = KeyDown(VK_CONTROL);
  // NavigateList does the geometry; its results are applied in order: toggles, then the cursor
  // move, then the scroll.
  ListKeyResult result = NavigateList(listKey, in, state_.geometry);
  // Selection toggles are ignored during a move.
  if (!result.toggled.empty() && !state_.Moving()) ToggleSelectionAt(*this, result.toggled);
  if (result.moved) SetCursorToPosition(result.position);
  if (result.scrollTo >= 0) ScrollToColumn(result.scrollTo);
}

void DataWindow::OnListChar(char ch) {
  // Type-ahead needs a current position; with none (-1), characters are ignored.
  if (state_.currentPosition < 0) return;
  int found = TypeAheadPosition(Document(), state_.kind, state_.currentPosition, ch);
  if (found >= 0 && found != state_.currentPosition) SetCursorToPosition(found);
}

void DataWindow::OnListButtonDown(POINT point, WPARAM keys, bool doubleClick) {
  // A click hides the hover popup whenever the hover machine says so.
  if (hover.Click() == HoverAction::kHide) HideHoverText();
  SetFocus(list_);
  int position = state_.geometry.PositionAt(state_.firstColumn, point.x, point.y);
  // Only a single click on an element arms a drag; a double click or a click on empty space never
  // does.
  drag.pressed = !doubleClick && position >= 0;
  drag.start = point;
  if (position < 0) return;
  int old = state_.currentPosition;
  if (!state_.Moving() && old >= 0 && position != old) {
    std::vector<int> toggled;
    if (keys & MK_SHIFT) {
      // Example: with the cursor at 5, a Shift-click on 2 toggles 5, 4 and 3 but not 2; a
      // Ctrl-click toggles only the old position 5.
      for (int p = old; p != position; p += position > old ? 1 : -1) toggled.push_back(p);
    } else if (keys & MK_CONTROL) {
      toggled.push_back(old);
    }
    if (!toggled.empty()) ToggleSelectionAt(*this, toggled);
  }
  if (position != old) SetCursorToPosition(position);
  // The move command starts a move on an editable element, and during one carries it out at
  // the clicked position.
  if (doubleClick && (state_.Moving() || position >= state_.firstEditablePosition)) {
    // Posted rather than sent, so the move command runs after this click has been handled.
    PostMessageA(Window(), WM_COMMAND, kDwMove, 0);
  }
}

void DataWindow::OnListMouseMove(POINT point, WPARAM keys) {
  if (!drag.dragging) {
    // A drag starts only from an armed press, with the left button held and no move in progress.
    if (!drag.pressed || !(keys & MK_LBUTTON) || state_.Moving()) return;
    int dx = std::abs(point.x - drag.start.x);
    int dy = std::abs(point.y - drag.start.y);
    // Example: with U = 8 and F = 16, the pointer must leave the box of ±4 by ±8 around the press
    // point before a drag starts.
    if (dx <= metrics_.U / 2 && dy <= metrics_.F / 2) return;
    StartDrag();
    // StartDrag can refuse, for example on a fixed element, and then leaves dragging false.
    if (!drag.dragging) return;
  }
  // The floating cell follows the mouse at the offset where the element was grabbed.
  POINT at{point.x - drag.grab.x, point.y - drag.grab.y};
  SetWindowPos(cursorCell_, HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  EdgeCheck();
}

void DataWindow::StartDrag() {
  // The press is used up whether or not a drag starts, so a refused drag isn't retried on every
  // move.
  drag.pressed = false;
  const ListGeometry& g = state_.geometry;
  int position = g.PositionAt(state_.firstColumn, drag.start.x, drag.start.y);
  // Elements before firstEditablePosition can't be dragged.
  if (position < state_.firstEditablePosition) return;
  state_.moveSource = Document().RecordAtPosition(state_.kind, position);
  RECT cell = CellRectOfPosition(position);
  // grab keeps the press's offset inside the cell, so the cell doesn't jump to the pointer.
  drag.grab = {drag.start.x - cell.left, drag.start.y - cell.top};
  drag.dragging = true;
  drag.lastScroll = GetTickCount();
  SetWindowPos(cursorCell_, HWND_TOP, cell.left, cell.top, cell.right - cell.left,
               cell.bottom - cell.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  InvalidateRect(cursorCell_, nullptr, TRUE);
  // The capture keeps mouse messages coming when the pointer leaves the list, which the edge bands
  // outside the client area need.
  SetCapture(list_);
  // The timer keeps checking the edges while the mouse is still.
  SetTimer(list_, kEdgeTimer, kEdgeCheckMs, nullptr);
  EnableFields();
  ShowAreaTexts();
}

void DataWindow::OnListButtonUp(POINT point) {
  drag.pressed = false;
  if (drag.dragging) EndDrag(true, point);
}

// Ends the drag; with drop, an element released over a valid position moves there (position
// 0 of the teachers counts as 1).
void DataWindow::EndDrag(bool drop, POINT point) {
  if (!drag.dragging) return;
  // dragging is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that follows finds no drag
  // and doesn't end it a second time.
  drag.dragging = false;
  KillTimer(list_, kEdgeTimer);
  ShowWindow(cursorCell_, SW_HIDE);
  if (GetCapture() == list_) ReleaseCapture();
  int target = drop ? state_.geometry.PositionAt(state_.firstColumn, point.x, point.y) : -1;
  if (target >= 0) {
    CarryOutMove(std::max(target, state_.firstEditablePosition));
  } else {
    EndMove();
  }
}

// While the floating cell is shown: with the primary button held and the pointer in a band at
// the list's left or right edge, one column is scrolled every 200 ms.
void DataWindow::EdgeCheck() {
  if (!drag.dragging || !PrimaryButtonHeld()) return;
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(list_, &at);
  RECT client;
  GetClientRect(list_, &client);
  const int W = metrics_.W;
  int step = 0;
  // Example: with W = 10, x from -20 to 9 scrolls left and x from right - 10 to right + 9 scrolls
  // right; if both bands match, the right one wins.
  if (at.x >= -2 * W && at.x < W && state_.firstColumn > 0) step = -1;
  if (at.x >= client.right - W && at.x < client.right + W &&
      state_.firstColumn < state_.geometry.scrollMax) {
    step = 1;
  }
  if (step == 0) return;
  DWORD now = GetTickCount();
  // Unsigned subtraction keeps the 200 ms interval correct across GetTickCount wraparound.
  if (now - drag.lastScroll < kEdgeScrollMs) return;
  drag.lastScroll = now;
  ScrollToColumn(state_.firstColumn + step);
}

void DataWindow::OnListRightButton(POINT point, WPARAM keys) {
  if (hover.Click() == HoverAction::kHide) HideHoverText();
  int position = state_.geometry.PositionAt(state_.firstColumn, point.x, point.y);
  bool ctrl = (keys & MK_CONTROL) != 0;
  if (!ctrl) {
    SetFocus(list_);
    if (position >= 0 && position != state_.currentPosition) SetCursorToPosition(position);
  }
  // A Ctrl-right-click, or any right click when context menus are off, shows the element's
  // description and flags the context menu to be skipped; with Ctrl, the focus and cursor stay
  // where they are.
  if (ctrl || !ContextMenusOn()) {
    suppressContextMenu = true;
    if (position >= 0) ShowElementInfo(position, point);
  }
}

void DataWindow::OnListWheel(int delta) {
  HWND focus = GetFocus();
  // Partial notches are dropped: a delta below 120 in size does nothing.
  int notches = delta / WHEEL_DELTA;
  if (notches == 0) return;
  if (focus == list_) {
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // A page setting scrolls one screen of columns.
    if (lines == WHEEL_PAGESCROLL) lines = static_cast<UINT>(std::max(1, state_.geometry.columns));
    // A forward (positive) wheel turn scrolls toward column 0; for example, one notch at 3 lines
    // from column 10 gives column 7.
    ScrollToColumn(state_.firstColumn - notches * static_cast<int>(lines));
  } else if (focus != nullptr && focus == FieldControl(kFieldWeeklyHours)) {
    AdjustWeeklyHours(notches);
  }
}

void DataWindow::OnListScroll(int code) {
  SCROLLINFO si{sizeof si};
  // Only the track position is fetched; the other values come from the state.
  si.fMask = SIF_TRACKPOS;
  GetScrollInfo(list_, SB_HORZ, &si);
  int target = 0;
  // Codes that HorizontalScrollTarget rejects leave the list where it is.
  if (!HorizontalScrollTarget(code, state_.firstColumn, std::max(1, state_.geometry.columns),
                              state_.geometry.scrollMax, si.nTrackPos, target)) {
    return;
  }
  ScrollToColumn(target);
}

void DataWindow::ScrollToColumn(int column) {
  // The column is clamped to 0..scrollMax, and a negative scrollMax counts as 0.
  column = std::clamp(column, 0, std::max(0, state_.geometry.scrollMax));
  // An unchanged column causes no repaint.
  if (column == state_.firstColumn) return;
  state_.firstColumn = column;
  UpdateScrollBar();
  InvalidateRect(list_, nullptr, TRUE);
}

void DataWindow::OnWeeklyHoursSpin(int code) {
  // Up codes add one hour and down codes take one away; thumb codes are ignored.
  switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP:
      AdjustWeeklyHours(1);
      break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
      AdjustWeeklyHours(-1);
      break;
  }
}

// The weekly-hours box changes only with the focus in it, the cursor on an editable teacher
// and the box open to typing: a read-only box shows the stored hours and nothing else.
void DataWindow::AdjustWeeklyHours(int delta) {
  HWND box = FieldControl(kFieldWeeklyHours);
  if (box == nullptr || GetFocus() != box || !state_.CursorEditable() || !AcceptsTyping(box)) {
    return;
  }
  char text[8]{};
  // Text longer than 7 characters is cut, and atoi gives 0 for empty or non-numeric text, so such
  // a box becomes 1 or 0.
  GetWindowTextA(box, text, sizeof text);
  // Example: 252 plus one stays 252, and 0 minus one stays 0.
  int value = std::clamp(std::atoi(text) + delta, 0, kWeeklyHoursLimit);
  SetWindowTextA(box, std::to_string(value).c_str());
}

}  // namespace zekodis::win
