/*
 * Asks for the access password in dialog ClaveAcceso, copies what was typed out of the control and
 * wipes the intermediate copies.
 */
#include "shell/win/password_dialog.h"

#include "resources/password_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/modal.h"

namespace zekodis::win {
namespace {

struct PasswordEntryDialog : ModalDialog {
  PasswordEntryDialog(int caption, int help)
      : ModalDialog(IDCANCEL), captionId(caption), helpContext(help) {}

  int captionId;
  int helpContext;
  std::string typed;

  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
};

void PasswordEntryDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  // Registering as CurrentDialog lets the keyboard filter route its function-key commands to this
  // dialog.
  SetCurrentDialog(dialog);
  SetWindowTextA(dialog, std::string(LoadMessage(captionId)).c_str());
  HWND entry = GetDlgItem(dialog, IDC_PASSWORD_ENTRY);
  SendMessageA(entry, EM_LIMITTEXT, kPasswordMaxChars, 0);
  SetInitialFocus(entry);
}

void PasswordEntryDialog::OnAccept(HWND dialog) {
  char buffer[kPasswordEntryReadChars + 1] = {};
  // The returned length is used, so the copy stops at the last character read.
  UINT length = GetDlgItemTextA(dialog, IDC_PASSWORD_ENTRY, buffer, sizeof buffer);
  typed.assign(buffer, length);
  // The stack buffer and the edit control are both cleared before the dialog ends.
  SecureZeroMemory(buffer, sizeof buffer);
  SetDlgItemTextA(dialog, IDC_PASSWORD_ENTRY, "");
  EndDialog(dialog, IDOK);
}

bool PasswordEntryDialog::OnCommand(HWND, int id, int) {
  if (id != IDC_PASSWORD_HELP) return false;
  ShowHelpForContext(helpContext);
  return true;
}

}  // namespace

std::optional<std::string> Win32PasswordDialog::Ask(int captionId) {
  PasswordEntryDialog state(captionId, helpContext_);
  std::optional<std::string> typed;
  if (state.Run(ModalOwner(), "ClaveAcceso") == IDOK) typed = state.typed;
  // The dialog's own copy is wiped whatever the result; only the returned optional keeps the text.
  WipeSecret(state.typed);
  return typed;
}

}  // namespace zekodis::win
