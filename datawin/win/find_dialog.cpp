/*
 * The Windows side of the find and go-to commands. FindDialogWindow runs the BuscarCad dialog for
 * the portable find code, which reaches it through a FindContext along with the UI, the settings
 * and the program's shared search text. The dialog is seeded from a FindDialogSetup: title,
 * history, text and options. On OK it fills answer with the text and the direction, case and
 * accent options. OK stays disabled while the combo's text is empty.
 */
#include "datawin/win/find_dialog.h"

#include <string>

#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_text.h"

namespace zekodis::win {
namespace {

class FindTextDialog : public ModalDialog {
 public:
  explicit FindTextDialog(const FindDialogSetup& setup) : ModalDialog(IDCANCEL), setup_(setup) {}
  FindDialogAnswer answer;

 private:
  void OnInit(HWND dialog) override;
  void OnTextChanged(HWND dialog, bool selectionChanged);
  void OnAccept(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;

  const FindDialogSetup& setup_;
};

void FindTextDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  SetWindowTextA(dialog, setup_.title.c_str());
  HWND combo = GetDlgItem(dialog, IDC_FIND_TEXT);
  // The combo's edit part takes at most kSearchTextMaxChars characters.
  SendMessageA(combo, CB_LIMITTEXT, kSearchTextMaxChars, 0);
  for (const std::string& text : setup_.history) {
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SetWindowTextA(combo, setup_.text.c_str());
  CheckRadioButton(dialog, IDC_FIND_UP, IDC_FIND_DOWN,
                   setup_.options.up ? IDC_FIND_UP : IDC_FIND_DOWN);
  CheckDlgButton(dialog, IDC_FIND_CASE, setup_.options.caseSensitive ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, IDC_FIND_ACCENTS,
                 setup_.options.ignoreAccents ? BST_CHECKED : BST_UNCHECKED);
  OnTextChanged(dialog, false);
  SetInitialFocus(combo);
  // All of the starting text is selected, so typing replaces it.
  SendMessageA(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void FindTextDialog::OnTextChanged(HWND dialog, bool selectionChanged) {
  HWND combo = GetDlgItem(dialog, IDC_FIND_TEXT);
  bool hasText = GetWindowTextLengthA(combo) > 0;
  if (selectionChanged) {
    // The edit part takes the chosen entry only after this notification.
    LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (index != CB_ERR) hasText = SendMessageA(combo, CB_GETLBTEXTLEN, index, 0) > 0;
  }
  // With empty text, OK is disabled.
  EnableWindow(GetDlgItem(dialog, IDOK), hasText);
}

void FindTextDialog::OnAccept(HWND dialog) {
  answer.text = WindowText(GetDlgItem(dialog, IDC_FIND_TEXT));
  // Empty text leaves the dialog open, behind the disabled OK.
  if (answer.text.empty()) return;
  answer.options.up = IsDlgButtonChecked(dialog, IDC_FIND_UP) == BST_CHECKED;
  answer.options.caseSensitive = IsDlgButtonChecked(dialog, IDC_FIND_CASE) == BST_CHECKED;
  answer.options.ignoreAccents = IsDlgButtonChecked(dialog, IDC_FIND_ACCENTS) == BST_CHECKED;
  EndDialog(dialog, IDOK);
}

bool FindTextDialog::OnCommand(HWND dialog, int id, int code) {
  if (id != IDC_FIND_TEXT) return false;
  if (code == CBN_EDITCHANGE) OnTextChanged(dialog, false);
  if (code == CBN_SELCHANGE) OnTextChanged(dialog, true);
  return true;
}

}  // namespace

std::string& SearchText() {
  // A reference to the program's search text, so that text carries over from one find to the next.
  return Program().searchText;
}

SearchOptions CurrentSearchOptions() {
  return ReadSearchOptions(Settings());
}

std::optional<FindDialogAnswer> FindDialogWindow::Run(const FindDialogSetup& setup) {
  FindTextDialog dialog(setup);
  // Anything other than IDOK, Cancel included, gives nullopt.
  if (dialog.Run(owner_, "BuscarCad") != IDOK) return std::nullopt;
  return dialog.answer;
}

int FindDialog(HWND owner, int kind, int mode) {
  FindDialogWindow window(owner);
  FindContext ctx{Ui(), Settings(), window, SearchText()};
  return zekodis::FindDialog(ctx, kind, mode);
}

int FindElement(HWND owner, int kind, int start) {
  FindDialogWindow window(owner);
  FindContext ctx{Ui(), Settings(), window, SearchText()};
  return zekodis::FindElement(ctx, Document(), kind, start);
}

int GoToElement(HWND owner, int kind) {
  // Asks for a position among the kind's element count. The owner is not used here.
  return AskGoToPosition(Ui(), Document().Count(kind));
}

}  // namespace zekodis::win
