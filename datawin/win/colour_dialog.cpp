#include "datawin/win/colour_dialog.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "datawin/data_view_state.h"
#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"

namespace zekodis::win {
namespace {

constexpr int kChoices = 4;

int CheckedOf(HWND dialog, int first) {
  for (int i = 0; i < kChoices; ++i) {
    if (IsDlgButtonChecked(dialog, first + i) == BST_CHECKED) return i;
  }
  return 0;
}

// ElijaColorDatos: the colouring mode and the background table of a data window.
class ColouringDialog : public ModalDialog {
 public:
  ColouringDialog(int kind, ColouringChoice& choice)
      : ModalDialog(IDCANCEL), kind_(kind), choice_(choice) {}

 private:
  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override;

  int kind_;
  ColouringChoice& choice_;
};

void ColouringDialog::OnInit(HWND dialog) {
  char caption[128]{};
  GetWindowTextA(dialog, caption, sizeof caption);
  std::string title = std::string(caption) + " " + DataWindowTitle(kind_);
  SetWindowTextA(dialog, title.c_str());
  int mode = std::clamp(choice_.mode, 0, kChoices - 1);
  int table = std::clamp(choice_.table, 0, kChoices - 1);
  CheckRadioButton(dialog, IDC_DW_COLOUR_MODE_FIRST, IDC_DW_COLOUR_MODE_FIRST + kChoices - 1,
                   IDC_DW_COLOUR_MODE_FIRST + mode);
  CheckRadioButton(dialog, IDC_DW_COLOUR_TABLE_FIRST, IDC_DW_COLOUR_TABLE_FIRST + kChoices - 1,
                   IDC_DW_COLOUR_TABLE_FIRST + table);
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
}

void ColouringDialog::OnAccept(HWND dialog) {
  choice_.mode = CheckedOf(dialog, IDC_DW_COLOUR_MODE_FIRST);
  choice_.table = CheckedOf(dialog, IDC_DW_COLOUR_TABLE_FIRST);
  EndDialog(dialog, IDOK);
}

}  // namespace

bool ChooseElementColouring(int kind, ColouringChoice& choice) {
  ColouringDialog dialog(kind, choice);
  return dialog.Run(ModalOwner(), "ElijaColorDatos") == IDOK;
}

}  // namespace zekodis::win
