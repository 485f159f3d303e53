/*
 * Pins the colour slots given to levels, colour groups and list rows.
 */
#include "database/colour_slots.h"

#include <gtest/gtest.h>

namespace zekodis {
namespace {

TEST(ColourSlotsTest, LevelsAndDepartments) {
  struct Case {
    int level;
    int slot;
  };
  for (const Case& c : {Case{0, 8}, Case{1, 9}, Case{55, 63}, Case{56, 8}, Case{61, 13},
                        Case{62, 2}, Case{63, 7}, Case{64 + 62, 2}, Case{64 + 5, 13}}) {
    EXPECT_EQ(LevelColourSlot(c.level), c.slot) << c.level;
  }
}

TEST(ColourSlotsTest, ColourGroupsWrapAfterFiftySixSlots) {
  EXPECT_EQ(GroupColourSlot(0), 8);
  EXPECT_EQ(GroupColourSlot(55), 63);
  EXPECT_EQ(GroupColourSlot(56), 8);
  // Group 255 wraps four times: 255 - 224 = 31, so slot 8 + 31 = 39.
  EXPECT_EQ(GroupColourSlot(255), 8 + 255 - 4 * 56);
}

TEST(ColourSlotsTest, TheListColouringModeChoosesTheRule) {
  // Mode 0 gives no colour, mode 1 follows the level argument and modes 2 and 3 follow the third
  // argument: 3 gives 11 and 60 wraps to 12.
  EXPECT_EQ(ListColourSlot(0, 62, 3), kNoColourSlot);
  EXPECT_EQ(ListColourSlot(1, 62, 3), 2);
  EXPECT_EQ(ListColourSlot(1, 10, 3), 18);
  EXPECT_EQ(ListColourSlot(2, 62, 3), 11);
  EXPECT_EQ(ListColourSlot(3, 63, 60), 12);
}

}  // namespace
}  // namespace zekodis
