#pragma once
// The modal discipline shared by message boxes and every dialog of the program: while any is
// up, the frame, the work window and the editor are disabled.
#include <windows.h>

namespace zekodis::win {

inline constexpr int kMaxModalDepth = 31;

// One modal level, from construction to destruction: every message box, dialog and common
// dialog of the program runs inside one. A dialog's scope also clears CurrentDialog at its end;
// a message box's leaves it to the dialog the box was shown from.
class ModalScope {
 public:
  enum Kind { kDialog, kMessageBox };
  explicit ModalScope(Kind kind = kDialog);
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  Kind kind_;
};

int ModalDepth();

// The modal dialog that takes the keyboard filter's function-key commands while it is open.
HWND CurrentDialog();
void SetCurrentDialog(HWND dialog);

// Set while a message box is up and until focus has been given back after it; lists of other
// windows ignore their focus notifications meanwhile.
bool MessageBoxShowing();
void SetMessageBoxShowing(bool showing);

// Centres a dialog over its parent (the desktop when it has none), kept inside the desktop
// vertically.
void CentreDialog(HWND dialog);

// Where a box or dialog of the program is owned: the frame's last active popup.
HWND ModalOwner();

}  // namespace zekodis::win
