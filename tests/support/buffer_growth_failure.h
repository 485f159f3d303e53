#pragma once
// Makes one buffer growth of the code under test fail as if memory ran out, for the life of the
// object; none afterwards.
#include "database/growth_failure.h"

namespace zekodis {

class BufferGrowthFailure {
 public:
  explicit BufferGrowthFailure(int n) { FailBufferGrowthAt(n); }
  ~BufferGrowthFailure() { FailBufferGrowthAt(-1); }
  BufferGrowthFailure(const BufferGrowthFailure&) = delete;
  BufferGrowthFailure& operator=(const BufferGrowthFailure&) = delete;
};

}  // namespace zekodis
