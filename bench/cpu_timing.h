#pragma once
// Thread CPU time, so that the ratios the benchmarks report stay meaningful on a machine that
// other work keeps busy.
#include <algorithm>
#include <ctime>

namespace zekodis::bench {

inline double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The shortest of `repeats` runs of f.
template <typename F>
double BestSeconds(F&& f, int repeats) {
  double best = 1e9;
  for (int r = 0; r < repeats; ++r) {
    double start = CpuSeconds();
    f();
    best = std::min(best, CpuSeconds() - start);
  }
  return best;
}

}  // namespace zekodis::bench
