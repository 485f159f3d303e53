/*
 * Opens hand-built timetable files through OpenedDistribution and checks what DistributionModel
 * derives from them. That covers the sort order of the distribution entries; department, teacher
 * and subject figures; the rows of its four lists as JSON; FindEntry positions; repair of entries
 * whose department disagrees with their teacher; the misplaced subjects list; department
 * selection; removal of duplicate and orphan notes; and refreshing after the table is edited
 * directly. The helpers flatten entries to (teacher, department, subject) triples, lists to JSON
 * rows and the department list to department numbers, so expectations can be written as literals.
 */
#include "distribution/distribution_model.h"

#include <gtest/gtest.h>

#include <random>

#include "database/tod_layout.h"
#include "database/tod_reader.h"
#include "distribution/distribution_json.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

using Triple = std::tuple<int, int, int>;

// Keeps the table order, so comparing with a literal vector checks the sort as well as the
// contents.
std::vector<Triple> Triples(const std::vector<DistributionEntry>& entries) {
  std::vector<Triple> out;
  for (const DistributionEntry& e : entries)
    out.emplace_back(e.Teacher(), e.Department(), e.Subject());
  return out;
}

// Rows whose RowJson is empty are dropped, so the literals list only rendered rows. The misplaced
// list's heading and total render empty and are checked by kind instead.
std::vector<std::string> Rows(const DistributionList& list) {
  std::vector<std::string> rows;
  for (const DistributionRow& row : list.rows) {
    std::string json = RowJson(list, row);
    if (!json.empty()) rows.push_back(json);
  }
  return rows;
}

// Returns department numbers in list order: every listed one when selectedOnly is false, only the
// selected ones when it is true.
std::vector<int> Listed(const DistributionModel& model, bool selectedOnly) {
  std::vector<int> out;
  for (const DepartmentListItem& item : model.DepartmentList()) {
    if (!selectedOnly || item.selected) out.push_back(item.department);
  }
  return out;
}

// The hand-worked school (distribution_fixture.h); a test may change it before opening it.
class HandWorkedSchoolTest : public ::testing::Test {
 protected:
  TodFileBuilder school = HandWorkedSchool();
  // o holds the opened document, the model, the removed-notes notice and the scripted prompter
  // that the assertions inspect.
  OpenedDistribution o;
};

TEST_F(HandWorkedSchoolTest, OpeningSortsTheEntriesInEntryOrder) {
  ASSERT_TRUE(o.Open(school));
  // Unassigned first by department; then per teacher by level and display position (s2 is
  // shown before s0).
  EXPECT_EQ(Triples(o.Entries()), (std::vector<Triple>{{0, 0, 0},
                                                       {0, 0, 4},
                                                       {0, 1, 2},
                                                       {0, 63, 3},
                                                       {1, 0, 0},
                                                       {1, 0, 0},
                                                       {1, 0, 1},
                                                       {2, 1, 2},
                                                       {2, 1, 0},
                                                       {3, 0, 3}}));
  // Sorting on open does not count as a data change, and an untouched school raises no
  // removed-notes notice and asks no question.
  EXPECT_FALSE(o.doc.modified.IsDataModified());
  EXPECT_TRUE(o.notice.shown.empty());
  EXPECT_TRUE(o.ui.AskedIds().empty());
}

