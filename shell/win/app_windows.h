#pragma once
// The program's top-level windows, which modal boxes and dialogs disable and re-enable.
#include <windows.h>

namespace zekodis::win {

// The modal level (modal.h): how many boxes and dialogs are open over the program's windows.
struct ModalState {
  int depth = 0;
  HWND currentDialog = nullptr;
  bool messageBoxShowing = false;
};

struct AppWindows {
  HINSTANCE instance = nullptr;
  HWND frame = nullptr;
  HWND activeChild = nullptr;  // the one open work window, if any
  HWND editor = nullptr;       // the text editor, a window that lives for the whole run
  bool editorActive = false;   // the editor is the active view
  HACCEL activeChildAccelerators = nullptr;  // the keys the open work window wants, if any
  HWND preview = nullptr;                    // the print preview while it is open
  HWND modelessDialog = nullptr;             // the one modeless dialog, if open
  HWND statusBar = nullptr;                  // the frame's status bar
  HWND hoverPopup = nullptr;                 // the hover-help popup (class DiroVerToolVista)
  ModalState modal;
};

AppWindows& App();

}  // namespace zekodis::win
