#include "shell/win/dialog_base.h"

#include "shell/win/exception_boundary.h"
#include "shell/win/modal.h"

namespace zekodis::win {

INT_PTR ModalDialog::Run(HWND owner, const char* templateName) {
  ModalScope modal;
  return DialogBoxParamA(GetModuleHandleA(nullptr), templateName, owner, Proc,
                         reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK ModalDialog::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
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
