#include "datawin/win/editing_stubs.h"

namespace zekodis::win {

void OpenFieldChooser(DataWindow&, int) {}
bool SkipAddConfirmation(int) {
  return false;
}

}  // namespace zekodis::win
