#include "datawin/win/colour_dialog.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "datawin/data_view_state.h"
#include "resources/resource_ids.h"
#include "shell/win/modal.h"

namespace zekodis::win {
namespace {

constexpr int kChoices = 4;

struct DialogState {
  int kind = 0;
  ColouringChoice* choice = nullptr;
};

int CheckedOf(HWND dialog, int first) {
  for (int i = 0; i < kChoices; ++i) {
    if (IsDlgButtonChecked(dialog, first + i) == BST_CHECKED) return i;
  }
  return 0;
}

INT_PTR CALLBACK ColouringDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* state = reinterpret_cast<DialogState*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      char caption[128]{};
      GetWindowTextA(dialog, caption, sizeof caption);
      std::string title = std::string(caption) + " " + DataWindowTitle(state->kind);
      SetWindowTextA(dialog, title.c_str());
      int mode = std::clamp(state->choice->mode, 0, kChoices - 1);
      int table = std::clamp(state->choice->table, 0, kChoices - 1);
      CheckRadioButton(dialog, IDC_DW_COLOUR_MODE_FIRST, IDC_DW_COLOUR_MODE_FIRST + kChoices - 1,
                       IDC_DW_COLOUR_MODE_FIRST + mode);
      CheckRadioButton(dialog, IDC_DW_COLOUR_TABLE_FIRST,
                       IDC_DW_COLOUR_TABLE_FIRST + kChoices - 1, IDC_DW_COLOUR_TABLE_FIRST + table);
      CentreDialog(dialog);
      SetCurrentDialog(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
        state->choice->mode = CheckedOf(dialog, IDC_DW_COLOUR_MODE_FIRST);
        state->choice->table = CheckedOf(dialog, IDC_DW_COLOUR_TABLE_FIRST);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

bool ChooseElementColouring(int kind, ColouringChoice& choice) {
  DialogState state{kind, &choice};
  INT_PTR result = RunModal([&state](HWND owner) {
    return DialogBoxParamA(GetModuleHandleA(nullptr), "ElijaColorDatos", owner,
                           ColouringDialogProc, reinterpret_cast<LPARAM>(&state));
  });
  return result == IDOK;
}

}  // namespace zekodis::win
