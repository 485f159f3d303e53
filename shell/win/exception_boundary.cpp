#include "shell/win/exception_boundary.h"

#include "shell/operation_error.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// A failure inside the box that reports a failure is not reported again.
bool g_reporting = false;

}  // namespace

LRESULT ReportEscapedException(UINT message) noexcept {
  int id = MessageForCurrentException();
  if (!g_reporting) {
    g_reporting = true;
    try {
      Ui().ShowError(id);
    } catch (...) {
    }
    g_reporting = false;
  }
  if (message == WM_NCCREATE) return FALSE;
  if (message == WM_CREATE) return -1;
  return 0;
}

}  // namespace zekodis::win
