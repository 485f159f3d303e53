/*
 * Runs the department dialogs. One DepartmentsDialog class serves the multi-choice form, with or
 * without item states, and the single-choice form; the constructor the entry point calls decides
 * which. OnInit sizes the list columns from the list font, adds one line per item, and applies the
 * start selection or the start item and the check box. Selection changes drop items that cannot be
 * chosen and refresh the focused number. OnAccept, also reached by a double click, copies the
 * selected choosable departments into the caller's vector, which the entry points read only when
 * Run returns IDOK.
 */
#include "distribution/win/department_dialog.h"

#include <windows.h>

#include <string>

#include "distribution/distribution_model.h"
#include "distribution/removed_notes.h"
#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// OnInit multiplies this by the list font's average character width, so an average width of 7
// pixels gives columns 315 pixels wide.
constexpr int kColumnChars = 45;  // width of a column of the list, in average characters

// ElijaDepas and ElijaDepar: a multi-column list of the departments; a static shows the focused
// item's number. A double click accepts. The single-choice form starts on a department and may
// show a check box.
class DepartmentsDialog : public ModalDialog {
 public:
  // items_ and chosen_ are references, so both vectors must outlive the dialog. With states left
  // null, every item can be chosen and none starts selected.
  DepartmentsDialog(const std::vector<DepartmentDialogItem>& items, std::vector<int>& chosen,
                    const std::vector<EmptyDepartmentItem>* states = nullptr)
      : ModalDialog(IDCANCEL), items_(items), chosen_(chosen), states_(states) {}
  // The single-choice form.
  DepartmentsDialog(const std::vector<DepartmentDialogItem>& items, std::vector<int>& chosen,
                    int start, DepartmentCheck& check)
      : ModalDialog(IDCANCEL), items_(items), chosen_(chosen), start_(start), check_(&check) {}

 private:
  void OnInit(HWND dialog) override;
  void ShowFocusedNumber(HWND dialog);
  void OnAccept(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
  INT_PTR OnOtherMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
  bool Choosable(size_t item) const;
  // Unselects the items that cannot be chosen.
  void KeepToChoosable(HWND dialog);
  void DrawItem(const DRAWITEMSTRUCT& item) const;

  const std::vector<DepartmentDialogItem>& items_;
  std::vector<int>& chosen_;
  const std::vector<EmptyDepartmentItem>* states_ = nullptr;  // nullptr: every item choosable
  int start_ = -1;
  DepartmentCheck* check_ = nullptr;  // the single-choice form's
};

// Without states every item can be chosen. With states, an item needs its own entry marked
// choosable, so items past the end of states are greyed and never chosen.
bool DepartmentsDialog::Choosable(size_t item) const {
  return states_ == nullptr || (item < states_->size() && (*states_)[item].choosable);
}

void DepartmentsDialog::KeepToChoosable(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_DEPARTMENT_LIST);
  for (size_t i = 0; i < items_.size(); ++i) {
    // LB_GETSEL is positive only for a selected item, and LB_ERR is negative, hence the > 0 test.
    // A click or range selection may have taken in greyed items, and this loop drops them again.
    if (!Choosable(i) && SendMessageA(list, LB_GETSEL, i, 0) > 0) {
      SendMessageA(list, LB_SETSEL, FALSE, static_cast<LPARAM>(i));
    }
  }
}

// ElijaDepas draws its items: the number and label, greyed when the item cannot be chosen.
void DepartmentsDialog::DrawItem(const DRAWITEMSTRUCT& item) const {
  // An itemID of -1 comes when the list is empty but still draws its focus. That case, and any
  // index past items_, draws nothing.
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= items_.size()) return;
  const DepartmentDialogItem& shown = items_[item.itemID];
  bool choosable = Choosable(item.itemID);
  // An item that cannot be chosen is painted unselected even when the list calls it selected, in
  // line with KeepToChoosable.
  bool selected = choosable && (item.itemState & ODS_SELECTED) != 0;
  HDC dc = item.hDC;
  SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(selected    ? COLOR_HIGHLIGHTTEXT
                               : choosable ? COLOR_WINDOWTEXT
                                           : COLOR_GRAYTEXT));
  std::string line = shown.first + shown.rest;
  RECT r = item.rcItem;
  // ETO_OPAQUE fills the whole item rectangle with the background colour set above, so no separate
  // erase is needed; the text is inset 2 pixels.
  ExtTextOutA(dc, r.left + 2, r.top, ETO_OPAQUE | ETO_CLIPPED, &r, line.c_str(),
              static_cast<UINT>(line.size()), nullptr);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
}

INT_PTR DepartmentsDialog::OnOtherMessage(HWND, UINT message, WPARAM, LPARAM lParam) {
  // Only WM_DRAWITEM from the department list is handled; returning FALSE leaves any other message
  // or control unhandled here.
  if (message != WM_DRAWITEM) return FALSE;
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (item.CtlID != IDC_DEPARTMENT_LIST) return FALSE;
  DrawItem(item);
  return TRUE;
}