TEST_F(HandWorkedSchoolTest, EveryFigureOfTheHandWorkedSchool) {
  ASSERT_TRUE(o.Open(school));
  const DistributionModel& m = *o.model;
  struct Expected {
    // Surplus is hours minus staff: department 0 gives 18 - 21 = -3, department 1 gives 12 - 18 =
    // -6, and department 63, with no staff, gives 1 - 0 = 1. Hours are unassigned plus assigned
    // (18 = 6 + 12).
    int d, hours, unassigned, assigned, staff, weekly, teachers, surplus;
  };
  for (const Expected& e :
       {Expected{0, 18, 6, 12, 21, 10, 2, -3}, Expected{1, 12, 4, 8, 18, 18, 1, -6},
        Expected{5, 0, 0, 0, 0, 0, 0, 0}, Expected{63, 1, 1, 0, 0, 0, 0, 1}}) {
    SCOPED_TRACE(e.d);
    EXPECT_EQ(m.DepartmentHours(e.d), e.hours);
    EXPECT_EQ(m.UnassignedHours(e.d), e.unassigned);
    EXPECT_EQ(m.AssignedHours(e.d), e.assigned);
    // Staff hours add up the teachers' contributions: department 0 has 21 = 11 (teacher 1) + 10
    // (teacher 3).
    EXPECT_EQ(m.StaffHours(e.d), e.staff);
    EXPECT_EQ(m.WeeklyHoursTotal(e.d), e.weekly);
    EXPECT_EQ(m.TeacherCount(e.d), e.teachers);
    EXPECT_EQ(m.Surplus(e.d), e.surplus);
  }
  EXPECT_EQ(m.SubjectHours(0), 4);
  EXPECT_EQ(m.SubjectHours(2), 4);
  EXPECT_EQ(m.TeacherLoad(1), 11);
  EXPECT_EQ(m.TeacherLoad(2), 8);
  EXPECT_EQ(m.TeacherLoad(3), 1);
  EXPECT_EQ(m.StaffContribution(1), 11);  // weekly hours 0: the load
  // Teacher 3 contributes its weekly 10 although its load is only 1.
  EXPECT_EQ(m.StaffContribution(3), 10);

  // Level 1 of department 0 has 13 hours: three four-hour MAT1 entries plus one one-hour TUT entry
  // (3 × 4 + 1). Its 4 unassigned hours come from the one unassigned MAT1 entry. Each cell holds
  // the subject index, its entries and its unassigned entries.
  LevelCounts level1 = m.LevelRowCounts(0, 1);
  EXPECT_EQ(level1.subjects, 2);
  EXPECT_EQ(level1.hours, 13);
  EXPECT_EQ(level1.unassignedHours, 4);
  ASSERT_EQ(level1.cells.size(), 2u);
  EXPECT_EQ(level1.cells[0].index, 0);
  EXPECT_EQ(level1.cells[0].entries, 3);
  EXPECT_EQ(level1.cells[0].unassigned, 1);
  EXPECT_EQ(m.LevelRowCounts(0, 63).hours, 2);  // counted, though no row shows it

  // Subject 0 has 3 entries in department 0, one of them unassigned, and 1 in department 1, so 4
  // in all. perTeacher pairs each teacher with an entry count and leaves out the unassigned entry
  // (2 + 1 = 3 of 4).
  SubjectSpreadCounts spread = m.SubjectSpread(0);
  EXPECT_EQ(spread.entries[0], 3);
  EXPECT_EQ(spread.unassigned[0], 1);
  EXPECT_EQ(spread.entries[1], 1);
  EXPECT_EQ(spread.totalEntries, 4);
  EXPECT_EQ(spread.totalUnassigned, 1);
  EXPECT_EQ(spread.perTeacher, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
  EXPECT_FALSE(spread.touchesHighlight);

  // The misplaced totals add MAT1's 16 hours (4 entries × 4) to TUT's 2 (one entry in department
  // 0, one unassigned in 63), giving 18. The unassigned hours are 4 + 1 = 5.
  EXPECT_EQ(m.MisplacedTotals().hours, 18);
  EXPECT_EQ(m.MisplacedTotals().unassignedHours, 5);
  EXPECT_EQ(Listed(m, false), (std::vector<int>{0, 1, 5}));  // 62 has a label but nothing else
  EXPECT_EQ(Listed(m, true), (std::vector<int>{0, 5}));
  // The total row matches the sum over the selected departments 0 and 5 (18 + 0 hours, -3 + 0
  // surplus). Summing all listed departments would also add department 1's 12.
  EXPECT_EQ(m.TotalRow().hours, 18);
  EXPECT_EQ(m.TotalRow().surplus, -3);
}

TEST_F(HandWorkedSchoolTest, RowsOfTheFourLists) {
  ASSERT_TRUE(o.Open(school));
  const DistributionModel& m = *o.model;
  // Only the selected departments 0 and 5 appear. A level row is department, level, hours,
  // unassigned hours and cells of subject, entries and unassigned.
  EXPECT_EQ(Rows(m.SubjectsList()),
            (std::vector<std::string>{
                "[\"heading\", 0]", "[\"level\", 0, 1, 13, 4, [[0, 3, 1], [3, 1, 0]]]",
                "[\"level\", 0, 2, 3, 0, [[1, 1, 0]]]", "[\"total\", 0, 18, 6]", "[\"heading\", 5]",
                "[\"total\", 5, 0, 0]"}));
  // A teacher row is teacher, weekly hours, load and cells of subject and count. The teachers'
  // total adds them up: weekly 0 + 10 = 10, load 11 + 1 = 12.
  EXPECT_EQ(Rows(m.TeachersList()),
            (std::vector<std::string>{
                "[\"heading\", 0]", "[\"teacher\", 1, 0, 11, [[0, 2], [1, 1]]]",
                "[\"teacher\", 3, 10, 1, [[3, 1]]]", "[\"teachers_total\", 0, 10, 12]",
                "[\"heading\", 5]", "[\"teachers_total\", 5, 0, 0]"}));
  EXPECT_EQ(m.NoDepartmentDepartments(), (std::vector<int>{63, 5}));  // 1 has a teacher
  // A total row in this list carries the hours only, with no unassigned figure.
  EXPECT_EQ(
      Rows(m.NoDepartmentList()),
      (std::vector<std::string>{"[\"heading\", 63]", "[\"level\", 63, 1, 1, 1, [[3, 1]]]",
                                "[\"total\", 63, 1]", "[\"heading\", 5]", "[\"total\", 5, 0]"}));
  // A subject row is subject, hours, unassigned hours and one cell per department. TUT's cells are
  // department 0 with one entry and 63 with its unassigned one.
  EXPECT_EQ(Rows(m.MisplacedList()),
            (std::vector<std::string>{"[\"subject\", 0, 16, 4, [[0, 3, 1], [1, 1, 0]]]",
                                      "[\"subject\", 3, 2, 1, [[0, 1, 0], [63, 1, 1]]]"}));
  EXPECT_EQ(m.MisplacedList().rows.front().kind, RowKind::kMisplacedHeading);
  EXPECT_EQ(m.MisplacedList().rows.back().kind, RowKind::kMisplacedTotal);
  EXPECT_EQ(m.MisplacedList().rows.back().hours, 18);

  OpenedDistribution under;
  // teachersUnderSubjects puts each department's teacher rows and teachers' total into the
  // subjects list, right after that department's total.
  ASSERT_TRUE(under.Open(school, {.teachersUnderSubjects = true}));
  EXPECT_EQ(Rows(under.model->SubjectsList()),
            (std::vector<std::string>{
                "[\"heading\", 0]", "[\"level\", 0, 1, 13, 4, [[0, 3, 1], [3, 1, 0]]]",
                "[\"level\", 0, 2, 3, 0, [[1, 1, 0]]]", "[\"total\", 0, 18, 6]",
                "[\"teacher\", 1, 0, 11, [[0, 2], [1, 1]]]", "[\"teacher\", 3, 10, 1, [[3, 1]]]",
                "[\"teachers_total\", 0, 10, 12]", "[\"heading\", 5]", "[\"total\", 5, 0, 0]",
                "[\"teachers_total\", 5, 0, 0]"}));
}

TEST_F(HandWorkedSchoolTest, FindEntryGivesTheFirstOfARunOrThePlace) {
  ASSERT_TRUE(o.Open(school));
  const DistributionModel& m = *o.model;
  auto owner = [](int t, int d) { return DistributionEntry::Owner(t, d); };
  // Sorted entries as (teacher, department, subject): 0 (0,0,0), 1 (0,0,4), 2 (0,1,2), 3 (0,63,3),
  // 4 and 5 (1,0,0), 6 (1,0,1), 7 (2,1,2), 8 (2,1,0), 9 (3,0,3).
  EXPECT_EQ(m.FindEntry(owner(1, 0)), 4);
  EXPECT_EQ(m.FindEntry(owner(1, 0), m.SubjectPosition(0)), 4);
  // Given a subject position, the search finds that subject within the owner's run: subject 1 is
  // at 6. Teacher 2 shows subject 2 first, so it is at 7.
  EXPECT_EQ(m.FindEntry(owner(1, 0), m.SubjectPosition(1)), 6);
  EXPECT_EQ(m.FindEntry(owner(2, 1), m.SubjectPosition(2)), 7);
  EXPECT_EQ(m.FindEntry(owner(0, 1)), 2);
  EXPECT_EQ(m.FindEntry(owner(0, 5)), 3);  // none: where it would be
  // A teacher past the last one gives 10, the entry count, one past the end.
  EXPECT_EQ(m.FindEntry(owner(4, 0)), 10);
}

TEST_F(HandWorkedSchoolTest, NormalisingFollowsTeachersAndRepairsDamagedDepartments) {
  school.Teacher(1).SetLevel(5);  // moved since the distribution was made
  school.AddEntry(2, 100, 1);     // damaged: teacher 2 belongs to department 1
  school.AddEntry(0, 100, 1);     // damaged, no teacher
  // Teacher 1's entries (4 + 4 + 3 = 11 hours) leave department 0 (18 → 7) for 5. Teacher 2's
  // damaged entry joins department 1 (12 + 3 = 15), and the unassigned damaged one goes to 63 (1 +
  // 3 = 4).
  ASSERT_TRUE(o.Open(school));
  const DistributionModel& m = *o.model;
  EXPECT_EQ(m.DepartmentHours(5), 11);
  EXPECT_EQ(m.DepartmentHours(0), 7);
  EXPECT_EQ(m.DepartmentHours(1), 15);
  EXPECT_EQ(m.DepartmentHours(63), 4);
  EXPECT_EQ(m.TeacherCount(5), 1);
  for (const DistributionEntry& e : o.Entries()) {
    EXPECT_LT(e.Department(), 64);
    if (e.IsAssigned()) {
      EXPECT_EQ(e.Department(), o.doc.TeacherAt(e.Teacher()).Level());
    }
  }
  // Teacher 1's entries went with him; damaged unassigned entries are NoDepartment entries.
  std::vector<DistributionEntry> entries = o.Entries();
  // Exactly one (0, 63, 1): the repaired unassigned entry, since TUT's entry already in 63 is
  // subject 3.
  EXPECT_EQ(std::count(entries.begin(), entries.end(), DistributionEntry::Make(0, 63, 1)), 1);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), DistributionEntry::Make(1, 5, 0)), 2);
}

