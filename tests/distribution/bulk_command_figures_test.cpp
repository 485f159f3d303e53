// The commands that change many entries at once refresh only what they touched; the figures
// they leave must be the hand-worked ones and those of a model that counts the same table from
// scratch. The hand-worked school (support/distribution_fixture.h): MAT1 4 h, MAT2 3 h, LEN1 4 h,
// TUT 1 h (own department none), REL 2 h (level 63); ANA (dept 0, weekly 0), LUIS (1, 18), EVA
// (0, 10); departments 0 and 5 selected.
//
// Opened: dept 0 holds 18 h (6 without teacher), ANA teaches 4 + 4 + 3 = 11, so staff 11 + 10;
// dept 1 holds 12 h (4 without teacher), staff 18; dept 63 holds TUT, 1 h; MAT1 (an entry in
// LEN) and TUT are misplaced: 4 x 4 + 2 x 1 = 18 h, of them 4 + 1 = 5 without teacher.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "distribution/distribution_commands.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

struct DepartmentCase {
  int department;
  int hours, unassigned, assigned, staff;
};

// A level row: department, level, hours, unassigned hours and its cells (subject, entries,
// unassigned entries) in display order.
struct LevelCase {
  int department, level, hours, unassigned;
  std::vector<std::array<int, 3>> cells;
};

struct Expected {
  std::vector<DepartmentCase> departments;
  std::array<int, 4> loads;  // teachers 0..3
  MisplacedFigures misplaced;
  std::vector<int> misplacedSubjects;  // in the list's order
  std::vector<LevelCase> levels;
};

struct Case {
  const char* name;
  int which;  // 0 ClearDepartmentTeachers, 1 ClearChosenTeachers (LUIS), 2 MoveUnassigned to 5
  Expected after;
};

void ExpectFigures(const DistributionModel& m, const Expected& e) {
  for (const DepartmentCase& d : e.departments) {
    SCOPED_TRACE(d.department);
    EXPECT_EQ(m.DepartmentHours(d.department), d.hours);
    EXPECT_EQ(m.UnassignedHours(d.department), d.unassigned);
    EXPECT_EQ(m.AssignedHours(d.department), d.assigned);
    EXPECT_EQ(m.StaffHours(d.department), d.staff);
    EXPECT_EQ(m.Surplus(d.department), d.hours - d.staff);
  }
  for (int t = 0; t < 4; ++t) EXPECT_EQ(m.TeacherLoad(t), e.loads[t]) << "teacher " << t;
  EXPECT_EQ(m.MisplacedTotals().hours, e.misplaced.hours);
  EXPECT_EQ(m.MisplacedTotals().unassignedHours, e.misplaced.unassignedHours);
  EXPECT_EQ(m.MisplacedSubjects(), e.misplacedSubjects);
  for (const LevelCase& l : e.levels) {
    SCOPED_TRACE(testing::Message() << "level " << l.level << " of " << l.department);
    LevelCounts counts = m.LevelRowCounts(l.department, l.level);
    EXPECT_EQ(counts.hours, l.hours);
    EXPECT_EQ(counts.unassignedHours, l.unassigned);
    std::vector<std::array<int, 3>> cells;
    for (const DistributionCell& c : counts.cells)
      cells.push_back({c.index, c.entries, c.unassigned});
    EXPECT_EQ(cells, l.cells);
  }
}

// Every figure of the two models, department by department and subject by subject.
void ExpectSameFigures(const DistributionModel& a, const DistributionModel& b) {
  for (int d = 0; d < kDepartmentValues; ++d) {
    SCOPED_TRACE(d);
    const DepartmentFigures& x = a.Department(d);
    const DepartmentFigures& y = b.Department(d);
    EXPECT_EQ(x.hours, y.hours);
    EXPECT_EQ(x.unassigned, y.unassigned);
    EXPECT_EQ(x.assigned, y.assigned);
    EXPECT_EQ(x.staffHours, y.staffHours);
    EXPECT_EQ(x.weeklyTotal, y.weeklyTotal);
    EXPECT_EQ(x.teacherCount, y.teacherCount);
    for (int level = 0; level < kDepartmentValues; ++level) {
      LevelCounts p = a.LevelRowCounts(d, level);
      LevelCounts q = b.LevelRowCounts(d, level);
      EXPECT_EQ(p.hours, q.hours);
      EXPECT_EQ(p.unassignedHours, q.unassignedHours);
      EXPECT_EQ(p.cells.size(), q.cells.size());
    }
  }
  for (int t = 0; t < 4; ++t) EXPECT_EQ(a.TeacherLoad(t), b.TeacherLoad(t));
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(a.IsMisplaced(s), b.IsMisplaced(s)) << s;
    EXPECT_EQ(a.SubjectSpread(s).entries, b.SubjectSpread(s).entries) << s;
    EXPECT_EQ(a.SubjectSpread(s).unassigned, b.SubjectSpread(s).unassigned) << s;
  }
  EXPECT_EQ(a.MisplacedTotals().hours, b.MisplacedTotals().hours);
  EXPECT_EQ(a.MisplacedTotals().unassignedHours, b.MisplacedTotals().unassignedHours);
  EXPECT_EQ(a.MisplacedSubjects(), b.MisplacedSubjects());
  for (auto list : {&DistributionModel::SubjectsList, &DistributionModel::TeachersList,
                    &DistributionModel::NoDepartmentList, &DistributionModel::MisplacedList}) {
    const DistributionList& p = (a.*list)();
    const DistributionList& q = (b.*list)();
    ASSERT_EQ(p.rows.size(), q.rows.size());
    for (size_t r = 0; r < p.rows.size(); ++r) {
      EXPECT_EQ(p.rows[r].hours, q.rows[r].hours) << r;
      EXPECT_EQ(p.rows[r].unassignedHours, q.rows[r].unassignedHours) << r;
      EXPECT_EQ(p.rows[r].load, q.rows[r].load) << r;
      EXPECT_EQ(p.rows[r].cellCount, q.rows[r].cellCount) << r;
    }
  }
}