void DepartmentsDialog::OnInit(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_DEPARTMENT_LIST);
  TEXTMETRICA metrics{};
  HDC dc = GetDC(list);
  // The list's font goes into a temporary DC only to read its metrics. The old object is put back
  // before the DC is released.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  SendMessageA(list, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(kColumnChars * metrics.tmAveCharWidth),
               0);
  for (const DepartmentDialogItem& item : items_) {
    std::string line = item.first + item.rest;
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  if (states_ != nullptr) {
    // The bound on both sizes guards against states being shorter than items. An item starts
    // selected only when its state says so and it can be chosen.
    for (size_t i = 0; i < items_.size() && i < states_->size(); ++i) {
      if ((*states_)[i].selected && Choosable(i)) {
        SendMessageA(list, LB_SETSEL, TRUE, static_cast<LPARAM>(i));
      }
    }
  }
  if (check_ != nullptr) {
    // In the single-choice form the list moves to the item whose department equals start_. If
    // several match, the last one wins; if none matches, nothing is selected.
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].department == start_) SendMessageA(list, LB_SETCURSEL, i, 0);
    }
    // A zero id means the form has no check box. Otherwise that control is shown and set from
    // ticked.
    if (check_->id != 0) {
      ShowWindow(GetDlgItem(dialog, check_->id), SW_SHOW);
      CheckDlgButton(dialog, check_->id, check_->ticked ? BST_CHECKED : BST_UNCHECKED);
    }
  }
  // This runs after the start selection, so the number shown is that of the start item.
  ShowFocusedNumber(dialog);
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
}

void DepartmentsDialog::ShowFocusedNumber(HWND dialog) {
  auto focused = SendMessageA(GetDlgItem(dialog, IDC_DEPARTMENT_LIST), LB_GETCARETINDEX, 0, 0);
  // The caret index is zero-based and shown one-based: a caret on the third item shows 3. An error
  // or an empty item list shows nothing.
  std::string number =
      focused == LB_ERR || items_.empty() ? std::string() : std::to_string(focused + 1);
  SetDlgItemTextA(dialog, IDC_DEPARTMENT_NUMBER, number.c_str());
}

void DepartmentsDialog::OnAccept(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_DEPARTMENT_LIST);
  // The vector is rebuilt each time, so an accept refused for an empty single choice followed by a
  // later accept does not add up departments.
  chosen_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    if (Choosable(i) && SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) {
      chosen_.push_back(items_[i].department);
    }
  }
  if (check_ != nullptr) {
    if (chosen_.empty()) return;  // the single choice needs an item
    // ticked is written through check_ only when the single choice succeeds; on a refused accept
    // it keeps its value.
    check_->ticked = check_->id != 0 && IsDlgButtonChecked(dialog, check_->id) == BST_CHECKED;
  }
  EndDialog(dialog, IDOK);
}

bool DepartmentsDialog::OnCommand(HWND dialog, int id, int code) {
  if (id != IDC_DEPARTMENT_LIST) return false;
  // In the single-choice form with nothing selected, OnAccept returns without ending the dialog,
  // so the double click does nothing.
  if (code == LBN_DBLCLK) OnAccept(dialog);
  if (code == LBN_SELCHANGE) {
    KeepToChoosable(dialog);
    ShowFocusedNumber(dialog);
  }
  return true;
}

}  // namespace

std::optional<std::vector<int>> ChooseDepartments(const std::vector<DepartmentDialogItem>& items) {
  std::vector<int> chosen;
  DepartmentsDialog dialog(items, chosen);
  if (dialog.Run(ModalOwner(), "ElijaDepas") != IDOK) return std::nullopt;
  return chosen;
}

std::optional<std::vector<int>> ChooseDepartments(const std::vector<DepartmentDialogItem>& items,
                                                  const std::vector<EmptyDepartmentItem>& states) {
  std::vector<int> chosen;
  DepartmentsDialog dialog(items, chosen, &states);
  if (dialog.Run(ModalOwner(), "ElijaDepas") != IDOK) return std::nullopt;
  return chosen;
}

int ChooseDepartment(const std::vector<DepartmentDialogItem>& items, int start,
                     DepartmentCheck check) {
  std::vector<int> chosen;
  DepartmentsDialog dialog(items, chosen, start, check);
  // check is a local copy, and the dialog writes ticked into it. The result adds 128 for a ticked
  // box: department 5 with the box ticked returns 133.
  if (dialog.Run(ModalOwner(), "ElijaDepar") != IDOK || chosen.empty()) return -1;
  return chosen.front() + (check.ticked ? 128 : 0);
}

// Builds a separate model on the current document only to read its department list. It is given a
// RecordingRemovedNotesNotice rather than the window's dialog notice, and the three build steps
// run before DepartmentDialogItems reads the list.
std::vector<DepartmentDialogItem> ListedDepartmentItems() {
  RecordingRemovedNotesNotice notice;
  DistributionModel model(Document(), Ui(), notice);
  model.BuildSubjectTables();
  model.Recount();
  model.BuildDepartmentList();
  return DepartmentDialogItems(model, false);
}

}  // namespace zekodis::win