TEST(DistributionModelTest, EdgeCasesOfTheTotals) {
  TodFileBuilder b;
  b.SetLabel(LevelLabelIndex(kTeachers, 3), "FIS  Fisica");
  int s4h = b.AddSubject("FIS", "Fisica", 1, 3, "4");
  int none = b.AddSubject("OTR", "Otra", 1, 64, "1");
  int idle = b.AddTeacher("IDL", "Sin horas", 3, 0);
  int fixed = b.AddTeacher("FIJ", "Fijo", 3, 18);
  int heavy = b.AddTeacher("MUC", "Muchas", 7, 0);
  for (int i = 0; i < 3; ++i) b.AddEntry(idle, 3, s4h);
  for (int i = 0; i < 3; ++i) b.AddEntry(fixed, 3, s4h);
  for (int i = 0; i < 70; ++i) b.AddEntry(heavy, 7, s4h);  // 280 hours
  b.AddEntry(0, 3, none);
  b.AddEntry(0, 3, none);
  SetDepartmentBits(b, tod::kDepartmentSelectionOffset, {3});
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(b));
  const DistributionModel& m = *o.model;
  // Idle has weekly 0 and contributes its load of 3 × 4 = 12. Fixed has weekly 18, above its load
  // of 12, and contributes 18. Together they make 30.
  EXPECT_EQ(m.StaffContribution(idle), 12);
  EXPECT_EQ(m.StaffContribution(fixed), 18);
  EXPECT_EQ(m.StaffHours(3), 30);
  EXPECT_EQ(m.TeacherLoad(heavy), 280);
  // The capped load is what counts as staff, so department 7 has 280 hours against 255 staff
  // hours: surplus 25.
  EXPECT_EQ(m.CappedLoad(heavy), 255);
  EXPECT_EQ(m.StaffHours(7), 255);
  EXPECT_EQ(m.Surplus(7), 25);
  // Two identical unassigned entries are one cell of 2 and 2; a subject of no department is
  // misplaced although all its entries are in one department.
  EXPECT_EQ(Rows(m.SubjectsList())[1], "[\"level\", 3, 1, 26, 2, [[0, 6, 0], [1, 2, 2]]]");
  // In the level row above, the 26 hours are 6 × 4 + 2 × 1, and the 2 unassigned are the two OTR
  // entries.
  EXPECT_TRUE(m.IsMisplaced(none));
  EXPECT_TRUE(m.IsMisplaced(s4h));                        // taught in department 7 too
  EXPECT_EQ(Listed(m, false), (std::vector<int>{3, 7}));  // 7 has no label but a teacher
}

