// The selection conditions of the data windows at the largest size the format allows: every
// condition over 4092 subjects (the posts over 509 teachers), each against one pass over the
// same records, within one run. A linear condition stays a small multiple of the pass; one that
// compared every record with every other would be hundreds of passes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/cpu_timing.h"
#include "bench/record_pass.h"
#include "database/timetable_document.h"
#include "datawin/data_view_state.h"
#include "datawin/element_find.h"
#include "datawin/element_sort.h"
#include "datawin/selection.h"
#include "datawin/selection_conditions.h"
#include "datawin/sort_keys.h"

namespace zekodis {

using bench::BestSeconds;
using bench::QuietPrompter;
namespace {

// Random fields drawn from small ranges, such as 900 abbreviations and 3,000 names over 4,092
// subjects, make many subjects share values, so the equal-value conditions mark large groups. The
// fixed seed gives every run the same school.
struct School {
  QuietPrompter ui;
  TimetableDocument doc;

  School() {
    std::mt19937 random(2025);
    // The document is reset before the records are added, so the counts are exactly 4,092 subjects
    // and 509 teachers.
    doc.ResetDocument(ui, true);
    for (int s = 0; s < 4092; ++s) {
      SubjectRecord r = doc.SubjectAt(doc.AddRecord(ui, kSubjects));
      r.SetAbbreviation("S" + std::to_string(random() % 900));
      r.SetName("Asignatura " + std::to_string(random() % 3000));
      r.SetCode("C" + std::to_string(random() % 2000));
      r.SetLevel(static_cast<int>(random() % 40));
      r.SetSecondLevel(static_cast<int>(random() % 3));
      r.SetDepartment(static_cast<int>(random() % 60));
      r.SetTypes(static_cast<uint16_t>(random() & 0xF));
      r.SetFormatText(random() % 3 == 0 ? "22" : "111");
    }
    // Teachers start at 1, so the loop adds 509 of them.
    for (int t = 1; t < 510; ++t) {
      TeacherRecord r = doc.TeacherAt(doc.AddRecord(ui, kTeachers));
      r.SetAbbreviation("T" + std::to_string(t));
      r.SetName("Profesor " + std::to_string(random() % 400));
      r.SetLevel(static_cast<int>(random() % 60));
      r.SetPost(static_cast<int>(random() % 63));
      r.SetSecondPost(static_cast<int>(random() % 4));
    }
    // Sorting by level fixes the list order that RecordAtPosition and EqualFieldPosition use
    // below.
    SortKeys keys;
    keys.Append(kKeyLevel, false);
    WriteSortKeys(doc, kSubjects, keys);
    SortKind(doc, kSubjects);
  }
};

unsigned OnePass(const School& school, int kind) {
  return bench::OnePassOverRecords(school.doc, kind);
}

void BM_SelectionConditionRatios(benchmark::State& state) {
  School school;
  TimetableDocument& doc = school.doc;
  // Position 2000 is near the middle of the 4,092 sorted subjects, and current is the record shown
  // there.
  const int current = doc.RecordAtPosition(kSubjects, 2000);
  // A code no other subject has: the equal-field walk goes once round the whole list.
  doc.SubjectAt(current).SetCode("UNICO");
  std::vector<int> half;
  // Every even record index from 0 to 4,090 gives 2,046 subjects, half the list.
  for (int r = 0; r < doc.Count(kSubjects); r += 2) half.push_back(r);
  const std::vector<int> departments = {1, 5, 9, 14, 22, 30, 41, 50, 58, 63};
  const std::vector<int> posts = {0, 3, 7, 12, 20, 33, 47, 62};
  ChooserMarks marks;
  for (auto _ : state) {
    const double subjectPass =
        BestSeconds([&] { benchmark::DoNotOptimize(OnePass(school, kSubjects)); }, 200);
    const double teacherPass =
        BestSeconds([&] { benchmark::DoNotOptimize(OnePass(school, kTeachers)); }, 200);
    // worst keeps the largest ratio over every condition, reported as a single counter at the end.
    double worst = 0;
    auto report = [&](const std::string& name, double seconds, double pass) {
      const double ratio = seconds / pass;
      state.counters[name] = ratio;
      worst = std::max(worst, ratio);
    };
    // One counter is made per field offered for sorting, each named by that field's key number.
    for (int field : OfferedSortKeys(kSubjects)) {
      report("equal " + std::to_string(field),
             BestSeconds(
                 [&] {
                   MarkEqualValue(doc, kSubjects, current, field, TypeEquality::kIncluding, marks);
                 },
                 20),
             subjectPass);
    }
    report("equal field",
           BestSeconds(
               [&] {
                 benchmark::DoNotOptimize(EqualFieldPosition(doc, kSubjects, 2000, kKeyCode, true));
               },
               20),
           subjectPass);
    report("chosen records", BestSeconds([&] { MarkRecords(doc, kSubjects, half, marks); }, 20),
           subjectPass);
    report("teachers' levels",
           BestSeconds([&] { MarkByTeachersLevel(doc, departments, marks); }, 20), subjectPass);
    report("abbreviation", BestSeconds([&] { MarkEqualAbbreviation(doc, current, marks); }, 20),
           subjectPass);
    report("neighbours",
           BestSeconds([&] { MarkEqualNeighbours(doc, school.ui, kSubjects, marks); }, 20),
           subjectPass);
    // Posts are conditions over teachers, so their time is divided by the teachers' pass instead
    // of the subjects'.
    report("posts", BestSeconds([&] { MarkByPosts(doc, posts, marks); }, 20), teacherPass);
    // Combining a condition with the shown selection: "o" over half the subjects.
    MarkRecords(doc, kSubjects, half, marks);
    DataViewState s;
    // The view state is opened with a default DataViewMemory, so the combine step starts from the
    // whole subject list.
    OpenDataViewState(s, doc, kSubjects, DataViewMemory{});
    report("combine", BestSeconds([&] { ApplyCondition(s, doc, marks, kCombineOr); }, 20),
           subjectPass);
    // A worst ratio of a few passes means every condition stayed linear in the record count.
    state.counters["worst"] = worst;
  }
}
BENCHMARK(BM_SelectionConditionRatios)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zekodis
