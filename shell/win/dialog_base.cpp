/*
 * Implements ModalDialog. Run and RunModeless pass the object as the creation parameter. Proc
 * stores it in the dialog's user slot on WM_INITDIALOG and forwards each later message to
 * OnMessage, which routes commands to the named handlers.
 */
#include "shell/win/dialog_base.h"

#include "shell/win/exception_boundary.h"
#include "shell/win/modal.h"

namespace zekodis::win {

INT_PTR ModalDialog::Run(HWND owner, const char* templateName) {
  ModalScope modal;
  return DialogBoxParamA(GetModuleHandleA(nullptr), templateName, owner, Proc,
                         reinterpret_cast<LPARAM>(this));
}

HWND ModalDialog::RunModeless(HWND owner, const char* templateName) {
  return CreateDialogParamA(GetModuleHandleA(nullptr), templateName, owner, Proc,
                            reinterpret_cast<LPARAM>(this));
}

INT_PTR ModalDialog::OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      focusSet_ = false;
      OnInit(dialog);
      // Returning FALSE tells Windows the focus was already set; TRUE lets it focus the first
      // control.
      return focusSet_ ? FALSE : TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // A command that OnCommand handles is not also treated as Aceptar or Cancelar.
      if (OnCommand(dialog, id, HIWORD(wParam))) return TRUE;
      if (id == IDOK) {
        OnAccept(dialog);
        return TRUE;
      }
      if (id == IDCANCEL) {
        OnCancel(dialog);
        return TRUE;
      }
      return FALSE;
    }
  }
  return OnOtherMessage(dialog, message, wParam, lParam);
}

void ModalDialog::SetInitialFocus(HWND control) {
  SetFocus(control);
  focusSet_ = true;
}

INT_PTR CALLBACK ModalDialog::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  // Messages that arrive before WM_INITDIALOG find no object and get the default handling.
  if (self == nullptr) return FALSE;
  try {
    return self->OnMessage(dialog, message, wParam, lParam);
  } catch (...) {
    ReportEscapedException(message);
    EndDialog(dialog, self->cancelResult_);
    return TRUE;
  }
}

}  // namespace zekodis::win