TEST(DistributionModelTest, EmptyDistributionShowsOnlyHeadingsAndTotals) {
  TodFileBuilder empty;
  empty.SetLabel(LevelLabelIndex(kTeachers, 0), "MAT  Matematicas");
  empty.SetLabel(LevelLabelIndex(kTeachers, 5), "EMP  Vacio");
  empty.AddSubject("MAT1", "Matematicas 1", 1, 9, "22");
  empty.AddTeacher("ANA", "Ana", 2, 7);
  // Departments 0 and 5 have only labels, 2 only a teacher and 9 only a subject; all four are
  // selected and listed.
  SetDepartmentBits(empty, tod::kDepartmentSelectionOffset, {0, 2, 5, 9});
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(empty));
  const DistributionModel& m = *o.model;
  EXPECT_EQ(Listed(m, false), (std::vector<int>{0, 2, 5, 9}));
  for (int d = 0; d < 64; ++d) EXPECT_EQ(m.DepartmentHours(d), 0);
  // Department 2 has no hours, but ANA's weekly 7 counts as staff: 0 - 7 = -7.
  EXPECT_EQ(m.Surplus(2), -7);
  EXPECT_EQ(m.TotalRow().hours, 0);
  for (const DistributionRow& row : m.SubjectsList().rows) {
    EXPECT_TRUE(row.kind == RowKind::kDepartmentHeading || row.kind == RowKind::kDepartmentTotal);
  }
  // Eight rows: a heading and a total for each of the four departments.
  EXPECT_EQ(m.SubjectsList().rows.size(), 8u);
  EXPECT_EQ(Rows(m.MisplacedList()).size(), 0u);
  EXPECT_EQ(o.doc.distribution, (std::vector<uint8_t>{0xFF, 0xFF}));
}

