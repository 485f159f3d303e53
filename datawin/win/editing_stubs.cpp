/*
 * Always reports the add confirmation as not skipped, for every kind.
 */
#include "datawin/win/editing_stubs.h"

namespace zekodis::win {

bool SkipAddConfirmation(int) {
  return false;
}

}  // namespace zekodis::win
