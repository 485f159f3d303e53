/*
 * Tests CommandTable, which finds a row by command id and answers both a menu state and a handler
 * for a given program-state snapshot. Each row holds an id and, optionally, an enabling rule, a
 * handler, a check-mark rule and a flag that greys the command in move mode. One constexpr table
 * of six rows is queried with Snapshot values throughout.
 */
#include "shell/command_table.h"

#include <gtest/gtest.h>

namespace zekodis {
namespace {

struct Snapshot {
  bool ready = false;
  bool marked = false;
};

// The two handlers store different numbers, so a test can tell which row's handler ran.
void RunFirst(int& ran) {
  ran = 1;
}
void RunSecond(int& ran) {
  ran = 2;
}

bool Ready(const Snapshot& s) {
  return s.ready;
}
bool Marked(const Snapshot& s) {
  return s.marked;
}

using Table = CommandTable<Snapshot, void (*)(int&)>;

constexpr int kAlways = 10;
constexpr int kWhenReady = 11;
constexpr int kNotBuilt = 12;
constexpr int kNotBuiltWithRule = 13;
constexpr int kStill = 14;
constexpr int kChecked = 15;
constexpr int kUnknown = 99;

// The rows for kNotBuilt and kNotBuiltWithRule have no handler, and they stay greyed even where
// their rule allows.
constexpr Table::Row kRows[] = {
    {kAlways, nullptr, RunFirst},
    {kWhenReady, Ready, RunSecond},
    {kNotBuilt},
    {kNotBuiltWithRule, Ready},
    {kStill, nullptr, RunFirst, nullptr, true},
    {kChecked, nullptr, RunFirst, Marked},
};
constexpr Table kTable{kRows};

TEST(CommandTableTest, ARuleEnablesItsCommandOnlyInTheStatesItAllows) {
  Snapshot off, on;
  on.ready = true;
  EXPECT_TRUE(kTable.StateOf(kAlways, off).enabled);
  EXPECT_FALSE(kTable.StateOf(kWhenReady, off).enabled);
  EXPECT_TRUE(kTable.StateOf(kWhenReady, on).enabled);
}

TEST(CommandTableTest, ACommandWithoutHandlerIsGreyedWhateverItsRule) {
  Snapshot on;
  on.ready = true;
  EXPECT_FALSE(kTable.StateOf(kNotBuilt, on).enabled);
  EXPECT_FALSE(kTable.StateOf(kNotBuiltWithRule, on).enabled);
  EXPECT_EQ(kTable.HandlerOf(kNotBuilt), nullptr);
}

TEST(CommandTableTest, MoveModeGreysOnlyTheCommandsItBlocks) {
  Snapshot s;
  EXPECT_TRUE(kTable.StateOf(kStill, s, false).enabled);
  EXPECT_FALSE(kTable.StateOf(kStill, s, true).enabled);
  EXPECT_TRUE(kTable.StateOf(kAlways, s, true).enabled);
}

TEST(CommandTableTest, CheckMarksFollowTheirRule) {
  Snapshot s;
  EXPECT_EQ(kTable.StateOf(kChecked, s), (MenuItemState{true, false}));
  s.marked = true;
  EXPECT_EQ(kTable.StateOf(kChecked, s), (MenuItemState{true, true}));
  EXPECT_FALSE(kTable.StateOf(kAlways, s).checked);
}

TEST(CommandTableTest, EachIdRunsItsOwnHandler) {
  int ran = 0;
  kTable.HandlerOf(kAlways)(ran);
  EXPECT_EQ(ran, 1);
  kTable.HandlerOf(kWhenReady)(ran);
  EXPECT_EQ(ran, 2);
}

// An id with no row has no handler and still reports enabled and unchecked.
TEST(CommandTableTest, AnIdOfNoRowHasNoHandlerAndIsLeftAlone) {
  EXPECT_EQ(kTable.Find(kUnknown), nullptr);
  EXPECT_EQ(kTable.HandlerOf(kUnknown), nullptr);
  EXPECT_EQ(kTable.StateOf(kUnknown, Snapshot{}), (MenuItemState{true, false}));
}

}  // namespace
}  // namespace zekodis