// The misplaced subjects list: two passes with the highlighted department and the ordering by
// own department.
TEST(DistributionModelTest, MisplacedListOrders) {
  TodFileBuilder b;
  // Own departments are 2, 0, 64 and 1. Each subject is taught once elsewhere: m0 in 1, m1 in 3,
  // m2 and m3 in 0.
  int m0 = b.AddSubject("M0", "", 1, 2, "1");
  int m1 = b.AddSubject("M1", "", 1, 0, "1");
  int m2 = b.AddSubject("M2", "", 1, 64, "1");
  int m3 = b.AddSubject("M3", "", 1, 1, "1");
  b.AddEntry(0, 1, m0);
  b.AddEntry(0, 3, m1);
  b.AddEntry(0, 0, m2);
  b.AddEntry(0, 0, m3);
  auto order = [&](DistributionViewOptions options, int highlight) {
    OpenedDistribution o;
    EXPECT_TRUE(o.Open(b, options, highlight));
    return o.model->MisplacedSubjects();
  };
  // The default order goes by own department: m1 (0), m3 (1), m0 (2), m2 (64). Data order is index
  // order.
  EXPECT_EQ(order({}, kNoHighlight), (std::vector<int>{m1, m3, m0, m2}));
  EXPECT_EQ(order({.misplacedInDataOrder = true}, kNoHighlight),
            (std::vector<int>{m0, m1, m2, m3}));
  // kHighlightFirst brings the subjects touching department 0 to the front: m1 by its own
  // department, m3 and m2 by their entries. Each pass keeps its order, and m0 follows.
  EXPECT_EQ(order({}, kHighlightFirst | 0), (std::vector<int>{m1, m3, m2, m0}));
  EXPECT_EQ(order({.misplacedInDataOrder = true}, kHighlightFirst | 0),
            (std::vector<int>{m1, m2, m3, m0}));
  // With 63 highlighted, m2, whose own department is 64, comes first.
  EXPECT_EQ(order({}, kHighlightFirst | 63), (std::vector<int>{m2, m1, m3, m0}));

  OpenedDistribution o;
  // A highlight without kHighlightFirst keeps the default order and only marks rows and cells.
  ASSERT_TRUE(o.Open(b, {}, 0));
  const DistributionList& list = o.model->MisplacedList();
  std::vector<bool> highlighted;
  for (const DistributionRow& row : list.rows) {
    if (row.kind != RowKind::kSubjectRow) continue;
    highlighted.push_back(row.highlighted);
    // A cell is highlighted exactly when it is department 0's.
    EXPECT_EQ(list.CellsOf(row)[0].highlighted, list.CellsOf(row)[0].index == 0);
  }
  EXPECT_EQ(highlighted, (std::vector<bool>{true, true, false, true}));  // m1 m3 m0 m2
}

