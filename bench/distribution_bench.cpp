// The distribution model at the largest sizes the format allows: 4092 subjects, 509 teachers,
// 40,000 entries and some thousands of notes. The ratios (counters of BM_DistributionRatios)
// compare, within one run: the opening sequence with a read-and-sum pass over the file bytes,
// a refresh after one changed entry with one pass over the entries, and refreshes at 40,000
// and at 4,000 entries.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/cpu_timing.h"
#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "database/undo.h"
#include "distribution/distribution_commands.h"
#include "distribution/distribution_model.h"
#include "distribution/removed_notes.h"
#include "support/largest_school.h"

namespace zekodis {

using bench::BestSeconds;
using bench::CpuSeconds;
namespace {

class QuietPrompter : public Prompter {
 protected:
  int ShowBox(const BoxRequest&) override { return kNoBox; }
  std::optional<std::string> RunNumberDialog(const NumberRequest&) override { return std::nullopt; }
};

class QuietNotice : public RemovedNotesNotice {
 public:
  void ShowRemovedNotes(RemovedNotesForm, const std::vector<RemovedNote>&) override {}
};

struct School {
  std::filesystem::path path;
  std::vector<uint8_t> bytes;
  TimetableDocument doc;
  QuietPrompter ui;
  QuietNotice notice;
  std::vector<uint8_t> distribution;  // as read, unsorted
  std::vector<uint8_t> notes;

  School(int entries, int notes) : bytes(LargestSchool(entries, notes).Build()) {
    path = std::filesystem::temp_directory_path() /
           ("zekodis_bench_" + std::to_string(entries) + ".tod");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ReadTimetableBytes(bytes, path.string(), doc, ui, {});
    distribution = doc.distribution;
    this->notes = doc.notes;
  }
  ~School() {
    std::error_code error;
    std::filesystem::remove(path, error);
  }
};

// Each target makes the schools it runs on.
School Large() {
  return School(40000, 3000);
}
School Small() {
  return School(4000, 300);
}

uint64_t ReadAndSum(const School& school) {
  std::vector<uint8_t> bytes;
  QuietPrompter ui;
  ReadWholeFile(school.path.string(), ui, bytes);
  uint64_t sum = 0;
  for (uint8_t b : bytes) sum += b;
  return sum;
}

void RestoreAndOpen(School& school, DistributionModel& model) {
  school.doc.distribution = school.distribution;
  school.doc.notes = school.notes;
  model.Open();
}

// One pass over the entries: every entry's hours added to its department.
int OnePass(const School& school, const DistributionModel& model) {
  std::array<int, kDepartmentValues> hours{};
  const uint8_t* p = school.doc.distribution.data();
  size_t n = (school.doc.distribution.size() - 2) / 4;
  for (size_t i = 0; i < n; ++i, p += 4) {
    hours[p[1] >> 1] += model.SubjectHours((p[2] | (p[3] << 8)) & 0x0FFF);
  }
  return hours[0] + hours[17];
}

// Gives an assigned entry to another teacher and back, one change per call.
void ChangeOneEntry(School& school, DistributionModel& model, int& flip) {
  DistributionTable table(school.doc.distribution);
  int i = table.Count() / 2;
  DistributionEntry e = table.At(i);
  int t = e.Teacher() == 0 ? 1 : e.Teacher();
  int other = flip++ % 2 == 0 ? (t % kLargestTeachers) + 1 : 0;
  table.Set(i, other == 0 ? DistributionEntry::Make(0, e.Department(), e.Subject())
                          : DistributionEntry::Make(other, school.doc.TeacherAt(other).Level(),
                                                    e.Subject()));
  model.RefreshDistribution(true);
}

std::unique_ptr<DistributionModel> OpenedModel(School& school) {
  auto model = std::make_unique<DistributionModel>(school.doc, school.ui, school.notice);
  for (int d = 0; d < kLargestDepartments; ++d) {
    // Every department selected, so every list holds every row.
    school.doc.SetDepartmentSelection(~uint64_t{0});
  }
  RestoreAndOpen(school, *model);
  return model;
}

void BM_ReadAndSumFile(benchmark::State& state) {
  School school = Large();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAndSum(school));
}
BENCHMARK(BM_ReadAndSumFile)->Unit(benchmark::kMicrosecond);

void BM_OpeningSequence(benchmark::State& state) {
  School school = Large();
  auto model = OpenedModel(school);
  for (auto _ : state) RestoreAndOpen(school, *model);
}
BENCHMARK(BM_OpeningSequence)->Unit(benchmark::kMicrosecond);

void BM_OnePassOverEntries(benchmark::State& state) {
  School school = Large();
  auto model = OpenedModel(school);
  for (auto _ : state) benchmark::DoNotOptimize(OnePass(school, *model));
}
BENCHMARK(BM_OnePassOverEntries)->Unit(benchmark::kMicrosecond);

void BM_RefreshAfterOneChange(benchmark::State& state) {
  School school = state.range(0) == 40000 ? Large() : Small();
  auto model = OpenedModel(school);
  int flip = 0;
  for (auto _ : state) ChangeOneEntry(school, *model, flip);
}
BENCHMARK(BM_RefreshAfterOneChange)->Arg(4000)->Arg(40000)->Unit(benchmark::kMicrosecond);

// The targets as ratios measured side by side (the counters name their targets).
void BM_DistributionRatios(benchmark::State& state) {
  School large = Large();
  School small = Small();
  auto largeModel = OpenedModel(large);
  auto smallModel = OpenedModel(small);
  int flip = 0;
  for (auto _ : state) {
    double read = BestSeconds([&] { benchmark::DoNotOptimize(ReadAndSum(large)); }, 30);
    double open = BestSeconds([&] { RestoreAndOpen(large, *largeModel); }, 30);
    double pass = BestSeconds([&] { benchmark::DoNotOptimize(OnePass(large, *largeModel)); }, 200);
    double refreshLarge = BestSeconds([&] { ChangeOneEntry(large, *largeModel, flip); }, 60);
    double refreshSmall = BestSeconds([&] { ChangeOneEntry(small, *smallModel, flip); }, 60);
    state.counters["open/read(<=5)"] = open / read;
    state.counters["refresh/pass(<=10)"] = refreshLarge / pass;
    state.counters["refresh40k/4k(<=12)"] = refreshLarge / refreshSmall;
  }
}
BENCHMARK(BM_DistributionRatios)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- Commands ---
// Each command runs on the large school as opened, every department selected, and the table and
// notes are put back (and counted again) before every run, outside the time measured. A run is
// the command as the window runs it: its undo snapshot, the change and the document half of
// RefreshDistribution.

class CommandBench {
 public:
  CommandBench() : school_(Large()), model_(OpenedModel(school_)) {
    undo_.Reserve(school_.ui, school_.doc);
    opened_ = school_.doc.distribution;
    openedNotes_ = school_.doc.notes;
  }

