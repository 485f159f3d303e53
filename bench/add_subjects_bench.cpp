// Command 2555 "Añadir asignaturas..." on the largest school (4092 subjects, 40,000 entries):
// every subject's wanted number raised by 5 (20,460 new entries) and then lowered back, each run
// as the window runs it without the dialog: the dialog's snapshot and copy of the records, the
// counters, the entries made and the document half of RefreshDistribution. Target: each at most
// 20 passes over the entries (the pass of distribution_bench), as ratios in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

#include "bench/cpu_timing.h"
#include "bench/record_pass.h"
#include "database/tod_reader.h"
#include "database/undo.h"
#include "distribution/add_subjects.h"
#include "distribution/number_field_model.h"
#include "distribution/removed_notes.h"
#include "support/largest_school.h"

namespace zekodis {
namespace {

constexpr int kRaise = 5;

class AddSubjectsBench {
 public:
  AddSubjectsBench() {
    ReadTimetableBytes(LargestSchool(40000, 0).Build(), "largest.tod", doc_, ui_, {});
    doc_.SetDepartmentSelection(~uint64_t{0});
    model_ = std::make_unique<DistributionModel>(doc_, ui_, notice_);
    model_->Open();
    undo_.Reserve(ui_, doc_);
    undo_.SetActiveWindow(kDistributionWindow);
    opened_ = doc_.distribution;
  }

  // One pass over the entries: every entry's hours added to its department.
  int OnePass() const {
    std::array<int, kDepartmentValues> hours{};
    const uint8_t* p = doc_.distribution.data();
    const size_t n = (doc_.distribution.size() - 2) / 4;
    for (size_t i = 0; i < n; ++i, p += 4) {
      hours[p[1] >> 1] += model_->SubjectHours((p[2] | (p[3] << 8)) & 0x0FFF);
    }
    return hours[0] + hours[17];
  }

  // The command, every wanted number moved by delta; the entries it leaves.
  int Run(int delta) {
    AddSubjectsCommand command(*model_, undo_, ui_);
    SubjectOccurrences counts = command.Count();
    NumberFieldModel field(doc_, ui_, undo_, NumberField::kWantedOccurrences, 0, &counts);
    for (int& wanted : counts.wanted) wanted = std::max(0, wanted + delta);
    command.Finish(counts, field.Finish(kNumberFieldAccepted));
    return doc_.DistributionEntryCount();
  }

  // The table as opened (or raised) before a run, outside the time measured.
  void Restore(bool raised) {
    doc_.distribution = opened_;
    model_->RefreshDistribution(false);
    if (raised) Run(kRaise);
  }

  template <typename F>
  double Best(bool raised, F run, int repeats) {
    double best = 1e9;
    for (int r = 0; r < repeats; ++r) {
      Restore(raised);
      const double start = bench::CpuSeconds();
      benchmark::DoNotOptimize(run());
      best = std::min(best, bench::CpuSeconds() - start);
    }
    return best;
  }

  int OpenedEntries() const { return static_cast<int>((opened_.size() - 2) / 4); }

 private:
  TimetableDocument doc_;
  bench::QuietPrompter ui_;
  RecordingRemovedNotesNotice notice_;
  std::unique_ptr<DistributionModel> model_;
  UndoHistory undo_;
  std::vector<uint8_t> opened_;
};

void BM_AddSubjectsRatios(benchmark::State& state) {
  AddSubjectsBench bench;
  constexpr int kRepeats = 8;
  for (auto _ : state) {
    bench.Restore(false);
    const double pass = bench::BestSeconds([&] { benchmark::DoNotOptimize(bench.OnePass()); }, 200);
    const double raise = bench.Best(
        false, [&] { return bench.Run(kRaise); }, kRepeats);
    const double lower = bench.Best(
        true, [&] { return bench.Run(-kRaise); }, kRepeats);
    state.counters["entries"] = bench.OpenedEntries();
    state.counters["raise/pass(<=20)"] = raise / pass;
    state.counters["lower/pass(<=20)"] = lower / pass;
  }
}
BENCHMARK(BM_AddSubjectsRatios)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zekodis