// A subject of several departments (63) or of none (64) waits in the misplaced list with 0 and 0
// until it has entries; a subject of a department of its own without entries is not listed.
TEST(DistributionModelTest, MisplacedListHoldsSubjectsWithoutDepartmentEvenWithoutEntries) {
  TodFileBuilder b;
  int placed = b.AddSubject("MAT", "", 1, 0, "22");
  int none = b.AddSubject("REL", "", 1, 64, "1");
  int several = b.AddSubject("TUT", "", 1, 63, "1");
  int idle = b.AddSubject("FIS", "", 1, 2, "1");
  int taught = b.AddSubject("AED", "", 1, 64, "22");
  b.AddEntry(0, 0, placed);
  b.AddEntry(0, 0, taught);
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(b));
  DistributionModel& m = *o.model;
  EXPECT_TRUE(m.IsMisplaced(none));
  EXPECT_TRUE(m.IsMisplaced(several));
  EXPECT_FALSE(m.IsMisplaced(idle));
  EXPECT_FALSE(m.IsMisplaced(placed));
  // By own department: 63 before the two of 64, which keep their display order.
  EXPECT_EQ(m.MisplacedSubjects(), (std::vector<int>{several, none, taught}));
  // The two subjects without entries show 0 hours and no cells. taught's single unassigned entry
  // in department 0 gives 4 and 4.
  EXPECT_EQ(Rows(m.MisplacedList()),
            (std::vector<std::string>{"[\"subject\", 2, 0, 0, []]", "[\"subject\", 1, 0, 0, []]",
                                      "[\"subject\", 4, 4, 4, [[0, 1, 1]]]"}));
  EXPECT_EQ(m.MisplacedTotals().hours, 4);

  // Its only entry removed, the subject of no department stays with 0 and 0.
  DistributionTable table(o.doc.distribution);
  // The entry is removed through the table, behind the model's back, so the model is refreshed
  // before it is queried.
  for (int i = 0; i < table.Count(); ++i) {
    if (table.At(i).Subject() == taught) table.Remove(i);
  }
  m.RefreshDistribution(true);
  EXPECT_EQ(m.MisplacedSubjects(), (std::vector<int>{several, none, taught}));
  EXPECT_EQ(Rows(m.MisplacedList())[2], "[\"subject\", 4, 0, 0, []]");
  EXPECT_EQ(m.MisplacedTotals().hours, 0);
  // The list's total row drops to 0 together with MisplacedTotals.
  EXPECT_EQ(m.MisplacedList().rows.back().hours, 0);
}

