// A refresh after a few changed entries reuses the previous counts and order; it must leave
// exactly what sorting and counting from scratch leaves. Two copies of a small school take the
// same random changes: one refreshes as the window does, the other sorts, recounts, removes
// orphan notes and rebuilds its lists from scratch after every change.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "database/tod_layout.h"
#include "distribution/distribution_json.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

constexpr int kSubjectCount = 14;
// Two more subjects, of several departments and of none, that start without entries and that
// the changes reach now and then: they are misplaced with and without entries.
constexpr int kWaitingSubjects = 2;
constexpr int kAllSubjects = kSubjectCount + kWaitingSubjects;
constexpr int kTeacherCount = 7;  // records 1..7
constexpr int kDepartmentCount = 5;

TodFileBuilder SmallSchool(std::mt19937& random) {
  TodFileBuilder b;
  for (int d = 0; d < kDepartmentCount; ++d) b.SetLabel(LevelLabelIndex(kTeachers, d), "DEP Dep");
  const int owns[] = {0, 1, 2, 3, 4, 63, 64};
  const char* formats[] = {"1", "22", "111", "3"};
  for (int s = 0; s < kSubjectCount; ++s) {
    int level = s == kSubjectCount - 1 ? 63 : static_cast<int>(random() % 4);
    b.AddSubject("S", "", level, owns[random() % 7], formats[random() % 4]);
  }
  b.AddSubject("W", "", 1, 63, "2");
  b.AddSubject("W", "", 2, 64, "11");
  std::vector<int> order(kAllSubjects);
  for (int s = 0; s < kAllSubjects; ++s) order[s] = s;
  std::shuffle(order.begin(), order.end(), random);
  for (int p = 0; p < kAllSubjects; ++p) b.Subject(p).SetOrderEntry(order[p]);
  for (int t = 1; t <= kTeacherCount; ++t) b.AddTeacher("T", "", t % 4, t % 3 == 0 ? 0 : 12);
  for (int i = 0; i < 200; ++i) {
    int t = static_cast<int>(random() % (kTeacherCount + 1));
    b.AddEntry(t, t == 0 ? static_cast<int>(random() % kDepartmentCount) : t % 4,
               static_cast<int>(random() % kSubjectCount));
  }
  return b;
}

// Two documents read from the same bytes, both opened.
struct Pair {
  OpenedDistribution incremental;
  OpenedDistribution scratch;
};

std::string Describe(OpenedDistribution& o) {
  DistributionModel& m = *o.model;
  std::ostringstream out;
  for (int d = 0; d < kDepartmentValues; ++d) {
    const DepartmentFigures& f = m.Department(d);
    out << d << ':' << f.hours << ',' << f.unassigned << ',' << f.assigned << ',' << f.staffHours
        << ',' << f.weeklyTotal << ',' << f.teacherCount << ';';
    for (int level = 0; level < kDepartmentValues; ++level) {
      LevelCounts counts = m.LevelRowCounts(d, level);
      if (counts.cells.empty()) continue;
      out << 'L' << level << '=' << counts.subjects << ',' << counts.hours << ','
          << counts.unassignedHours;
      for (const DistributionCell& c : counts.cells)
        out << '/' << c.index << ',' << c.entries << ',' << c.unassigned;
    }
    out << (m.DepartmentHasNotes(d) ? "n" : "") << '\n';
  }
  for (int t = 0; t <= kTeacherCount + 1; ++t) {
    out << 't' << t << '=' << m.TeacherLoad(t) << ',' << m.StaffContribution(t) << ','
        << m.FindEntry(DistributionEntry::Owner(t, o.doc.TeacherAt(t).Level())) << ';';
  }
  for (int s = 0; s < kAllSubjects; ++s) {
    SubjectSpreadCounts spread = m.SubjectSpread(s);
    out << 's' << s << (m.IsMisplaced(s) ? "m" : "") << '=' << spread.totalEntries << ','
        << spread.totalUnassigned << ',' << spread.touchesHighlight;
    for (int d = 0; d < kDepartmentValues; ++d) {
      if (spread.entries[d] != 0)
        out << '/' << d << ',' << spread.entries[d] << ',' << spread.unassigned[d];
    }
    for (auto [t, n] : spread.perTeacher) out << '|' << t << ',' << n;
    out << ';';
  }
  out << "\nmisplaced " << m.MisplacedTotals().hours << ',' << m.MisplacedTotals().unassignedHours;
  for (int s : m.MisplacedSubjects()) out << ',' << s;
  out << "\ntotal " << m.TotalRow().hours << ',' << m.TotalRow().surplus;
  for (const DistributionList* list :
       {&m.SubjectsList(), &m.TeachersList(), &m.NoDepartmentList(), &m.MisplacedList()}) {
    out << '\n'
        << ListJson(*list) << " rows " << list->rows.size() << " sel " << list->selectedRow
        << " top " << list->topRow;
    for (const DistributionRow& row : list->rows)
      out << ' ' << row.hours << ',' << row.unassignedHours << ',' << row.highlighted;
    for (const DistributionCell& cell : list->cells) out << ' ' << cell.highlighted;
  }
  out << "\nnotices";
  for (const auto& shown : o.notice.shown) {
    out << ' ' << static_cast<int>(shown.form);
    for (const RemovedNote& note : shown.notes)
      out << ',' << note.key.Packed() << ',' << note.department << note.text;
  }
  out << "\nflags " << o.doc.modified.word();
  return out.str();
}

void RefreshFromScratch(OpenedDistribution& o, bool changed) {
  if (changed) o.doc.modified.MarkData();
  o.model->SortDistribution();
  o.model->Recount();
  o.model->RemoveOrphanNotes();
  o.model->RebuildLists();
}

