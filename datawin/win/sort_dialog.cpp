/*
 * Runs the sort dialog for subjects or teachers around a SortKeyChoice that OnInit builds on the
 * document and that holds the previous keys and the keys chosen so far. The field list shows the
 * kind's sortable fields, with each line's key id as item data. A double click or Enter in it
 * appends the chosen key in the direction of the ascending/descending radio, and ShowChosen
 * redraws the chosen keys after every change. The alphabetical check box writes a per-kind setting
 * and rebuilds the field list. OnAccept and OnCancel pass the outcome to the choice before ending
 * the dialog.
 */
#include "datawin/win/sort_dialog.h"

#include <optional>
#include <string>

#include "datawin/sort_keys.h"
#include "resources/resource_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

constexpr int kAccepted = 1;
constexpr int kCancelled = -1;

struct SortDialog : ModalDialog {
  explicit SortDialog(int k) : ModalDialog(kCancelled), kind(k) {}

  int kind;
  // Empty until OnInit runs, which is why ChooseSortKeys tests it before cancelling.
  std::optional<SortKeyChoice> choice;

  void OnInit(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int notification) override;
  void FillFields(HWND dialog, int selectedKey);
  void FillKeyList(HWND dialog, int listId, const SortKeys& keys);
  void ShowChosen(HWND dialog);
  void AppendSelectedField(HWND dialog);
  void OnAlphabetical(HWND dialog);
  void OnAccept(HWND dialog) override;
  void OnCancel(HWND dialog) override;
};

// Returns the key id of the chosen field line, or -1 when no line is chosen.
int SelectedKey(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_SORT_FIELDS);
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return -1;
  return static_cast<int>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

void SortDialog::FillFields(HWND dialog, int selectedKey) {
  HWND list = GetDlgItem(dialog, IDC_SORT_FIELDS);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  bool alphabetical = Settings().Flag(opt::SortAlphabetical(kind));
  // If selectedKey is not among the offered fields, -1 for example, the first line ends up chosen.
  int selectedIndex = 0;
  for (int id : SortDialogFields(kind, alphabetical)) {
    std::string label = SortKeyLabel(kind, id);
    auto index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), id);
    if (id == selectedKey) selectedIndex = static_cast<int>(index);
  }
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selectedIndex), 0);
}

void SortDialog::FillKeyList(HWND dialog, int listId, const SortKeys& keys) {
  HWND list = GetDlgItem(dialog, listId);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  // Each key's line shows its own direction, read by index.
  for (int i = 0; i < keys.Count(); ++i) {
    std::string line = SortKeyLine(kind, keys.ids[i], keys.Descending(i));
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
}

void SortDialog::ShowChosen(HWND dialog) {
  FillKeyList(dialog, IDC_SORT_NEW, choice->Chosen());
  // Remove last is enabled only while the choice allows a removal.
  EnableWindow(GetDlgItem(dialog, IDC_SORT_REMOVE_LAST), choice->CanRemove());
}

void SortDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  char caption[256] = {};
  GetWindowTextA(dialog, caption, sizeof caption);
  // Message ids for the kinds' plural names run on from kKindPluralSubjects, so adding kind picks
  // this kind's word, which is appended to the resource caption.
  std::string title =
      std::string(caption) + std::string(LoadMessage(msg::kKindPluralSubjects + kind));
  SetWindowTextA(dialog, title.c_str());
  // Built here, on the document as it is when the dialog opens.
  choice.emplace(Document(), kind);
  CheckDlgButton(dialog, IDC_SORT_ALPHABETICAL,
                 Settings().Flag(opt::SortAlphabetical(kind)) ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(dialog, IDC_SORT_ASCENDING, IDC_SORT_DESCENDING, IDC_SORT_ASCENDING);
  // Starts with the kKeyEntryOrder line chosen.
  FillFields(dialog, kKeyEntryOrder);
  FillKeyList(dialog, IDC_SORT_CURRENT, choice->Previous());
  ShowChosen(dialog);
}

void SortDialog::AppendSelectedField(HWND dialog) {
  int key = SelectedKey(dialog);
  if (key < 0) return;
  bool descending = IsDlgButtonChecked(dialog, IDC_SORT_DESCENDING) == BST_CHECKED;
  // A negative result is a refusal: kFieldAlreadyChosen gets a message and any other refusal a
  // beep, and the chosen list is redrawn either way.
  int result = choice->Append(key, descending);
  if (result == msg::kFieldAlreadyChosen) {
    Ui().ShowInfo(result);
  } else if (result < 0) {
    MessageBeep(MB_OK);
  }
  ShowChosen(dialog);
}

void SortDialog::OnAlphabetical(HWND dialog) {
  bool on = IsDlgButtonChecked(dialog, IDC_SORT_ALPHABETICAL) == BST_CHECKED;
  Settings().SetFlag(opt::SortAlphabetical(kind), on);
  // Refilling keeps the same key chosen, though it may now sit on another line.
  FillFields(dialog, SelectedKey(dialog));
}

void SortDialog::OnAccept(HWND dialog) {
  // Enter in the field list chooses the field; the dialog is accepted with the button.
  if (GetFocus() == GetDlgItem(dialog, IDC_SORT_FIELDS)) {
    AppendSelectedField(dialog);
    return;
  }
  choice->Accept();
  EndDialog(dialog, kAccepted);
}

void SortDialog::OnCancel(HWND dialog) {
  choice->Cancel();
  EndDialog(dialog, kCancelled);
}

bool SortDialog::OnCommand(HWND dialog, int id, int notification) {
  switch (id) {
    case IDC_SORT_FIELDS:
      if (notification == LBN_DBLCLK) AppendSelectedField(dialog);
      return true;
    case IDC_SORT_ALPHABETICAL:
      if (notification == BN_CLICKED) OnAlphabetical(dialog);
      return true;
    case IDC_SORT_REMOVE_LAST:
      choice->RemoveLast();
      ShowChosen(dialog);
      return true;
  }
  return false;
}

}  // namespace

int ChooseSortKeys(int kind, HWND owner) {
  // Other kinds get kCancelled without a dialog.
  if (kind != kSubjects && kind != kTeachers) return kCancelled;
  SortDialog dialog(kind);
  INT_PTR result = dialog.Run(owner, "OrdenarDatosAP");
  // However the dialog ended without "Aceptar", the previous keys and flags come back.
  if (result != kAccepted && dialog.choice) dialog.choice->Cancel();
  // Any result other than kAccepted is reported as kCancelled.
  return result == kAccepted ? kAccepted : kCancelled;
}

}  // namespace zekodis::win