// Every subject of a converted old file has no department and no entries: the misplaced list is
// the list of subjects still to be given a department.
TEST(DistributionModelTest, SubjectsAllWithoutDepartmentAreAllMisplaced) {
  TodFileBuilder b;
  // All three subjects have department 64 and none has an entry.
  for (const char* name : {"A1", "B1", "C1"}) b.AddSubject(name, "", 1, 64, "1");
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(b));
  EXPECT_EQ(o.model->MisplacedSubjects(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(o.model->MisplacedList().rows.size(), 5u);  // heading, three subjects, total
}

// A selection change takes the list's selection as the whole stored set: a department selected
// in the file but not listed loses its bit and does not open selected once it is listed.
TEST_F(HandWorkedSchoolTest, SelectingDepartmentsClearsTheBitsOfUnlistedOnes) {
  SetDepartmentBits(school, tod::kDepartmentSelectionOffset, {0, 5, 40});
  ASSERT_TRUE(o.Open(school));
  EXPECT_EQ(Listed(*o.model, false), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(o.doc.DepartmentSelection(),
            (uint64_t{1} << 0) | (uint64_t{1} << 5) | (uint64_t{1} << 40));
  // The flags map in order onto the listed departments 0, 1 and 5, giving the bits of 1 and 5
  // only.
  o.model->SelectListedDepartments({false, true, true});
  EXPECT_EQ(Listed(*o.model, true), (std::vector<int>{1, 5}));
  EXPECT_EQ(o.doc.DepartmentSelection(), (uint64_t{1} << 1) | (uint64_t{1} << 5));
  // Changing the selection stores the bits without marking the data modified.
  EXPECT_FALSE(o.doc.modified.IsDataModified());
}

TEST_F(HandWorkedSchoolTest, OpeningRemovesDuplicateThenOrphanNotes) {
  school.AddNote(DistributionEntry::Owner(1, 0), 0, "celda ANA MAT1");
  // This note, "segunda" and "tercera" share the same teacher-row item. The first two are removed
  // as duplicates and the last is kept.
  school.AddNote(DistributionEntry::Owner(2, 0), kTeacherRowItem, "primera");
  school.AddNote(DistributionEntry::Owner(1, 0), 2, "ANA sin LEN1");  // orphan: teacher
  school.AddNote(DistributionEntry::Owner(0, 1), 0, "LEN con MAT1");  // kept: t2 gives it
  // Department 0 gives no subject 2, so this cell note is orphaned.
  school.AddNote(DistributionEntry::Owner(0, 0), 2, "MAT sin LEN1");  // orphan: department
  school.AddNote(DistributionEntry::Owner(0, 0), kLevelRowItem + 2, "nivel 2");
  // Department 1 has no level-2 row to carry this note.
  school.AddNote(DistributionEntry::Owner(0, 1), kLevelRowItem + 2, "LEN sin nivel 2");  // orphan
  // Kept, because department 0 counts level 63 (REL).
  school.AddNote(DistributionEntry::Owner(0, 1), kLevelRowItem + 63, "nivel 63");
  // Department 9's heading, total and teachers' total notes are kept although the department has
  // nothing to show.
  school.AddNote(DistributionEntry::Owner(0, 9), kHeadingItem, "cabecera");
  school.AddNote(DistributionEntry::Owner(0, 9), kTotalItem, "total");
  school.AddNote(DistributionEntry::Owner(40, 0), kTeacherRowItem, "fila");
  school.AddNote(DistributionEntry::Owner(0, 9), kTeachersTotalItem, "profesores");
  school.AddNote(DistributionEntry::Owner(2, 0), kTeacherRowItem, "segunda");
  school.AddNote(DistributionEntry::Owner(2, 0), kTeacherRowItem, "tercera");
  ASSERT_TRUE(o.Open(school));
  // Duplicates are reported first, then orphans, each in a notice of its own.
  ASSERT_EQ(o.notice.shown.size(), 2u);
  EXPECT_EQ(o.notice.shown[0].form, RemovedNotesForm::kDuplicates);
  ASSERT_EQ(o.notice.shown[0].notes.size(), 2u);
  EXPECT_EQ(o.notice.shown[0].notes[0].text, "primera");
  EXPECT_EQ(o.notice.shown[0].notes[0].department, 1);  // teacher 2's department
  EXPECT_EQ(o.notice.shown[0].notes[1].text, "segunda");
  EXPECT_EQ(o.notice.shown[1].form, RemovedNotesForm::kOrphans);
  std::vector<std::string> orphans;
  for (const RemovedNote& n : o.notice.shown[1].notes) orphans.push_back(n.text);
  EXPECT_EQ(orphans, (std::vector<std::string>{"ANA sin LEN1", "MAT sin LEN1", "LEN sin nivel 2"}));
  std::vector<std::string> left;
  for (const NoteRecord& r : o.model->Notes().Records()) left.emplace_back(r.text);
  EXPECT_EQ(left, (std::vector<std::string>{"celda ANA MAT1", "LEN con MAT1", "nivel 2", "nivel 63",
                                            "cabecera", "total", "fila", "profesores", "tercera"}));
  // Removing notes on open counts as a data change, unlike the sort alone.
  EXPECT_TRUE(o.doc.modified.IsDataModified());
  EXPECT_TRUE(o.model->DepartmentHasNotes(9));
  EXPECT_TRUE(o.model->DepartmentHasNotes(1));  // teacher 2's row
  EXPECT_FALSE(o.model->DepartmentHasNotes(5));
}

TEST_F(HandWorkedSchoolTest, RefreshAfterAChangeSortsRemovesOrphansAndKeepsRowNumbers) {
  // Item 1 is ANA's MAT2 cell; the second note sits on her teacher row.
  school.AddNote(DistributionEntry::Owner(1, 0), 1, "MAT2 de ANA");
  school.AddNote(DistributionEntry::Owner(1, 0), kTeacherRowItem, "ANA");
  ASSERT_TRUE(o.Open(school));
  EXPECT_TRUE(o.notice.shown.empty());
  EXPECT_FALSE(o.doc.modified.IsDataModified());
  DistributionList& subjects = o.model->MutableList(ListKind::kSubjects);
  // These row positions are checked again after the refresh.
  subjects.selectedRow = 5;
  subjects.topRow = 2;
  o.model->MutableList(ListKind::kMisplaced).selectedRow = 3;

  // Teacher 1 gives up MAT2: the entry becomes unassigned in department 0.
  DistributionTable table(o.doc.distribution);
  // Index 6 holds (1, 0, 1), teacher 1's MAT2 entry.
  table.Set(6, DistributionEntry::Make(0, 0, 1));
  o.model->RefreshDistribution(true);
  EXPECT_TRUE(o.doc.modified.IsDataModified());
  // Resorted, it lands at index 1: same teacher 0 and department 0, with level 2 falling between
  // subject 0 at level 1 and subject 4 at level 63.
  EXPECT_EQ(Triples(o.Entries())[1], (Triple{0, 0, 1}));
  ASSERT_EQ(o.notice.shown.size(), 1u);
  EXPECT_EQ(o.notice.shown[0].form, RemovedNotesForm::kOrphans);
  EXPECT_EQ(o.notice.shown[0].notes[0].text, "MAT2 de ANA");
  EXPECT_EQ(o.model->Notes().Records().size(), 1u);  // the teacher's row note stays
  // Department 0's unassigned hours go 6 + 3 = 9, and teacher 1's load goes 11 - 3 = 8.
  EXPECT_EQ(o.model->UnassignedHours(0), 9);
  EXPECT_EQ(o.model->TeacherLoad(1), 8);
  EXPECT_EQ(o.model->SubjectsList().selectedRow, 5);
  EXPECT_EQ(o.model->SubjectsList().topRow, 2);
  EXPECT_EQ(o.model->MisplacedList().selectedRow, 3);
  EXPECT_EQ(Rows(o.model->SubjectsList())[2], "[\"level\", 0, 2, 3, 3, [[1, 1, 1]]]");
}

// The sort gives the order of an insertion sort with binary search by the entry order.
TEST(DistributionModelTest, SortMatchesTheInsertionSortByTheEntryOrder) {
  // A fixed seed makes the school and the expected order the same on every run.
  std::mt19937 random(7);
  TodFileBuilder b;
  constexpr int kSubjectCount = 40;
  for (int s = 0; s < kSubjectCount; ++s)
    b.AddSubject("S", "", static_cast<int>(random() % 4), 0, "1");
  std::vector<int> order(kSubjectCount);
  for (int s = 0; s < kSubjectCount; ++s) order[s] = s;
  std::shuffle(order.begin(), order.end(), random);
  // Display positions are a shuffle of the indices, so the order really depends on PositionOf and
  // not on the subject index.
  for (int p = 0; p < kSubjectCount; ++p) b.Subject(p).SetOrderEntry(order[p]);
  for (int t = 1; t <= 6; ++t) b.AddTeacher("T", "", t % 3, 0);
  // Teacher 0's entries are unassigned and get a random department from 0 to 3; the other
  // teachers' entries use their level t % 3.
  for (int i = 0; i < 400; ++i) {
    int t = static_cast<int>(random() % 7);
    b.AddEntry(t, t == 0 ? static_cast<int>(random() % 4) : t % 3,
               static_cast<int>(random() % kSubjectCount));
  }
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(b));

  // The same bytes are read into a separate document, giving the entries as read, which the
  // insertion sort below then orders.
  std::vector<uint8_t> original = b.Build();
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(ReadTimetableBytes(original, "x.tod", doc, ui, {}), 1);
  DistributionTable table(doc.distribution);
  std::vector<DistributionEntry> expected;
  for (int i = 0; i < table.Count(); ++i) expected.push_back(table.At(i));
  auto less = [&](DistributionEntry a, DistributionEntry c) {
    if (a.Teacher() != c.Teacher()) return a.Teacher() < c.Teacher();
    // Entries with a teacher never compare by department, since their department follows the
    // teacher.
    if (!a.IsAssigned() && a.Department() != c.Department()) return a.Department() < c.Department();
    int la = doc.SubjectAt(a.Subject()).Level(), lc = doc.SubjectAt(c.Subject()).Level();
    if (la != lc) return la < lc;
    return doc.PositionOf(kSubjects, a.Subject()) < doc.PositionOf(kSubjects, c.Subject());
  };
  for (size_t i = 1; i < expected.size(); ++i) {
    DistributionEntry e = expected[i];
    // upper_bound places an entry after its equals, so equal entries keep their read order. The
    // model's sort must keep that same order for the triples to match.
    size_t place =
        std::upper_bound(expected.begin(), expected.begin() + i, e, less) - expected.begin();
    std::move_backward(expected.begin() + place, expected.begin() + i, expected.begin() + i + 1);
    expected[place] = e;
  }
  EXPECT_EQ(Triples(o.Entries()), Triples(expected));
}

}  // namespace
}  // namespace zekodis

