/*
 * Shows one column per selection: column 0 and one column for each saved selection. Each column
 * has a list of records, a count text and a button, and saved columns also have an editable name.
 * The constructor computes the whole setup with PrepareSelectionNumberDialog before the window
 * exists. OnMessage handles the raw messages: it fills the columns on WM_INITDIALOG and sorts
 * WM_COMMAND by ranges of control ids. Every way out goes through Close, which reads the names
 * back and hands them to StoreSelectionNames before EndDialog.
 */
#include "datawin/win/selection_number_dialog.h"

#include <string>

#include "datawin/cell_text.h"
#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// A column n control's id is its group's FIRST id plus n, so each id group must hold kColumns
// consecutive values.
constexpr int kColumns = 1 + kSavedSelectionCount;

class SelectionNumberDialog : public ModalDialog {
 public:
  SelectionNumberDialog(int kind, const SelectionNumberRequest& request)
      : ModalDialog(kSelectionNumberCancel),
        kind_(kind),
        setup_(PrepareSelectionNumberDialog(Document(), kind, request)) {}

 protected:
  INT_PTR OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnInit(HWND dialog);
  void FillColumn(HWND dialog, int n);
  void ShowDescription(HWND dialog, int n);
  void Close(HWND dialog, int result);

  int kind_;
  SelectionNumberDialogSetup setup_;
};

void SelectionNumberDialog::FillColumn(HWND dialog, int n) {
  const SelectionColumn& column = setup_.columns[n];
  HWND list = GetDlgItem(dialog, IDC_SELNUM_LIST_FIRST + n);
  for (int record : column.records) {
    const std::string text = ElementListText(Document(), kind_, record, false);
    auto index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The record number rides on the line, so ShowDescription finds it whatever index the list
    // gave the line.
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), record);
  }
  SetDlgItemTextA(dialog, IDC_SELNUM_COUNT_FIRST + n, column.countText.c_str());
  EnableWindow(GetDlgItem(dialog, IDC_SELNUM_BUTTON_FIRST + n), column.enabled);
  // Column 0 has no name box; only saved selections have names.
  if (n > 0) {
    HWND name = GetDlgItem(dialog, IDC_SELNUM_NAME_FIRST + n);
    // The limit matches the buffer Close reads the names into.
    SendMessageA(name, EM_LIMITTEXT, kSelectionNameLimit, 0);
    SetWindowTextA(name, column.name.c_str());
  }
}

void SelectionNumberDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  SetWindowTextA(dialog, setup_.title.c_str());
  SetDlgItemTextA(dialog, IDC_SELNUM_CAPTION, setup_.caption.c_str());
  for (int n = 0; n < kColumns; ++n) FillColumn(dialog, n);
  ShowWindow(GetDlgItem(dialog, IDC_SELNUM_NEW), setup_.newShown ? SW_SHOW : SW_HIDE);
}

// A click on an element shows its description in the bottom line.
void SelectionNumberDialog::ShowDescription(HWND dialog, int n) {
  HWND list = GetDlgItem(dialog, IDC_SELNUM_LIST_FIRST + n);
  auto index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return;
  const int record = static_cast<int>(SendMessageA(list, LB_GETITEMDATA, index, 0));
  SetDlgItemTextA(dialog, IDC_SELNUM_DESCRIPTION,
                  Document().DescribeElement(kind_, record).c_str());
}

void SelectionNumberDialog::Close(HWND dialog, int result) {
  std::array<std::string, kSavedSelectionCount> names;
  for (int n = 1; n < kColumns; ++n) {
    // One character over the limit for the terminator, and zeroed, so an empty box reads as an
    // empty name.
    char text[kSelectionNameLimit + 1]{};
    GetDlgItemTextA(dialog, IDC_SELNUM_NAME_FIRST + n, text, sizeof text);
    names[n - 1] = text;
  }
  // The last argument tells StoreSelectionNames that the dialog is being cancelled.
  StoreSelectionNames(Document(), Ui(), kind_, names, result == kSelectionNumberCancel);
  EndDialog(dialog, result);
}

INT_PTR SelectionNumberDialog::OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    OnInit(dialog);
    // Returning TRUE lets the system give the focus to the first control.
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  if (id >= IDC_SELNUM_BUTTON_FIRST && id < IDC_SELNUM_BUTTON_FIRST + kColumns) {
    // The column index is the result: column 3's button ends the dialog with 3.
    Close(dialog, id - IDC_SELNUM_BUTTON_FIRST);
  } else if (id >= IDC_SELNUM_LIST_FIRST && id < IDC_SELNUM_LIST_FIRST + kColumns) {
    // Only a change of the chosen line updates the description; other list notifications are just
    // consumed.
    if (HIWORD(wParam) == LBN_SELCHANGE) ShowDescription(dialog, id - IDC_SELNUM_LIST_FIRST);
  } else if (id == IDC_SELNUM_NEW) {
    Close(dialog, kSelectionNumberNew);
  } else if (id == IDCANCEL) {
    Close(dialog, kSelectionNumberCancel);
  } else {
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int ChooseSelectionNumber(HWND owner, int kind, const SelectionNumberRequest& request) {
  SelectionNumberDialog dialog(kind, request);
  return static_cast<int>(dialog.Run(owner, "PideNumeroSelec"));
}

}  // namespace zekodis::win
