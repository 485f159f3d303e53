// Until the GDI side of the print engine is in the program, a printout prints nothing.
#include "output/win/printout_runner.h"

namespace zekodis::win {

bool RunPrintout(HWND, const PrintoutFrame&, const std::function<bool(PrintLayout&)>&) {
  return false;
}

}  // namespace zekodis::win
