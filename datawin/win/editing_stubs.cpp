#include "datawin/win/editing_stubs.h"

namespace zekodis::win {

void OpenFieldChooser(DataWindow&, int) {}

}  // namespace zekodis::win
