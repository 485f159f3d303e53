// Sorting the data windows' lists at the largest sizes the format allows: 4092 subjects by three
// keys and 509 teachers by surname and given name. BM_SortRatios gives, within one run, each
// sort against one pass over the same records, and the subjects' sort at 4092 against 1023
// (about 4.8 for n log n, 16 for a quadratic step).
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <random>
#include <string>

#include "bench/cpu_timing.h"
#include "bench/record_pass.h"
#include "database/timetable_document.h"
#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"

namespace zekodis {

using bench::BestSeconds;
using bench::CpuSeconds;
using bench::QuietPrompter;
namespace {

// Teacher names are drawn from these two tables as given name, surname, surname. Several entries
// hold non-ASCII letters or more than one word.
const char* const kGiven[] = {"Ana", "Luis", "María José", "Pedro", "Ángeles", "Íñigo"};
const char* const kSurnames[] = {"García", "Pérez",  "de la Fuente", "López",   "Núñez",
                                 "Gil",    "Martín", "Sánchez",      "del Río", "Ortega"};

// The constructor fills the document once and writes sort keys for subjects and teachers. Shuffle
// then rewrites a list's display order before each timed sort.
struct School {
  QuietPrompter ui;
  TimetableDocument doc;

  explicit School(int subjects) {
    // The seed is fixed, so schools of the same size get identical records in every run and in
    // every target.
    std::mt19937 random(2024);
    doc.ResetDocument(ui, true);
    for (int s = 0; s < subjects; ++s) {
      // Levels run 0..39, so about 4092 / 40 ≈ 102 subjects share each level. The name key
      // (0..2999) then decides most ties, and the abbreviation settles what is left.
      SubjectRecord r = doc.SubjectAt(doc.AddRecord(ui, kSubjects));
      r.SetAbbreviation("S" + std::to_string(random() % 900));
      r.SetName("Asignatura " + std::to_string(random() % 3000));
      r.SetLevel(static_cast<int>(random() % 40));
      r.SetFormatText(random() % 3 == 0 ? "22" : "111");
    }
    // t runs from 1 to 509, so 509 teachers are added with abbreviations T1 to T509.
    for (int t = 1; t < 510; ++t) {
      TeacherRecord r = doc.TeacherAt(doc.AddRecord(ui, kTeachers));
      r.SetAbbreviation("T" + std::to_string(t));
      // There are only 6 × 10 × 10 = 600 possible names for 509 teachers, so many teachers tie on
      // all three keys.
      r.SetName(std::string(kGiven[random() % 6]) + " " + kSurnames[random() % 10] + " " +
                kSurnames[random() % 10]);
      r.SetLevel(static_cast<int>(random() % 60));
    }
    // Subjects sort by level, then name, then abbreviation. The second argument is true only for
    // the name key.
    SortKeys subjectKeys;
    subjectKeys.Append(kKeyLevel, false);
    subjectKeys.Append(kKeyName, true);
    subjectKeys.Append(kKeyAbbreviation, false);
    WriteSortKeys(doc, kSubjects, subjectKeys);
    SortKeys teacherKeys;
    // Teachers sort by first surname, then second surname, then given name, all with the flag
    // false.
    teacherKeys.Append(kKeyFirstSurname, false);
    teacherKeys.Append(kKeySecondSurname, false);
    teacherKeys.Append(kKeyGivenName, false);
    WriteSortKeys(doc, kTeachers, teacherKeys);
  }

  // Shuffled display order, so every sort has work to do.
  void Shuffle(int kind, std::mt19937& random) {
    // Builds the identity permutation, shuffles it and stores it as the display order.
    int count = doc.Count(kind);
    std::vector<int> order(count);
    for (int p = 0; p < count; ++p) order[p] = p;
    // For teachers the bool adds 1 to the start, so order[0] stays 0 and record 0 keeps the first
    // place. For subjects every position is shuffled.
    std::shuffle(order.begin() + (kind == kTeachers), order.end(), random);
    for (int p = 0; p < count; ++p) doc.SetOrderEntry(kind, p, order[p]);
  }
};

// Each target makes the schools it runs on.
School Full() {
  return School(4092);
}
School Quarter() {
  return School(1023);
}

// The baseline is one pass over the same records, measured in the same run as the sorts.
unsigned OnePass(const School& school, int kind) {
  return bench::OnePassOverRecords(school.doc, kind);
}

void BM_SortSubjects(benchmark::State& state) {
  School school = Full();
  std::mt19937 random(1);
  // Only the sort is timed, because the shuffle runs while timing is paused. The generator carries
  // its state across iterations, so each iteration sorts a different order.
  for (auto _ : state) {
    state.PauseTiming();
    school.Shuffle(kSubjects, random);
    state.ResumeTiming();
    SortByKeys(school.doc, kSubjects);
  }
}
BENCHMARK(BM_SortSubjects)->Unit(benchmark::kMicrosecond);

void BM_SortTeachers(benchmark::State& state) {
  School school = Full();
  std::mt19937 random(1);
  for (auto _ : state) {
    state.PauseTiming();
    school.Shuffle(kTeachers, random);
    state.ResumeTiming();
    SortByKeys(school.doc, kTeachers);
  }
}
BENCHMARK(BM_SortTeachers)->Unit(benchmark::kMicrosecond);

// All five timings come from one iteration, so each ratio compares figures taken on the same
// machine state. Passes get 200 repeats and sorts get 20.
void BM_SortRatios(benchmark::State& state) {
  School full = Full();
  School quarter = Quarter();
  std::mt19937 random(7);
  for (auto _ : state) {
    double passSubjects =
        BestSeconds([&] { benchmark::DoNotOptimize(OnePass(full, kSubjects)); }, 200);
    double passTeachers =
        BestSeconds([&] { benchmark::DoNotOptimize(OnePass(full, kTeachers)); }, 200);
    double sortSubjects = BestSeconds(
        [&] {
          // Each sort repeat includes its own shuffle, so the sort figures carry one shuffle of
          // the same size.
          full.Shuffle(kSubjects, random);
          SortByKeys(full.doc, kSubjects);
        },
        20);
    double sortQuarter = BestSeconds(
        [&] {
          quarter.Shuffle(kSubjects, random);
          SortByKeys(quarter.doc, kSubjects);
        },
        20);
    double sortTeachers = BestSeconds(
        [&] {
          full.Shuffle(kTeachers, random);
          SortByKeys(full.doc, kTeachers);
        },
        20);
    state.counters["subjects/pass"] = sortSubjects / passSubjects;
    state.counters["teachers/pass"] = sortTeachers / passTeachers;
    // For n log n the expected value is 4 × log(4092) / log(1023) ≈ 4 × 12 / 10 = 4.8.
    state.counters["4092/1023"] = sortSubjects / sortQuarter;
  }
}
// A single iteration is enough because the body repeats its own measurements. The counters are
// assigned, not accumulated.
BENCHMARK(BM_SortRatios)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zekodis
