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
#include <random>

#include "bench/cpu_timing.h"
#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "distribution/distribution_model.h"
#include "distribution/removed_notes.h"

namespace zekodis {

using bench::BestSeconds;
using bench::CpuSeconds;
namespace {

constexpr int kMaxSubjects = 4092;
constexpr int kMaxTeachers = 509;
constexpr int kDepartments = 60;

class QuietPrompter : public Prompter {
 protected:
  int ShowBox(const BoxRequest&) override { return kNoBox; }
  std::optional<std::string> RunNumberDialog(const NumberRequest&) override { return std::nullopt; }
};

class QuietNotice : public RemovedNotesNotice {
 public:
  void ShowRemovedNotes(RemovedNotesForm, const std::vector<RemovedNote>&) override {}
};

// A school in the order a user builds it: entries added subject by subject, about two thirds
// given to a teacher of the subject's department; notes on rows and cells, with some duplicates
// and orphans.
std::vector<uint8_t> BuildSchool(int entries, int notes) {
  std::mt19937 random(2024);
  TodFileBuilder b;
  for (int d = 0; d < kDepartments; ++d) {
    b.SetLabel(LevelLabelIndex(kTeachers, d), "DEP" + std::to_string(d) + " Departamento");
  }
  for (int s = 0; s < kMaxSubjects; ++s) {
    b.AddSubject("S" + std::to_string(s), "Asignatura", s % 12, s % kDepartments,
                 s % 3 == 0 ? "22" : "111");
  }
  // A display order other than the records' order.
  for (int p = 0; p < kMaxSubjects; ++p) b.Subject(p).SetOrderEntry(kMaxSubjects - 1 - p);
  std::vector<std::vector<int>> staff(kDepartments);
  for (int t = 1; t <= kMaxTeachers; ++t) {
    int d = t % kDepartments;
    b.AddTeacher("T" + std::to_string(t), "Profesor", d, t % 4 == 0 ? 0 : 18);
    staff[d].push_back(t);
  }
  std::vector<std::pair<int, int>> assigned;
  for (int i = 0; i < entries; ++i) {
    int s = static_cast<int>(random() % kMaxSubjects);
    int d = s % kDepartments;
    if (random() % 3 != 0) {
      int t = staff[d][random() % staff[d].size()];
      b.AddEntry(t, d, s);
      assigned.emplace_back(t, s);
    } else {
      b.AddEntry(0, random() % 50 == 0 ? 63 : d, s);
    }
  }
  for (int n = 0; n < notes; ++n) {
    int kind = n % 6;
    int d = n % kDepartments;
    if (kind == 0 && !assigned.empty()) {
      auto [t, s] = assigned[random() % assigned.size()];
      b.AddNote(static_cast<uint16_t>(t), static_cast<uint16_t>(s), "Nota de celda");
    } else if (kind == 1) {
      b.AddNote(static_cast<uint16_t>(1 + n % kMaxTeachers), 4202, "Nota de profesor");
    } else if (kind == 2) {
      b.AddNote(static_cast<uint16_t>(512 * d), static_cast<uint16_t>(4096 + n % 12), "Nivel");
    } else if (kind == 3) {
      b.AddNote(static_cast<uint16_t>(512 * d), static_cast<uint16_t>(d + kDepartments * (n % 60)),
                "Nota de asignatura");
    } else if (kind == 4) {
      b.AddNote(static_cast<uint16_t>(512 * d), static_cast<uint16_t>(4200 + n % 4), "Fila");
    } else {
      b.AddNote(static_cast<uint16_t>(1 + n % kMaxTeachers), static_cast<uint16_t>(n % 4092),
                "Quizas huerfana");
    }
  }
  return b.Build();
}

struct School {
  std::filesystem::path path;
  std::vector<uint8_t> bytes;
  TimetableDocument doc;
  QuietPrompter ui;
  QuietNotice notice;
  std::vector<uint8_t> distribution;  // as read, unsorted
  std::vector<uint8_t> notes;

  School(int entries, int notes) : bytes(BuildSchool(entries, notes)) {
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
  int other = flip++ % 2 == 0 ? (t % kMaxTeachers) + 1 : 0;
  table.Set(i, other == 0 ? DistributionEntry::Make(0, e.Department(), e.Subject())
                          : DistributionEntry::Make(other, school.doc.TeacherAt(other).Level(),
                                                    e.Subject()));
  model.RefreshDistribution(true);
}

std::unique_ptr<DistributionModel> OpenedModel(School& school) {
  auto model = std::make_unique<DistributionModel>(school.doc, school.ui, school.notice);
  for (int d = 0; d < kDepartments; ++d) {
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

}  // namespace
}  // namespace zekodis
