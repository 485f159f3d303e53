#pragma once
// The program's top-level windows, which modal boxes and dialogs disable and re-enable.
#include <windows.h>

namespace zekodis::win {

struct AppWindows {
  HINSTANCE instance = nullptr;
  HWND frame = nullptr;
  HWND activeChild = nullptr;  // the one open work window, if any
  HWND editor = nullptr;       // the text editor, a window that lives for the whole run
  bool editorActive = false;   // the editor is the active view
};

AppWindows& App();

}  // namespace zekodis::win
