/*
 * Runs the three modal dialogs of the data window's selection conditions. Each dialog is a
 * ModalDialog subclass that its Choose function builds on the stack and drives with Run, giving
 * the dialog's resource name. Inputs come in through constructor arguments kept as members, some
 * of them references, so the objects they refer to must live in the Choose function for the whole
 * Run. OnInit fills the controls and ends with ShowDialog; OnCommand or OnAccept ends the dialog
 * through EndDialog, whose value Run returns, and the value given to the ModalDialog constructor
 * is the cancelling answer. List lines carry their field id or post number as item data, so an
 * answer never depends on line order.
 */
#include "datawin/win/selection_dialogs.h"

#include <windows.h>

#include <string>

#include "datawin/selection_conditions.h"
#include "datawin/sort_keys.h"
#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

// Posts are numbered 0 to kPostCount - 1, one line each in the posts list.
constexpr int kPostCount = 63;

// Stores data on the line actually added: LB_ADDSTRING returns that line's index, which in a
// sorted list box need not be the last one, so the item data still lands on the right line.
void AddLine(HWND list, const std::string& text, LPARAM data) {
  auto index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

// An empty title keeps the caption from the dialog resource, as PostsDialog relies on.
void ShowDialog(HWND dialog, const std::string& title) {
  if (!title.empty()) SetWindowTextA(dialog, title.c_str());
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
}

// PideTipoSel: the answer is the button pressed, with 128 added while the check box is ticked.
class SelectionTypeDialog : public ModalDialog {
 public:
  explicit SelectionTypeDialog(const SelectionTypeDialogSetup& setup)
      : ModalDialog(kCombineCancel), setup_(setup) {}

 private:
  void OnInit(HWND dialog) override;
  void OnAnswer(HWND dialog, int combination);
  bool OnCommand(HWND dialog, int id, int code) override;

  // Refers to the setup held by ChooseSelectionType's caller, which must outlive the dialog.
  const SelectionTypeDialogSetup& setup_;
};

void SelectionTypeDialog::OnInit(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDC_SELTYPE_AND), setup_.combineEnabled);
  EnableWindow(GetDlgItem(dialog, IDC_SELTYPE_OR), setup_.combineEnabled);
  ShowDialog(dialog, setup_.title);
}

void SelectionTypeDialog::OnAnswer(HWND dialog, int combination) {
  // Example: "y" pressed with the check box ticked ends the dialog with kCombineAnd +
  // kCombineNegated.
  if (IsDlgButtonChecked(dialog, IDC_SELTYPE_NEGATE) == BST_CHECKED) combination += kCombineNegated;
  EndDialog(dialog, combination);
}

bool SelectionTypeDialog::OnCommand(HWND dialog, int id, int) {
  switch (id) {
    case IDC_SELTYPE_START:
      OnAnswer(dialog, kCombineStart);
      return true;
    case IDC_SELTYPE_AND:
      OnAnswer(dialog, kCombineAnd);
      return true;
    case IDC_SELTYPE_OR:
      OnAnswer(dialog, kCombineOr);
      return true;
  }
  return false;
}

// PideCampoDatosAP: one line per offered sort field; a double click accepts.
class EqualValueFieldDialog : public ModalDialog {
 public:
  EqualValueFieldDialog(int kind, int currentFieldId)
      : ModalDialog(-1), kind_(kind), currentFieldId_(currentFieldId) {}

 private:
  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;

  int kind_;
  int currentFieldId_;
};

void EqualValueFieldDialog::OnInit(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_SELFIELD_LIST);
  for (int id : OfferedSortKeys(kind_)) AddLine(list, SortKeyLabel(kind_, id), id);
  // EqualValueFieldLine gives a line index, so it has to agree with the order in which
  // OfferedSortKeys added the fields.
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(EqualValueFieldLine(kind_, currentFieldId_)),
               0);
  ShowDialog(dialog, EqualValueFieldDialogTitle(kind_));
}

void EqualValueFieldDialog::OnAccept(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_SELFIELD_LIST);
  auto index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  // With no line chosen, Enter or a double click leaves the dialog open.
  if (index == LB_ERR) return;
  // The answer is the field id kept as item data, not the line index.
  EndDialog(dialog, SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

bool EqualValueFieldDialog::OnCommand(HWND dialog, int id, int code) {
  if (id != IDC_SELFIELD_LIST) return false;
  if (code == LBN_DBLCLK) OnAccept(dialog);
  // Every notification from the list counts as handled, but only a double click accepts.
  return true;
}

// ElijaCargo2: every post as its abbreviation and name; the chosen ones are kept on "Aceptar".
class PostsDialog : public ModalDialog {
 public:
  explicit PostsDialog(std::vector<int>& chosen) : ModalDialog(IDCANCEL), chosen_(chosen) {}

 private:
  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override;

  // The vector belongs to ChoosePosts and is written only on acceptance.
  std::vector<int>& chosen_;
};

void PostsDialog::OnInit(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_POSTS_LIST);
  for (int post = 0; post < kPostCount; ++post) AddLine(list, Document().PostLabel(post), post);
  ShowDialog(dialog, {});
}

void PostsDialog::OnAccept(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_POSTS_LIST);
  // Cleared first, so the result holds only the lines selected at this acceptance, in list order.
  chosen_.clear();
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // LB_GETSEL is positive for a selected line and LB_ERR on failure, so only selected lines are
    // kept.
    if (SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) {
      chosen_.push_back(
          static_cast<int>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    }
  }
  EndDialog(dialog, IDOK);
}

}  // namespace

int ChooseSelectionType(const SelectionTypeDialogSetup& setup) {
  SelectionTypeDialog dialog(setup);
  return static_cast<int>(dialog.Run(ModalOwner(), "PideTipoSel"));
}

std::optional<int> ChooseEqualValueField(int kind, int currentFieldId) {
  EqualValueFieldDialog dialog(kind, currentFieldId);
  INT_PTR field = dialog.Run(ModalOwner(), "PideCampoDatosAP");
  // Any negative result, the -1 cancel value given to the dialog among them, means no field.
  if (field < 0) return std::nullopt;
  return static_cast<int>(field);
}

std::optional<std::vector<int>> ChoosePosts() {
  std::vector<int> chosen;
  PostsDialog dialog(chosen);
  // On cancel chosen stays empty; nullopt tells that apart from accepting with no post chosen.
  if (dialog.Run(ModalOwner(), "ElijaCargo2") != IDOK) return std::nullopt;
  return chosen;
}

}  // namespace zekodis::win