TEST(BulkCommandFiguresTest, FiguresAfterABulkCommandAreThoseOfACountFromScratch) {
  const Case cases[] = {
      // Yes: every entry of ANA and EVA loses its teacher, TUT (own none) goes to 63. Dept 0:
      // MAT1 x3, MAT2, REL = 12 + 3 + 2 = 17 h, all without teacher; ANA now counts 0, EVA 10.
      // MAT1 (3 in 0, 1 in 1) is still misplaced: 16 h, 12 without teacher; TUT x2 in 63.
      {"ClearDepartmentTeachers",
       0,
       {{{0, 17, 17, 0, 10}, {1, 12, 4, 8, 18}, {63, 2, 2, 0, 0}, {5, 0, 0, 0, 0}},
        {0, 0, 8, 0},
        {18, 14},
        {0, 3},
        {{0, 1, 12, 12, {{0, 3, 3}}}, {0, 2, 3, 3, {{1, 1, 1}}}, {63, 1, 2, 2, {{3, 2, 2}}}}}},
      // LUIS's MAT1 back to 0 and his LEN1 stays in 1: dept 0 16 + 3 + 2 + 1 = 22 h, 10 without
      // teacher; dept 1 LEN1 x2, 8 h without teacher. MAT1 is no longer misplaced.
      {"ClearChosenTeachers",
       1,
       {{{0, 22, 10, 12, 21}, {1, 8, 8, 0, 18}, {63, 1, 1, 0, 0}},
        {0, 11, 0, 1},
        {2, 1},
        {3},
        {{0, 1, 17, 8, {{0, 4, 2}, {3, 1, 0}}}, {1, 1, 8, 8, {{2, 2, 2}}}}}},
      // Every entry without teacher to EMP (5): MAT1, REL, LEN1, TUT, 11 h; 0 keeps 12 h, 1 8 h.
      // Misplaced: MAT1 16/4, LEN1 8/4, TUT 2/1, REL 2/2, listed by own department (MAT1 and
      // REL of 0, LEN1 of 1, TUT of none). Level 1 of EMP in display order: LEN1, MAT1, TUT.
      {"MoveUnassigned",
       2,
       {{{0, 12, 0, 12, 21}, {1, 8, 0, 8, 18}, {5, 11, 11, 0, 0}, {63, 0, 0, 0, 0}},
        {0, 11, 8, 1},
        {28, 11},
        {0, 4, 2, 3},
        {{5, 1, 9, 9, {{2, 1, 1}, {0, 1, 1}, {3, 1, 1}}}, {0, 1, 9, 0, {{0, 2, 0}, {3, 1, 0}}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistributionSession s(HandWorkedSchool());
    DistributionCommands commands(*s.o.model, s.undo, s.o.ui);
    CommandResult r = c.which == 0   ? commands.ClearDepartmentTeachers(kAnswerYes)
                      : c.which == 1 ? commands.ClearChosenTeachers({2}, kAnswerYes)
                                     : commands.MoveUnassigned({0, 1, 2, 3, 4}, 5, false);
    ASSERT_EQ(r.outcome, CommandOutcome::kDone);
    ExpectFigures(*s.o.model, c.after);
    OpenedDistribution scratch;
    ASSERT_TRUE(scratch.Open(HandWorkedSchool()));
    scratch.doc.distribution = s.o.doc.distribution;
    scratch.model->Open();
    ExpectSameFigures(*s.o.model, *scratch.model);
  }
}

}  // namespace
}  // namespace zekodis
