#pragma once
// The modal discipline shared by message boxes and every dialog of the program: while any is
// up, the frame, the work window and the editor are disabled.
#include <windows.h>

namespace zekodis::win {

inline constexpr int kMaxModalDepth = 31;

void BeginModal();
void EndModal();
void EndModalDialog();  // EndModal, then CurrentDialog is cleared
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

// Runs a dialog (run gets its owner and returns the dialog's result) inside the modal discipline.
template <typename Run>
INT_PTR RunModal(Run run) {
  BeginModal();
  INT_PTR result = run(ModalOwner());
  EndModalDialog();
  return result;
}

}  // namespace zekodis::win
