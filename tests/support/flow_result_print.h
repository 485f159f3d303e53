#pragma once
// Flow results by name in the tests' failure messages.
#include <ostream>

#include "database/flow_result.h"

namespace zekodis {

inline void PrintTo(FlowResult result, std::ostream* out) {
  constexpr const char* kNames[] = {"kDone", "kCancelled", "kFailed", "kDeclined"};
  *out << "FlowResult::" << kNames[static_cast<int>(result)];
}

}  // namespace zekodis
