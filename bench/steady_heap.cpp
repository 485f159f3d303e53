// The C library's allocator adapts its thresholds to the sizes freed so far: how far a freed
// block goes back to the kernel, and so whether the next allocation of that size must fault its
// pages in again, depended on which benchmarks had run before in the same process (opening the
// largest file cost 700 page faults after the save benchmarks and none on its own). Fixed
// thresholds keep freed memory in the process for every benchmark alike.
#include <malloc.h>

namespace {

const bool kSteadyHeap = [] {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest value glibc takes on 64-bit
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  return true;
}();

}  // namespace
