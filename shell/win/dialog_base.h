#pragma once
// The base of every dialog of the program: a modal dialog run from its template with this object
// attached. The dialog procedure stores the object on WM_INITDIALOG and forwards every message to
// OnMessage, a router calling named handlers. An exception is reported (its message, or message
// 0) and ends the dialog with the cancel result instead of unwinding through Windows.
//
//   class RenameDialog : public ModalDialog {
//    public:
//     RenameDialog() : ModalDialog(IDCANCEL) {}
//     INT_PTR OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
//   };
//   RenameDialog dialog;
//   if (dialog.Run(ModalOwner(), "RenombrarArchivo") == IDOK) ...
#include <windows.h>

namespace zekodis::win {

class ModalDialog {
 public:
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  // Shows the dialog as one modal level; the value given to EndDialog, or -1 when it could not
  // be created.
  INT_PTR Run(HWND owner, const char* templateName);

 protected:
  explicit ModalDialog(INT_PTR cancelResult) : cancelResult_(cancelResult) {}
  ~ModalDialog() = default;

  virtual INT_PTR OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) = 0;

 private:
  static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  INT_PTR cancelResult_;
};

}  // namespace zekodis::win