// One random change, applied alike to a document.
struct Change {
  int kind = 0;
  std::vector<uint32_t> numbers;
};

void Apply(const Change& change, OpenedDistribution& o) {
  DistributionTable table(o.doc.distribution);
  auto entry = [&](uint32_t teacher, uint32_t department, uint32_t subject) {
    int t = static_cast<int>(teacher % (kTeacherCount + 2));  // teacher 8 is beyond the table
    int d = department % 9 == 0 ? 100 : static_cast<int>(department % kDepartmentCount);
    if (t != 0 && department % 7 != 0) d = o.doc.TeacherAt(t).Level();
    int s = subject % 13 == 0 ? kSubjectCount + static_cast<int>(subject % kWaitingSubjects)
                              : static_cast<int>(subject % kSubjectCount);
    return DistributionEntry::Make(t, d, s);
  };
  const std::vector<uint32_t>& n = change.numbers;
  switch (change.kind) {
    case 0:  // some entries changed in place
      for (size_t i = 0; i + 3 < n.size() && table.Count() > 0; i += 4) {
        table.Set(static_cast<int>(n[i] % table.Count()), entry(n[i + 1], n[i + 2], n[i + 3]));
      }
      break;
    case 1:  // entries added at the end
      for (size_t i = 0; i + 2 < n.size(); i += 3)
        table.Append(o.ui, entry(n[i], n[i + 1], n[i + 2]));
      break;
    case 2:  // entries removed
      for (uint32_t v : n) {
        if (table.Count() > 0) table.Remove(static_cast<int>(v % table.Count()));
      }
      break;
    case 3: {  // a teacher moves to another department, or changes his weekly hours
      TeacherRecord teacher = o.doc.TeacherAt(1 + static_cast<int>(n[0] % kTeacherCount));
      if (n[1] % 2 == 0) {
        teacher.SetLevel(static_cast<int>(n[2] % kDepartmentCount));
      } else {
        teacher.SetWeeklyHours(static_cast<int>(n[2] % 20));
      }
      break;
    }
    case 4: {  // a note on a cell, a row, a level or a teacher
      const uint16_t items[] = {static_cast<uint16_t>(n[2] % kSubjectCount),
                                static_cast<uint16_t>(kLevelRowItem + n[2] % 4), kHeadingItem,
                                kTeacherRowItem};
      uint16_t owner = n[0] % 2 == 0 ? static_cast<uint16_t>(1 + n[1] % kTeacherCount)
                                     : static_cast<uint16_t>(512 * (n[1] % kDepartmentCount));
      o.model->Notes().StoreNote(o.ui, {owner, items[n[3] % 4]}, "nota");
      break;
    }
    case 5: {  // the view: selected departments, options, highlighted department
      o.doc.SetDepartmentSelection(n[0]);
      o.doc.SetEmptyDepartmentSelection(n[1]);
      o.model->BuildDepartmentList();
      o.model->options.teachersUnderSubjects = n[2] % 2 == 0;
      o.model->options.misplacedInDataOrder = n[2] % 3 == 0;
      o.model->highlightDepartment = n[3] % 3 == 0 ? kNoHighlight : static_cast<int>(n[3] % 256);
      o.model->MutableList(ListKind::kSubjects).selectedRow = static_cast<int>(n[4] % 30);
      o.model->MutableList(ListKind::kMisplaced).topRow = static_cast<int>(n[4] % 5);
      break;
    }
    case 6: {  // many entries change owner in place, each keeping its subject
      for (int i = 0; i < table.Count(); ++i) {
        uint32_t v = n[static_cast<size_t>(i) % n.size()] >> (i % 16);
        if (v % 3 == 0) continue;
        DistributionEntry e = table.At(i);
        table.Set(i, entry(v / 3, v / 7, 0));
        DistributionEntry changed = table.At(i);
        table.Set(i, DistributionEntry::Make(changed.Teacher(), changed.Department(), e.Subject()));
      }
      break;
    }
    default:
      break;
  }
}

TEST(RefreshEquivalenceTest, RefreshAfterRandomChangesEqualsCountingFromScratch) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    std::mt19937 random(seed);
    TodFileBuilder b = SmallSchool(random);
    b.AddNote(1, 0, "celda");
    b.AddNote(512 * 2, kLevelRowItem + 1, "nivel");
    Pair pair;
    ASSERT_TRUE(pair.incremental.Open(b));
    ASSERT_TRUE(pair.scratch.Open(b));
    ASSERT_EQ(Describe(pair.incremental), Describe(pair.scratch));
    for (int step = 0; step < 250; ++step) {
      Change change;
      change.kind = static_cast<int>(random() % 8);  // 7: nothing changed
      // Mostly one or two entries; now and then many, beyond what a refresh updates in place.
      size_t count = random() % 10 == 0 ? 40 + random() % 100 : 1 + random() % 8;
      if (change.kind >= 3 && change.kind != 6) count = 8;
      for (size_t i = 0; i < count; ++i) change.numbers.push_back(static_cast<uint32_t>(random()));
      Apply(change, pair.incremental);
      Apply(change, pair.scratch);
      bool changed = change.kind != 7;
      pair.incremental.model->RefreshDistribution(changed);
      RefreshFromScratch(pair.scratch, changed);
      ASSERT_EQ(pair.incremental.doc.distribution, pair.scratch.doc.distribution)
          << "seed " << seed << " step " << step;
      ASSERT_EQ(pair.incremental.doc.notes, pair.scratch.doc.notes)
          << "seed " << seed << " step " << step;
      ASSERT_EQ(Describe(pair.incremental), Describe(pair.scratch))
          << "seed " << seed << " step " << step;
    }
  }
}

}  // namespace
}  // namespace zekodis