namespace zekodis {
namespace {

// A damaged file may name subjects and teachers beyond the tables: they read as record 0 and
// nothing is read outside the tables.
TEST(DistributionModelTest, IndicesBeyondTheTablesAreSafe) {
  TodFileBuilder b;
  b.AddSubject("S0", "", 2, 0, "3");
  b.AddTeacher("T1", "", 0, 0);
  // Teacher 300 and subjects 4095 and 4000 lie beyond the tables.
  b.AddEntry(300, 0, 4095);
  b.AddEntry(0, 0, 4000);
  b.AddEntry(1, 0, 0);
  b.AddNote(300, 4095, "lejos");
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(b));
  // Subjects 4095 and 4000 read as subject 0, with 3 hours. Department 0 gets 3 from (0, 0, 4000)
  // and 3 from (1, 0, 0), while teacher 300's entry goes to 63.
  EXPECT_EQ(o.model->DepartmentHours(0), 3 + 3);
  EXPECT_EQ(o.model->DepartmentHours(63), 3);  // teacher 300 reads as "Sin profesor", level 63
  EXPECT_EQ(o.model->TeacherLoad(300), 3);
  // Beyond the table, the position is the index itself.
  EXPECT_EQ(o.model->SubjectPosition(4000), 4000);
  EXPECT_EQ(o.model->Notes().Records().size(), 1u);  // teacher 300 does have subject 4095
}

}  // namespace
}  // namespace zekodis
