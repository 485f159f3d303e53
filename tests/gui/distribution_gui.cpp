/*
 * Drives the distribution window with the messages a user's clicks and keys would produce. Opening
 * sends the frame's distribution command, answers the first box with OK and withdraws that answer
 * once the window is open; the other helpers work on the open view's department list, its panes'
 * list boxes and its accelerator table. PanePoint reads the pane's first visible column, so the
 * pane's scroll state must match what is drawn. WindowKey changes the thread's keyboard state and
 * restores the three modifier bytes before returning.
 */
#include "gui/distribution_gui.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "distribution/view_layout.h"
#include "gui/gui_support.h"
#include "shell/frame_commands.h"

namespace zekodis::gui {

win::DistributionView* OpenDistributionFromFrame(HWND frame, bool orphanNotes) {
  bool shown = false;
  // Registered before the command is sent, so it is in place for any box that command opens.
  OnNextBox([&shown](HWND box) {
    shown = true;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  SendMessageA(frame, WM_COMMAND, kCmdDistribution, 0);
  WaitUntil([] { return win::OpenDistributionViewObject() != nullptr; }, 5000);
  // Each wait gives up after 5000 ms; the box is waited for only when one is expected.
  if (orphanNotes) WaitUntil([&shown] { return shown; }, 5000);
  Settle();
  OnNextBox(nullptr);
  EXPECT_EQ(shown, orphanNotes) << "the box of the orphan notes";
  win::DistributionView* view = win::OpenDistributionViewObject();
  if (view != nullptr) {
    // The window counts as ready only once it is enabled again.
    WaitUntil([view] { return IsWindowEnabled(view->Window()) != FALSE; }, 5000);
  }
  return view;
}

void SelectOnlyDepartment(win::DistributionView& view, int department) {
  HWND departments = view.departmentList();
  const std::vector<DepartmentListItem>& items = view.model().DepartmentList();
  for (size_t i = 0; i < items.size(); ++i) {
    int item = static_cast<int>(i);
    bool wanted = items[i].department == department;
    // An item already in the wanted state is skipped; each other item gets a button press 2 pixels
    // inside its rectangle's top-left corner.
    if ((SendMessageA(departments, LB_GETSEL, item, 0) > 0) == wanted) continue;
    RECT r;
    SendMessageA(departments, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
    SendMessageA(departments, WM_LBUTTONDOWN, 0, MAKELPARAM(r.left + 2, r.top + 2));
  }
}

void PutPaneCursor(win::DistributionView& view, int pane, int row, int column) {
  HWND list = view.pane(pane).list;
  SetFocus(list);
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  SendMessageA(view.Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  // Set after the selection notification; a column of -1 leaves the cursor on the row's left part.
  view.pane(pane).scroll.cursorColumn = column;
}

void DepartmentFigureTexts(win::DistributionView& view, int d, std::string& hours,
                           std::string& surplus) {
  const std::vector<DepartmentListItem>& items = view.model().DepartmentList();
  for (size_t i = 0; i < items.size(); ++i) {
    // Both strings are left untouched when no item has that department.
    if (items[i].department != d) continue;
    win::DistributionView::ItemTexts texts = view.DepartmentItemTexts(i);
    hours = texts.first;
    surplus = texts.second;
  }
}

void RowFigureTexts(win::DistributionView& view, int pane, int row, std::string& first,
                    std::string& second) {
  const DistributionList& list = view.ListOf(pane);
  if (row < 0 || row >= static_cast<int>(list.rows.size())) return;
  win::DistributionView::ItemTexts texts = view.RowTexts(pane, list.rows[row]);
  first = texts.first;
  second = texts.second;
}

POINT PanePoint(win::DistributionView& view, int pane, int row, int column, HWND to) {
  HWND list = view.pane(pane).list;
  RECT r{};
  SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
  // With no column, the point is 4 character widths into the row's left part.
  int x = 4 * view.cw();
  if (column >= 0) {
    int offset = column - view.pane(pane).scroll.firstColumn;
    // Columns count from the first visible one: column 5 with firstColumn 3 lands 2 cell widths
    // past CellStart, plus 2 pixels.
    x = CellStart(pane, view.cw()) + offset * CellWidth(pane, view.sizes().cellUnits[pane]) + 2;
  }
  // Vertical middle of the row's rectangle.
  POINT point{x, (r.top + r.bottom) / 2};
  MapWindowPoints(list, to, &point, 1);
  return point;
}

void BeginDrag(win::DistributionView& view, int pane, int row, int column, bool all) {
  HWND list = view.pane(pane).list;
  POINT press = PanePoint(view, pane, row, column, list);
  WPARAM keys = MK_LBUTTON | (all ? MK_SHIFT : 0);
  SendMessageA(list, WM_LBUTTONDOWN, keys, MAKELPARAM(press.x, press.y));
  // Moving 30 pixels right and 20 down with the button held is what starts the drag.
  SendMessageA(list, WM_MOUSEMOVE, keys, MAKELPARAM(press.x + 30, press.y + 20));
}

void ReleaseDrag(win::DistributionView& view, POINT point) {
  SendMessageA(view.Window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  SendMessageA(view.Window(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  Settle();
}

bool WindowKey(win::DistributionView& view, WPARAM key, bool shift, bool ctrl, bool alt) {
  HACCEL keys = LoadAcceleratorsA(GetModuleHandleA(nullptr), "DiroVerReparto");
  BYTE state[256]{};
  GetKeyboardState(state);
  // Saved so that the modifiers can be put back once the key has been translated.
  BYTE before[3] = {state[VK_SHIFT], state[VK_CONTROL], state[VK_MENU]};
  state[VK_SHIFT] = shift ? 0x80 : 0;
  state[VK_CONTROL] = ctrl ? 0x80 : 0;
  state[VK_MENU] = alt ? 0x80 : 0;
  SetKeyboardState(state);
  HWND focus = GetFocus() != nullptr ? GetFocus() : view.Window();
  // Alt comes with the system key messages; their context bit says Alt is down.
  MSG message{focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? (LPARAM{1} << 29) : 0};
  // Nonzero only when the table matched the key and sent its command to the window.
  bool translated = TranslateAcceleratorA(view.Window(), keys, &message) != 0;
  state[VK_SHIFT] = before[0];
  state[VK_CONTROL] = before[1];
  state[VK_MENU] = before[2];
  SetKeyboardState(state);
  DestroyAcceleratorTable(keys);
  Settle();
  return translated;
}

}  // namespace zekodis::gui
