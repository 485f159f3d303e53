/*
 * Runs the dialogs that reorder the level or type codes (MueveNiveles, MueveTipos) on a copy of a
 * CodeArrangement, which is copied back only on IDOK. The owner-drawn multi-selection list lays
 * the rows out in fixed columns; the row at movable() is the fixed code, drawn grey and deselected
 * on every selection change. Rows move by dragging (with this dialog as the CodeListDrag host), by
 * pressing move-selection and then double-clicking a destination, or through the sort, blanks-last
 * and unused-last commands. After each rearrangement the list is refilled, which clears the
 * selection and disables the move button again.
 */
#include "datawin/win/code_move_dialog.h"

#include <string>
#include <vector>

#include "datawin/code_drag.h"
#include "datawin/win/code_list_drag.h"
#include "resources/label_editor_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// Levels in 3 columns of 21 rows, types in 2 of 8.
int RowsPerColumn(LabelListKind list) {
  return list == LabelListKind::kTypes ? 8 : 21;
}
int Columns(LabelListKind list) {
  return list == LabelListKind::kTypes ? 2 : 3;
}

// A row's 1-based number padded to two characters, then abbreviation and name: position 4 with
// abbreviation A and name N gives " 5) A:N".
std::string ItemText(const CodeArrangement& a, int position) {
  std::string number = std::to_string(position + 1);
  if (number.size() < 2) number.insert(0, 1, ' ');
  const LabelRow& row = a.rows()[position];
  return number + ") " + row.abbreviation + ":" + row.name;
}

class CodeMoveDialog : public ModalDialog, private CodeListDrag::Host {
 public:
  CodeMoveDialog(const CodeArrangement& arrangement, int kind)
      : ModalDialog(IDCANCEL), arrangement_(arrangement), kind_(kind) {}

  const CodeArrangement& arrangement() const { return arrangement_; }

