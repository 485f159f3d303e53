// Dialog ElijaTablaReparto of the distribution window: the background colour table.
#include "distribution/win/view_dialogs.h"

#include <algorithm>

#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"

namespace zekodis::win {
namespace {

// The radio buttons are consecutive ids from IDC_DV_TABLE_FIRST, one per table.
constexpr int kTableCount = 4;

// ElijaTablaReparto: the chosen table, or -1.
class BackgroundTableDialog : public ModalDialog {
 public:
  explicit BackgroundTableDialog(int current) : ModalDialog(-1), current_(current) {}

 private:
  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override;

  int current_;
};

void BackgroundTableDialog::OnInit(HWND dialog) {
  // An out-of-range current table is clamped, for example 7 becomes 3, so exactly one button
  // starts checked.
  int table = std::clamp(current_, 0, kTableCount - 1);
  CheckRadioButton(dialog, IDC_DV_TABLE_FIRST, IDC_DV_TABLE_FIRST + kTableCount - 1,
                   IDC_DV_TABLE_FIRST + table);
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
}

// The last checked button wins; with none checked the result is 0.
void BackgroundTableDialog::OnAccept(HWND dialog) {
  int chosen = 0;
  for (int t = 0; t < kTableCount; ++t) {
    if (IsDlgButtonChecked(dialog, IDC_DV_TABLE_FIRST + t) == BST_CHECKED) chosen = t;
  }
  EndDialog(dialog, chosen);
}

}  // namespace

int ChooseBackgroundTable(int current) {
  BackgroundTableDialog dialog(current);
  return static_cast<int>(dialog.Run(ModalOwner(), "ElijaTablaReparto"));
}

}  // namespace zekodis::win
