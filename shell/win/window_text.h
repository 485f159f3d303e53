#pragma once
// The text of a window or control (an edit, a combo box's edit part, a static).
#include <windows.h>

#include <string>

namespace zekodis::win {

inline std::string WindowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

}  // namespace zekodis::win
