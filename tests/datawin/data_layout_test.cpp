/*
 * Checks ComputeDataLayout against rectangles worked out by hand for the subjects and teachers
 * data windows, and checks FieldCatalogue and FieldIndexOf for each kind. Fixed metrics and a
 * width function of five pixels per character make every coordinate traceable. The layout yields
 * header areas along the top, the list rectangle, the top of the field block, and for each field a
 * label, a control and, where present, a spin rectangle.
 */
#include "datawin/data_layout.h"

#include <gtest/gtest.h>

#include "database/element_kind.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// U 8, F 16, W 7, H 14: T = 21.
constexpr DataMetrics kMetrics{8, 16, 7, 14};

// Passed to the layout as its text-measuring function, so a seven-character label measures 35
// pixels, as in the abbreviation's label below.
int FivePixelsPerCharacter(std::string_view text) {
  return 5 * static_cast<int>(text.size());
}

TEST(DataLayoutTest, SubjectsWindowAgainstHandWorkedNumbers) {
  const DataLayout l = ComputeDataLayout(kSubjects, kMetrics, 800, 600, 20, FivePixelsPerCharacter);
  EXPECT_EQ(l.T, 21);
  // The header areas abut: each starts at the right edge of the one before (136, 184, 256).
  EXPECT_EQ(l.areas[0], (DataRect{0, 0, 136, 21}));
  EXPECT_EQ(l.areas[1], (DataRect{136, 0, 184, 21}));
  EXPECT_EQ(l.areas[2], (DataRect{184, 0, 256, 21}));
  EXPECT_EQ(l.areas[3], (DataRect{256, 0, 496, 20}));
  EXPECT_EQ(l.fieldTop, 484);  // A = 580
  // The list fills the window's width from T down to fieldTop.
  EXPECT_EQ(l.list, (DataRect{0, 21, 800, 484}));
  ASSERT_EQ(l.fields.size(), 7u);
  struct Expected {
    int id;
    DataRect label, control;
  };
  // Row one sits at fieldTop + F (484 + 16 = 500) and row two 32 lower, at 532; every box is T =
  // 21 high. A label and its control are 2 pixels apart, and a control and the next label 4 pixels
  // apart (93 to 97).
  const Expected expected[] = {
      {kFieldAbbreviation, {0, 500, 35, 521}, {37, 500, 93, 521}},
      {kFieldName, {97, 500, 132, 521}, {134, 500, 422, 521}},
      {kFieldFormat, {426, 500, 466, 521}, {468, 500, 548, 521}},
      {kFieldLevel, {552, 500, 582, 521}, {584, 500, 632, 521}},
      {kFieldType, {0, 532, 25, 553}, {27, 532, 83, 553}},
      {kFieldCode, {87, 532, 122, 553}, {124, 532, 260, 553}},
      {kFieldTeachersLevel, {264, 532, 399, 553}, {401, 532, 449, 553}},
  };
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(l.fields[i].fieldId, expected[i].id) << i;
    EXPECT_EQ(l.fields[i].label, expected[i].label) << i;
    EXPECT_EQ(l.fields[i].control, expected[i].control) << i;
    // No subjects field gets a spin rectangle; the teachers test shows the one that does.
    EXPECT_TRUE(l.fields[i].spin.IsEmpty()) << i;
  }
  // "NAR:" 4W after the teachers' level box, from row-2 top + H/4, 3H/2 high.
  EXPECT_EQ(l.areas[4], (DataRect{477, 535, 800, 556}));
}

// In the teachers window, the weekly-hours spin bar (12 wide) starts exactly where its control
// ends at 375, and there is no "NAR:" area.
TEST(DataLayoutTest, TeachersWindowHasTheSpinBarAndNoArea4) {
  const DataLayout l = ComputeDataLayout(kTeachers, kMetrics, 800, 600, 20, FivePixelsPerCharacter);
  ASSERT_EQ(l.fields.size(), 7u);
  const FieldPlace& hours = l.fields[6];
  EXPECT_EQ(hours.fieldId, kFieldWeeklyHours);
  EXPECT_EQ(hours.label, (DataRect{261, 532, 341, 553}));
  EXPECT_EQ(hours.control, (DataRect{343, 532, 375, 553}));
  EXPECT_EQ(hours.spin, (DataRect{375, 532, 387, 553}));
  EXPECT_EQ(l.fields[5].control, (DataRect{209, 532, 257, 553}));  // post
  EXPECT_TRUE(l.areas[4].IsEmpty());
}

// In a window 100 high the list would leave no room, so twelve lines of F = 16 (192 pixels) are
// kept for the fields. fieldTop becomes 96, which also ends the list, and the first control starts
// F lower, at 112.
TEST(DataLayoutTest, ASmallWindowKeepsTwelveLinesForTheFields) {
  const DataLayout l = ComputeDataLayout(kSubjects, kMetrics, 300, 100, 20, FivePixelsPerCharacter);
  EXPECT_EQ(l.fieldTop, 192 - 96);
  EXPECT_EQ(l.list, (DataRect{0, 21, 300, 96}));
  EXPECT_EQ(l.fields[0].control.top, 96 + 16);
}

// Each kind has seven fields, and their label, status and hover message ids count up from a base
// for that kind. The status and hover messages must load as non-empty text, and FieldIndexOf must
// return each field's catalogue index.
TEST(DataLayoutTest, FieldCatalogueOfEachKind) {
  struct Case {
    int kind;
    int ids[7];
    int widths[7];
    int labelBase, statusBase, hoverBase;
  };
  const Case cases[] = {
      {kSubjects, {2, 3, 20, 4, 5, 6, 49}, {7, 36, 10, 6, 7, 17, 6}, 12750, 7150, 12970},
      {kTeachers, {2, 3, 4, 5, 6, 120, 140}, {7, 36, 6, 7, 17, 6, 4}, 12880, 7240, 13028},
  };
  for (const Case& c : cases) {
    const std::span<const FieldSpec> fields = FieldCatalogue(c.kind);
    ASSERT_EQ(fields.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(fields[i].id, c.ids[i]) << c.kind << " " << i;
      EXPECT_EQ(fields[i].width, c.widths[i]) << c.kind << " " << i;
      EXPECT_EQ(fields[i].labelMessage, c.labelBase + i);
      EXPECT_EQ(fields[i].statusMessage, c.statusBase + i);
      EXPECT_EQ(fields[i].hoverMessage, c.hoverBase + i);
      EXPECT_FALSE(LoadMessage(fields[i].statusMessage).empty());
      EXPECT_FALSE(LoadMessage(fields[i].hoverMessage).empty());
      EXPECT_EQ(FieldIndexOf(c.kind, c.ids[i]), i);
    }
  }
  // A field that is not in the kind's catalogue gives -1, and rooms have no catalogue at all.
  EXPECT_EQ(FieldIndexOf(kSubjects, kFieldPost), -1);
  EXPECT_TRUE(FieldCatalogue(kRooms).empty());
}

}  // namespace
}  // namespace zekodis