  void Restore() {
    school_.doc.distribution = opened_;
    school_.doc.notes = openedNotes_;
    model_->RefreshDistribution(false);
    school_.doc.modified.MarkData();
  }

  // The best of `repeats` runs of the command, each from the table as opened.
  template <typename Command>
  double Best(Command command, int repeats) {
    double best = 1e9;
    for (int r = 0; r < repeats; ++r) {
      Restore();
      DistributionCommands commands(*model_, undo_, school_.ui);
      double start = CpuSeconds();
      CommandResult result = command(commands);
      best = std::min(best, CpuSeconds() - start);
      benchmark::DoNotOptimize(result);
    }
    return best;
  }

  double OnePassSeconds() {
    Restore();
    return BestSeconds([&] { benchmark::DoNotOptimize(OnePass(school_, *model_)); }, 200);
  }

  // A cell of a teacher row in the middle of the teachers pane, and a teacher of another
  // department than that row's.
  PanePlace TeacherCell() const {
    const DistributionList& list = model_->TeachersList();
    for (size_t r = list.rows.size() / 2; r < list.rows.size(); ++r) {
      if (list.rows[r].kind == RowKind::kTeacherRow && list.rows[r].cellCount > 0) {
        return {kPaneTeachers, static_cast<int>(r), 0};
      }
    }
    return {kPaneTeachers, -1, 0};
  }
  int OtherTeacher(PanePlace place) const {
    int t = model_->TeachersList().rows[place.row].teacher;
    return t % kLargestTeachers + 1;
  }

 private:
  School school_;
  std::unique_ptr<DistributionModel> model_;
  UndoHistory undo_;
  std::vector<uint8_t> opened_;
  std::vector<uint8_t> openedNotes_;
};

std::vector<int> Indices(int first, int end) {
  std::vector<int> all;
  for (int i = first; i < end; ++i) all.push_back(i);
  return all;
}

// Targets: a command on one occurrence at most 10 passes over the entries, a command over every
// department, teacher or subject at most 20.
void BM_DistributionCommandRatios(benchmark::State& state) {
  CommandBench bench;
  const PanePlace cell = bench.TeacherCell();
  const int other = bench.OtherTeacher(cell);
  const std::vector<int> teachers = Indices(1, kLargestTeachers + 1);
  const std::vector<int> subjects = Indices(0, kLargestSubjects);
  constexpr int kRepeats = 8;
  for (auto _ : state) {
    double pass = bench.OnePassSeconds();
    auto ratio = [&](const char* name, auto command) {
      state.counters[name] = bench.Best(command, kRepeats) / pass;
    };
    ratio("ChangeTeacher/pass(<=10)",
          [&](DistributionCommands& c) { return c.ChangeTeacher(cell, other, false); });
    ratio("ClearTeacher/pass(<=10)",
          [&](DistributionCommands& c) { return c.ClearTeacher(cell, kAnswerYes); });
    ratio("ClearDepartmentTeachers/pass(<=20)",
          [&](DistributionCommands& c) { return c.ClearDepartmentTeachers(kAnswerYes); });
    ratio("DeleteDepartmentSubjects/pass(<=20)",
          [&](DistributionCommands& c) { return c.DeleteDepartmentSubjects(kAnswerYes); });
    ratio("ClearChosenTeachers/pass(<=20)",
          [&](DistributionCommands& c) { return c.ClearChosenTeachers(teachers, kAnswerYes); });
    ratio("PutInOwnDepartment/pass(<=20)",
          [&](DistributionCommands& c) { return c.PutInOwnDepartment(subjects, kAnswerYes); });
    ratio("MoveUnassigned/pass(<=20)",
          [&](DistributionCommands& c) { return c.MoveUnassigned(subjects, 7, false); });
  }
}
BENCHMARK(BM_DistributionCommandRatios)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zekodis
