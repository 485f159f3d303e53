#pragma once
// Tests only: the buffer growth (GrowBuffer) with number n from now, 0 the next, fails as if
// there were no memory; -1, the program's setting, none.

namespace zekodis {

void FailBufferGrowthAt(int n);
// Whether the growth being made now is the one set to fail (counts it).
bool BufferGrowthFailsNow();

}  // namespace zekodis
