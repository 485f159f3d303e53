// The rows of the main frame's listing of the whole distribution, the label presets and the
// labels kept for the run.
#include "distribution/general_listing.h"

#include <gtest/gtest.h>

#include "shell/messages.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

struct RowSketch {
  RowKind kind;
  int department;
  int levelOrTeacher;
  int first;                              // hours, or weekly hours
  int second;                             // unassigned hours, or load
  std::vector<std::array<int, 3>> cells;  // subject, entries, unassigned

  friend bool operator==(const RowSketch&, const RowSketch&) = default;
};

std::vector<RowSketch> Sketch(const DistributionList& list) {
  std::vector<RowSketch> out;
  for (const DistributionRow& r : list.rows) {
    RowSketch s{r.kind, r.department, -1, 0, 0, {}};
    if (r.kind == RowKind::kLevelRow) s.levelOrTeacher = r.level;
    if (r.kind == RowKind::kTeacherRow) s.levelOrTeacher = r.teacher;
    if (r.kind == RowKind::kLevelRow || r.kind == RowKind::kDepartmentTotal) {
      s.first = r.hours;
      s.second = r.unassignedHours;
    } else if (r.kind == RowKind::kTeacherRow || r.kind == RowKind::kTeachersTotal) {
      s.first = r.weeklyHours;
      s.second = r.load;
    }
    for (const DistributionCell& c : list.CellsOf(r))
      s.cells.push_back({c.index, c.entries, c.unassigned});
    out.push_back(s);
  }
  return out;
}

constexpr RowKind kHeading = RowKind::kDepartmentHeading;
constexpr RowKind kLevel = RowKind::kLevelRow;
constexpr RowKind kTotal = RowKind::kDepartmentTotal;
constexpr RowKind kTeacher = RowKind::kTeacherRow;
constexpr RowKind kTeachersTotal = RowKind::kTeachersTotal;

// The hand-worked school (distribution_fixture.h) with a fourth teacher, PEP (weekly 6), in
// department 5, which has no entries, and department 7 labelled but empty.
// Department 0: MAT1 (s0, 4 h) three times (ANA twice, once unassigned) and TUT (s3, 1 h) by EVA
// at level 1 (13 h, 4 unassigned); MAT2 (s1, 3 h) by ANA at level 2; REL (s4, level 63, 2 h)
// unassigned, in the total only: 18 h, 6 unassigned. ANA: weekly 0, load 11, runs MAT1 x2 then
// MAT2; EVA: weekly 10, load 1. Assigned 12.
// Department 1: LEN1 (s2, display position 0) twice, once unassigned, and MAT1 once by LUIS:
// 12 h, 4 unassigned; LUIS weekly 18, load 8, runs LEN1 then MAT1.
// Department 63 (TUT unassigned) is no part of the listing.
TEST(WholeDistributionListing, DepartmentByDepartmentWithTheirTeachers) {
  TodFileBuilder b = HandWorkedSchool();
  b.AddTeacher("PEP", "Pep", 5, 6);
  b.SetLabel(LevelLabelIndex(kTeachers, 7), "VAC  Vacio");
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(b));
  const std::vector<RowSketch> expected = {
      {kHeading, 0, -1, 0, 0, {}},
      {kLevel, 0, 1, 13, 4, {{0, 3, 1}, {3, 1, 0}}},
      {kLevel, 0, 2, 3, 0, {{1, 1, 0}}},
      {kTotal, 0, -1, 18, 6, {}},
      {kTeacher, 0, 1, 0, 11, {{0, 2, 0}, {1, 1, 0}}},
      {kTeacher, 0, 3, 10, 1, {{3, 1, 0}}},
      {kTeachersTotal, 0, -1, 10, 12, {}},
      {kHeading, 1, -1, 0, 0, {}},
      {kLevel, 1, 1, 12, 4, {{2, 2, 1}, {0, 1, 0}}},
      {kTotal, 1, -1, 12, 4, {}},
      {kTeacher, 1, 2, 18, 8, {{2, 1, 0}, {0, 1, 0}}},
      {kTeachersTotal, 1, -1, 18, 8, {}},
      {kHeading, 5, -1, 0, 0, {}},
      {kTeacher, 5, 4, 6, 0, {}},
      {kTeachersTotal, 5, -1, 6, 0, {}},
  };
  EXPECT_EQ(Sketch(WholeDistributionListing(*o.model)), expected);
}

// Entries of a department without teachers: its level rows, its total and a teachers' total.
TEST(WholeDistributionListing, EntriesWithoutTeachersStillEndWithTheTeachersTotal) {
  TodFileBuilder b;
  b.AddSubject("ECO", "Economia", 1, 4, "11");
  b.AddEntry(0, 4, 0);
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(b));
  const std::vector<RowSketch> expected = {
      {kHeading, 4, -1, 0, 0, {}},
      {kLevel, 4, 1, 2, 2, {{0, 1, 1}}},
      {kTotal, 4, -1, 2, 2, {}},
      {kTeachersTotal, 4, -1, 0, 0, {}},
  };
  EXPECT_EQ(Sketch(WholeDistributionListing(*o.model)), expected);
}

TEST(ListingLabels, PresetsOfEachListing) {
  ListingLabels d = PresetListingLabels(msg::kDistributionListingTitle);
  EXPECT_EQ(d, (ListingLabels{"Impresi\xF3n reparto departamentos", "Total: ",
                              "(Horas - Sin asignar a prof.)", "(Horas - Asignadas)", "", ""}));
  EXPECT_EQ(PresetListingLabels(msg::kTeachersListingTitle)[0], "Impresi\xF3n reparto profesores");
  ListingLabels h = PresetListingLabels(msg::kHoursListingTitle);
  EXPECT_EQ(h, (ListingLabels{"Impresi\xF3n horas departamentos", "Total: ", "Grupos", "Horas",
                              "Total", "Totales"}));
  EXPECT_EQ(VariantOfListing(msg::kHoursListingTitle), ListingVariant::kHours);
  EXPECT_EQ(VariantOfListing(msg::kTeachersListingTitle), ListingVariant::kDistribution);
  EXPECT_EQ(ListingLabelsShown(ListingVariant::kHours), 6);
  EXPECT_EQ(ListingLabelsShown(ListingVariant::kDistribution), 4);
}

TEST(ListingLabels, KeptPerListingForTheRun) {
  ListingLabelStore store;
  store.For(msg::kDistributionListingTitle)[1] = "Suma: ";
  store.For(msg::kHoursListingTitle)[2] = "Clases";
  EXPECT_EQ(store.For(msg::kDistributionListingTitle)[1], "Suma: ");
  EXPECT_EQ(store.For(msg::kTeachersListingTitle)[1], "Total: ");
  EXPECT_EQ(store.For(msg::kHoursListingTitle)[2], "Clases");
  EXPECT_EQ(store.For(msg::kHoursListingTitle)[3], "Horas");
}

TEST(ListingHeading, WithoutItsLeadingBlank) {
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(HandWorkedSchool()));
  EXPECT_EQ(ListingHeadingText(o.doc, 0), "1 MAT    Matematicas");
  EXPECT_EQ(ListingHeadingText(o.doc, 9).substr(0, 3), "10 ");
}

}  // namespace
}  // namespace zekodis
