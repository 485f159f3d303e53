#pragma once
#include <windows.h>

namespace zekodis::win {

// The standard message box, centred over its owner by a one-shot hook (the frame is restored
// first when it is minimised).
int CentredMessageBox(HWND owner, const char* text, const char* caption, UINT style);

}  // namespace zekodis::win
