/*
 * Checks how an element's colour slot follows the colouring mode and the kind's order flags, and
 * how one colouring byte splits into a mode, an element table and a cursor table. Subjects and
 * teachers get the same six levels and colour groups, so one row of expected slots serves both
 * kinds.
 */
#include "datawin/element_colour.h"

#include <gtest/gtest.h>

#include "data_window_fixture.h"
#include "database/tod_layout.h"

namespace zekodis {
namespace {

class ElementColourTest : public DataWindowFixture {};

TEST_F(ElementColourTest, SlotPerMode) {
  struct Element {
    int level, group;
  };
  // Each pair is a level and a colour group; for every group used here, the first-key slots
  // expected below equal 8 plus the group, e.g. group 5 gives 13 and group 55 gives 63.
  const Element elements[] = {{62, 5}, {63, 0}, {0, 55}, {55, 1}, {56, 2}, {61, 3}};
  for (const Element& e : elements) {
    const int s = Add(kSubjects, "S", e.level);
    doc.SubjectAt(s).SetColourGroup(e.group);
    const int t = Add(kTeachers, "T", e.level);
    doc.TeacherAt(t).SetColourGroup(e.group);
  }
  struct Case {
    int mode;
    bool cancelled;
    int slots[6];
  };
  const Case cases[] = {
      {kColourNone, false, {-1, -1, -1, -1, -1, -1}},
      {kColourByLevel, false, {2, 7, 8, 63, 8, 13}},
      {kColourByLevel, true, {2, 7, 8, 63, 8, 13}},
      {kColourFirstKey, false, {13, 8, 63, 9, 10, 11}},
      {kColourFirstTwoKeys, false, {13, 8, 63, 9, 10, 11}},
      {kColourFirstKey, true, {-1, -1, -1, -1, -1, -1}},
      {kColourFirstTwoKeys, true, {-1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    for (int kind : {kSubjects, kTeachers}) {
      // Order flag 0x80 marks the kind as cancelled and 0x40 as not; the table shows that
      // cancelling turns both key modes to -1 but leaves the by-level slots as they were.
      doc.SetOrderFlags(kind, c.cancelled ? 0x80 : 0x40);
      const int first = kind == kTeachers ? 1 : 0;  // teacher record 0 is "sin profesor"
      for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ElementColourSlot(doc, kind, first + i, c.mode), c.slots[i])
            << "kind " << kind << " mode " << c.mode << " element " << i;
      }
    }
  }
  EXPECT_EQ(ElementColourSlot(doc, kSubjects, 6, kColourByLevel), -1);  // no such record
  EXPECT_EQ(ElementColourSlot(doc, kSubjects, -1, kColourByLevel), -1);
}

TEST(ColouringByteTest, ModeAndTables) {
  struct Case {
    uint8_t byte;
    int mode, table, cursorTable;
  };
  // Worked case 0x36: the low two bits give mode 2, bits 2-3 give table 1 and bits 4-6 give cursor
  // table 3; 0x7F has 7 in bits 4-6, above 3, so its cursor table is 0.
  const Case cases[] = {
      {0x00, 0, 0, 0}, {0x03, 3, 0, 0}, {0x0D, 1, 3, 0},
      {0x36, 2, 1, 3}, {0x40, 0, 0, 0},  // bits 4-6 = 4: above 3 names table 0
      {0x7F, 3, 3, 0}, {0x2A, 2, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColouringModeOf(c.byte), c.mode) << int(c.byte);
    EXPECT_EQ(ElementColourTable(c.byte), c.table) << int(c.byte);
    EXPECT_EQ(CursorColourTable(c.byte), c.cursorTable) << int(c.byte);
  }
  // 0xB5 keeps its top nibble 0xB0 and takes mode 2 in bits 0-1 and table 3 in bits 2-3: 0xB0 |
  // 0x0C | 0x02 = 0xBE.
  EXPECT_EQ(WithModeAndTable(0xB5, 2, 3), 0xBE);  // bits 4-7 kept
}

}  // namespace
}  // namespace zekodis
