#include "gui/distribution_gui.h"

#include <windows.h>

#include <vector>

namespace zekodis::gui {

void SelectOnlyDepartment(win::DistributionView& view, int department) {
  HWND departments = view.departmentList();
  const std::vector<DepartmentListItem>& items = view.model().DepartmentList();
  for (size_t i = 0; i < items.size(); ++i) {
    int item = static_cast<int>(i);
    bool wanted = items[i].department == department;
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
  view.pane(pane).scroll.cursorColumn = column;
}

}  // namespace zekodis::gui
