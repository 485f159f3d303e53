/*
 * Connects a dialog's element list and its condition controls to the ElementSelectionModel the
 * subclass supplies. Each list click, toggle or Space is passed to the model, and ShowState
 * follows so the dialog shows the new choice. Level and box ticks are read into the model on
 * request, and saving a choice writes the marks before the number is asked.
 */
#include "output/win/selection_list_host.h"

#include "datawin/win/selection_number_dialog.h"

namespace zekodis::win {

// With Shift held, the model receives the previous position as well. Returning true marks the
// click as handled.
bool SelectionListHost::OnListClick(int old, int position, WPARAM keys) {
  Selection().Click(old, position, (keys & MK_SHIFT) != 0);
  ShowState();
  return true;
}

void SelectionListHost::OnListToggle(const std::vector<int>& positions) {
  Selection().TogglePositions(positions);
  ShowState();
}

bool SelectionListHost::OnListKey(WPARAM key) {
  // Any key other than Space returns false and is left to the list.
  if (key != VK_SPACE) return false;
  Selection().Toggle(CursorRecord());
  ShowState();
  return true;
}

void SelectionListHost::ReadLevels(HWND dialog) {
  HWND levels = GetDlgItem(dialog, ids_.levels);
  for (int l = 0; l < kSelectionLevels; ++l) {
    // Each of the kSelectionLevels rows is read; LB_GETSEL returns a positive value for a selected
    // row and -1 on error, which counts as unticked.
    Selection().TickLevel(l, SendMessageA(levels, LB_GETSEL, l, 0) > 0);
  }
  const int caret = static_cast<int>(SendMessageA(levels, LB_GETCARETINDEX, 0, 0));
  SetDlgItemTextA(dialog, ids_.description, Selection().LevelDescription(caret).c_str());
}

bool SelectionListHost::ReadSelectionBox(HWND dialog, int id) {
  if (id < ids_.firstBox || id >= ids_.firstBox + kSelectionBoxes) return false;
  Selection().TickSelection(id - ids_.firstBox, IsDlgButtonChecked(dialog, id) == BST_CHECKED);
  return true;
}

void SelectionListHost::ClearLevelsAndBoxes(HWND dialog) {
  // wParam FALSE with an index of -1 deselects every row of the levels list.
  SendDlgItemMessageA(dialog, ids_.levels, LB_SETSEL, FALSE, -1);
  for (int n = 0; n < kSelectionBoxes; ++n) {
    CheckDlgButton(dialog, ids_.firstBox + n, BST_UNCHECKED);
  }
}

void SelectionListHost::SaveChoiceAsSelection(HWND dialog, int kind) {
  SelectionNumberRequest request;
  request.saving = true;
  request.assignment = true;
  Selection().WriteMarks();
  const int n = ChooseSelectionNumber(dialog, kind, request);
  // A number outside 0..kSelectionBoxes-1 saves nothing, though the marks have already been
  // written.
  if (n >= 0 && n < kSelectionBoxes) Selection().SaveSelection(n);
}

}  // namespace zekodis::win
