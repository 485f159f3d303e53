// Taking an undo snapshot of the largest document, against one memcpy of the snapshot's bytes
// into a buffer already reserved. Target: the counter snapshot/memcpy at most 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

#include "bench/cpu_timing.h"
#include "database/undo.h"
#include "shell/scripted_prompter.h"

namespace zekodis {

using bench::CpuSeconds;

// bench/save_bench.cpp; snapshots change the modified flags and restores rewrite the document, so
// each benchmark takes a document of its own.
std::unique_ptr<TimetableDocument> BuildLargestDocument();

namespace {

// Snapshots take the ring's slots in turn, so the baseline copies the same number of bytes into
// nine buffers of the slots' size in turn; every buffer is written once before the timing.
void BM_SnapshotAgainstMemcpy(benchmark::State& state) {
  const std::unique_ptr<TimetableDocument> owned = BuildLargestDocument();
  TimetableDocument& doc = *owned;
  ScriptedPrompter ui;
  UndoHistory undo;
  undo.Reserve(ui, doc);
  size_t size = SnapshotSize(doc);
  std::vector<uint8_t> source(size, 0x5A);
  std::vector<std::vector<uint8_t>> targets(kUndoSlots);
  for (std::vector<uint8_t>& target : targets) {
    target.resize(std::max(kSnapshotMinimumReserve, size + kSnapshotStartSpare));
    std::memcpy(target.data(), source.data(), size);
    doc.modified.MarkData();
    undo.TakeSnapshot(doc, ui, 3, -1);
  }
  double snapshotSeconds = 0, copySeconds = 0;
  size_t turn = 0;
  for (auto _ : state) {
    double start = CpuSeconds();
    std::memcpy(targets[turn++ % kUndoSlots].data(), source.data(), size);
    benchmark::ClobberMemory();
    double middle = CpuSeconds();
    doc.modified.MarkData();
    undo.TakeSnapshot(doc, ui, 3, -1);
    benchmark::ClobberMemory();
    double end = CpuSeconds();
    copySeconds += middle - start;
    snapshotSeconds += end - middle;
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.counters["snapshot/memcpy"] = snapshotSeconds / copySeconds;  // target: at most 2
}
BENCHMARK(BM_SnapshotAgainstMemcpy)->Unit(benchmark::kMicrosecond);

void BM_Restore(benchmark::State& state) {
  const std::unique_ptr<TimetableDocument> owned = BuildLargestDocument();
  TimetableDocument& doc = *owned;
  ScriptedPrompter ui;
  UndoHistory undo;
  undo.Reserve(ui, doc);
  doc.modified.MarkData();
  undo.TakeSnapshot(doc, ui, 3, -1);
  for (auto _ : state) benchmark::DoNotOptimize(undo.RestoreSnapshot(doc, ui, 0));
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zekodis