 private:
  void OnInit(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
  INT_PTR OnOtherMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDrawItem(const DRAWITEMSTRUCT& item);

  bool CanDragRow(int position) const override;
  std::string RowText(int position) const override;
  void OnListPress() override;
  void OnRowDropped(int dragged, int target) override;

  HWND List() const { return GetDlgItem(dialog_, IDC_MOVE_LIST); }
  void Fill();
  std::vector<bool> Selected() const;
  int SelectedCount() const;
  void ShowPrompt(bool waiting);
  void EnableMoveSelection();
  void OnDoubleClick();

  // The working copy, separate from the caller's arrangement until RunCodeMoveDialog copies it
  // back.
  CodeArrangement arrangement_;
  int kind_;
  HWND dialog_ = nullptr;
  // True while the prompt asks for a destination, after move-selection was pressed.
  bool choosingTarget_ = false;
  CodeListDrag drag_;
  // While a destination is awaited, the selection before the last press on the list (the press
  // of a double click toggles the row it lands on); empty when no press came since the prompt.
  std::vector<bool> selectionBeforePress_;
};

void CodeMoveDialog::OnInit(HWND dialog) {
  dialog_ = dialog;
  CentreDialog(dialog);
  RECT client{};
  GetClientRect(List(), &client);
  RECT outer{};
  GetWindowRect(List(), &outer);
  const LabelListKind list = arrangement_.list();
  // Rows share the client height evenly: a 168-pixel client with 21 rows gives items 8 pixels
  // high, and the width is split the same way among the columns.
  const int itemHeight = client.bottom / RowsPerColumn(list);
  SendMessageA(List(), LB_SETCOLUMNWIDTH, static_cast<WPARAM>(client.right / Columns(list)), 0);
  SendMessageA(List(), LB_SETITEMHEIGHT, 0, itemHeight);
  // The list holds exactly the rows of a column, so the columns break where they should.
  const int border = (outer.bottom - outer.top) - client.bottom;
  SetWindowPos(List(), nullptr, 0, 0, outer.right - outer.left,
               itemHeight * RowsPerColumn(list) + border, SWP_NOMOVE | SWP_NOZORDER);
  Fill();
  ShowPrompt(false);
  drag_.Attach(List(), *this);
}

// LB_RESETCONTENT clears the selection too, so the move button ends up disabled after every
// refill.
void CodeMoveDialog::Fill() {
  SendMessageA(List(), WM_SETREDRAW, FALSE, 0);
  SendMessageA(List(), LB_RESETCONTENT, 0, 0);
  for (int p = 0; p < arrangement_.count(); ++p) {
    const std::string text = ItemText(arrangement_, p);
    SendMessageA(List(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendMessageA(List(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(List(), nullptr, TRUE);
  EnableMoveSelection();
}

// Only movable rows are read, so the fixed row's entry stays false and never takes part in a move
// or sort.
std::vector<bool> CodeMoveDialog::Selected() const {
  std::vector<bool> selected(arrangement_.count(), false);
  for (int p = 0; p < arrangement_.movable(); ++p) {
    selected[p] = SendMessageA(List(), LB_GETSEL, static_cast<WPARAM>(p), 0) > 0;
  }
  return selected;
}

int CodeMoveDialog::SelectedCount() const {
  int n = 0;
  for (bool s : Selected()) n += s ? 1 : 0;
  return n;
}

void CodeMoveDialog::ShowPrompt(bool waiting) {
  choosingTarget_ = waiting;
  // Entering or leaving the prompt forgets the selection taken at the last press.
  selectionBeforePress_.clear();
  SetDlgItemTextA(dialog_, IDC_MOVE_PROMPT,
                  waiting ? std::string(LoadMessage(msg::kChooseDestination)).c_str() : "");
}

void CodeMoveDialog::EnableMoveSelection() {
  EnableWindow(GetDlgItem(dialog_, IDC_MOVE_SELECTION), SelectedCount() > 0);
}

// While a destination is awaited, a double click on an item that was not selected moves the
// selection next to it; on a selected item it only keeps it selected.
void CodeMoveDialog::OnDoubleClick() {
  // The caret index is the row just double-clicked.
  const int target = static_cast<int>(SendMessageA(List(), LB_GETCARETINDEX, 0, 0));
  if (!choosingTarget_ || target < 0 || target >= arrangement_.count()) return;
  const std::vector<bool> selected =
      selectionBeforePress_.empty() ? Selected() : selectionBeforePress_;
  if (selected[target]) {
    // The target was selected before the double click, whose press deselected it, so it is
    // selected again.
    SendMessageA(List(), LB_SETSEL, TRUE, target);
    selectionBeforePress_.clear();
    EnableMoveSelection();
    return;
  }
  ShowPrompt(false);
  // The selection as it was before the press moves next to the target.
  arrangement_.MoveSelection(selected, target);
  Fill();
}

bool CodeMoveDialog::CanDragRow(int position) const {
  return IsDraggableRow(arrangement_, position);
}

std::string CodeMoveDialog::RowText(int position) const {
  return ItemText(arrangement_, position);
}

// A double click is a press, a release and the double click itself: the selection taken at the
// press is the one the double click finds.
void CodeMoveDialog::OnListPress() {
  selectionBeforePress_ = choosingTarget_ ? Selected() : std::vector<bool>{};
}

void CodeMoveDialog::OnRowDropped(int dragged, int target) {
  selectionBeforePress_.clear();
  // DropDraggedRow decides what the drop does, possibly asking through the prompter; any outcome
  // other than kNothing ends the prompt and refills the list.
  if (DropDraggedRow(arrangement_, dragged, target, Selected(), Ui()) != DropOutcome::kNothing) {
    ShowPrompt(false);
    Fill();
  } else {
    EnableMoveSelection();
  }
}

bool CodeMoveDialog::OnCommand(HWND, int id, int code) {
  switch (id) {
    case IDC_MOVE_LIST:
      if (code == LBN_SELCHANGE) {
        // The fixed last code is never selected.
        SendMessageA(List(), LB_SETSEL, FALSE, arrangement_.movable());
        // The fixed row is deselected first so that it never counts toward enabling the move
        // button.
        EnableMoveSelection();
      } else if (code == LBN_DBLCLK) {
        OnDoubleClick();
      }
      return true;
    case IDC_MOVE_SELECTION:
      // The count is checked again, so the prompt never opens without a selection.
      if (SelectedCount() > 0) ShowPrompt(true);
      return true;
    case IDC_MOVE_DESELECT:
      // Index -1 deselects every row.
      SendMessageA(List(), LB_SETSEL, FALSE, -1);
      ShowPrompt(false);
      EnableMoveSelection();
      return true;
    case IDC_MOVE_SORT:
      // The selection is passed on, so the arrangement decides which rows the sort covers.
      arrangement_.SortByAbbreviation(Selected());
      Fill();
      return true;
    case IDC_MOVE_BLANKS:
      arrangement_.BlanksLast();
      Fill();
      return true;
    case IDC_MOVE_UNUSED:
      // A code counts as used when IsLevelUsed finds it in the document for this dialog's kind;
      // the rest move to the end.
      arrangement_.UnusedLast([this](int code) { return IsLevelUsed(Document(), code, kind_); });
      Fill();
      return true;
    default:
      // Other ids are left to the base dialog.
      return false;
  }
}

INT_PTR CodeMoveDialog::OnOtherMessage(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_DRAWITEM) return FALSE;
  OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  return TRUE;
}

void CodeMoveDialog::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  const int position = static_cast<int>(item.itemID);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool fixed = position == arrangement_.movable();
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetBkMode(item.hDC, TRANSPARENT);
  // The fixed row stays grey even when the highlight is drawn behind it.
  SetTextColor(item.hDC, GetSysColor(fixed      ? COLOR_GRAYTEXT
                                     : selected ? COLOR_HIGHLIGHTTEXT
                                                : COLOR_WINDOWTEXT));
  if (position < arrangement_.count()) {
    const std::string text = ItemText(arrangement_, position);
    RECT r = item.rcItem;
    r.left += 2;
    DrawTextA(item.hDC, text.c_str(), static_cast<int>(text.size()), &r,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace

bool RunCodeMoveDialog(HWND owner, CodeArrangement& arrangement, int kind) {
  CodeMoveDialog dialog(arrangement, kind);
  const char* name = arrangement.list() == LabelListKind::kTypes ? "MueveTipos" : "MueveNiveles";
  // Anything but IDOK leaves the caller's arrangement as it was.
  if (dialog.Run(owner, name) != IDOK) return false;
  arrangement = dialog.arrangement();
  return true;
}

}  // namespace zekodis::win
