/*
 * Runs two modal choices for a data window. ColouringDialog is a ModalDialog over two groups of
 * four radio buttons: it checks the buttons from a ColouringChoice when it opens and writes the
 * checked offsets back on "Aceptar". StandardColourPicker is the ColourPicker that
 * EditCursorColour hands to EditBackgroundColour, so that the common colour dialog edits a
 * background entry. ChooseElementColouring reports true only when the dialog ends with IDOK.
 */
#include "datawin/win/colour_dialog.h"

#include <windows.h>
// The common dialogs' header needs the Windows types first.
#include <commdlg.h>

#include <algorithm>
#include <string>

#include "datawin/data_view_state.h"
#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

constexpr int kChoices = 4;

// Returns the offset of the first checked button among kChoices consecutive ids; when none is
// checked it returns 0, the same as the first choice.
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
  // The resource caption is kept, and the data window's title for this kind is added after a
  // space.
  std::string title = std::string(caption) + " " + DataWindowTitle(kind_);
  SetWindowTextA(dialog, title.c_str());
  // Clamping keeps a stored value outside 0..3 from checking a button outside the group; a stored
  // mode of 7 checks the fourth button (offset 3).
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

// The standard colour dialog, full, from the colour given and with the custom colours.
class StandardColourPicker : public ColourPicker {
 public:
  std::optional<uint32_t> Pick(uint32_t initial, CustomColours& custom) override {
    std::array<COLORREF, kCustomColourCount> colours{};
    // ChooseColorA reads and writes the custom colours through lpCustColors, so they go through a
    // local COLORREF array.
    std::copy(custom.begin(), custom.end(), colours.begin());
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ModalOwner();
    dialog.rgbResult = static_cast<COLORREF>(initial);
    dialog.lpCustColors = colours.data();
    dialog.Flags = CC_FULLOPEN | CC_RGBINIT;
    BOOL chosen = FALSE;
    {
      // The scope covers only the ChooseColorA call, which returns when the user closes the colour
      // dialog.
      ModalScope modal;
      chosen = ChooseColorA(&dialog);
    }
    // The custom colours are copied back before the result is checked, so any changes to them are
    // kept even when the user cancels.
    std::copy(colours.begin(), colours.end(), custom.begin());
    if (!chosen) return std::nullopt;
    return static_cast<uint32_t>(dialog.rgbResult);
  }
};

}  // namespace

bool EditCursorColour(ColourPlace place) {
  StandardColourPicker picker;
  // The window colour is the starting point when the entry holds the default.
  return EditBackgroundColour(Settings(), Ui(), place, GetSysColor(COLOR_WINDOW), picker);
}

bool ChooseElementColouring(int kind, ColouringChoice& choice) {
  ColouringDialog dialog(kind, choice);
  return dialog.Run(ModalOwner(), "ElijaColorDatos") == IDOK;
}

}  // namespace zekodis::win
