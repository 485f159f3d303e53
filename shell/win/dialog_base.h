#pragma once
// The base of every dialog of the program: a modal dialog run from its template with this object
// attached. The dialog procedure stores the object on WM_INITDIALOG and forwards every message to
// OnMessage. Its usual routing calls the named handlers a dialog overrides: OnInit, OnCommand for
// its own controls, OnAccept for Aceptar, OnCancel for Cancelar and Escape (the cancel result),
// OnOtherMessage for the rest; a dialog with an unusual flow overrides OnMessage itself. An
// exception is reported (its message, or message 0) and ends the dialog with the cancel result
// instead of unwinding through Windows.
//
//   class RenameDialog : public ModalDialog {
//    public:
//     RenameDialog() : ModalDialog(IDCANCEL) {}
//    private:
//     void OnInit(HWND dialog) override;
//     void OnAccept(HWND dialog) override;   // reads the name, then EndDialog(dialog, IDOK)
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
  // Shows the dialog modeless, outside the modal levels (the cancel dialog of printing); the
  // object must outlive the window. nullptr when it could not be created.
  HWND RunModeless(HWND owner, const char* templateName);

 protected:
  explicit ModalDialog(INT_PTR cancelResult) : cancelResult_(cancelResult) {}
  ~ModalDialog() = default;

  virtual INT_PTR OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  virtual void OnInit(HWND) {}
  // A command of the dialog's own controls; false leaves Aceptar and Cancelar to their handlers.
  virtual bool OnCommand(HWND, int /*id*/, int /*code*/) { return false; }
  virtual void OnAccept(HWND dialog) { EndDialog(dialog, IDOK); }
  virtual void OnCancel(HWND dialog) { EndDialog(dialog, cancelResult_); }
  virtual INT_PTR OnOtherMessage(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

  // From OnInit: the focus goes to `control` instead of the first control of the template.
  void SetInitialFocus(HWND control);

 private:
  static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  INT_PTR cancelResult_;
  bool focusSet_ = false;
};

}  // namespace zekodis::win
