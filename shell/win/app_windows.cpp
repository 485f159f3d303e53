/*
 * Holds the program's single AppWindows record, created on first use.
 */
#include "shell/win/app_windows.h"

namespace zekodis::win {

AppWindows& App() {
  static AppWindows windows;
  return windows;
}

}  // namespace zekodis::win
