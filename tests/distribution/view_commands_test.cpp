#include "distribution/view_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zekodis {
namespace {

constexpr int kCw = 7;
constexpr int kCh = 16;

DistributionViewState Ready() {
  DistributionViewState s;
  s.focus = ViewFocus::kSubjectsPane;
  s.cw = kCw;
  s.ch = kCh;
  s.rowHeight = 20;
  s.cellUnit = 5 * kCw;
  s.pane.visibleColumns = 3;
  s.pane.columnLimit = 6;
  s.pane.rowCount = 10;
  s.pane.rowsVisible = 4;
  s.pane.selectedRow = 1;
  s.pane.rowCells = 2;
  s.bars = {300, 112, 458, 398};
  s.barRanges = {BarRange{28, 430}, BarRange{140, 772}, BarRange{28, 772}, BarRange{96, 548}};
  s.undoAvailable = true;
  s.hasFileName = true;
  s.distributionEntries = 10;
  return s;
}

bool Enabled(int id, const DistributionViewState& s) { return DistributionStateAllows(id, s); }

TEST(ViewCommandsTest, SizeCommandsAtTheirLimits) {
  struct Case {
    int unit, height;
    bool widen, narrow, raise, lower;
  };
  for (const Case& c : {Case{5 * kCw, 20, true, true, true, true},
                        Case{3 * kCw, kCh + 1, true, false, true, false},
                        Case{7 * kCw, 2 * kCh, false, true, false, true},
                        Case{7 * kCw - 1, 2 * kCh - 1, true, true, true, true}}) {
    DistributionViewState s = Ready();
    s.cellUnit = c.unit;
    s.rowHeight = c.height;
    EXPECT_EQ(Enabled(kDvWidenCells, s), c.widen) << c.unit;
    EXPECT_EQ(Enabled(kDvNarrowCells, s), c.narrow) << c.unit;
    EXPECT_EQ(Enabled(kDvRaiseRows, s), c.raise) << c.height;
    EXPECT_EQ(Enabled(kDvLowerRows, s), c.lower) << c.height;
  }
  // The department list has rows but no cells; a note edit has neither.
  DistributionViewState list = Ready();
  list.focus = ViewFocus::kDepartmentList;
  EXPECT_FALSE(Enabled(kDvWidenCells, list));
  EXPECT_TRUE(Enabled(kDvRaiseRows, list));
  list.focus = ViewFocus::kSubjectNote;
  EXPECT_FALSE(Enabled(kDvRaiseRows, list));
}

TEST(ViewCommandsTest, BarCommandsAtTheirLimits) {
  struct Case {
    int less, more;
    Bar bar;
  };
  for (const Case& c : {Case{kDvUpperLeftBarLeft, kDvUpperLeftBarRight, Bar::kUpperLeft},
                        Case{kDvUpperRightBarLeft, kDvUpperRightBarRight, Bar::kUpperRight},
                        Case{kDvLowerBarLeft, kDvLowerBarRight, Bar::kLower},
                        Case{kDvHorizontalBarUp, kDvHorizontalBarDown, Bar::kHorizontal}}) {
    BarStep step;
    ASSERT_TRUE(BarStepOfCommand(c.less, step));
    EXPECT_EQ(step.bar, c.bar);
    EXPECT_EQ(step.delta, -1);
    ASSERT_TRUE(BarStepOfCommand(c.more, step));
    EXPECT_EQ(step.delta, 1);
    DistributionViewState s = Ready();
    const BarRange range = s.barRanges[static_cast<int>(c.bar)];
    s.bars.Set(c.bar, range.min);
    EXPECT_FALSE(Enabled(c.less, s));
    EXPECT_TRUE(Enabled(c.more, s));
    s.bars.Set(c.bar, range.max);
    EXPECT_TRUE(Enabled(c.less, s));
    EXPECT_FALSE(Enabled(c.more, s));
  }
  DistributionViewState f6 = Ready();
  f6.options.teachersUnderSubjects = true;
  EXPECT_FALSE(Enabled(kDvUpperRightBarLeft, f6));  // that bar is hidden
  BarStep step;
  EXPECT_FALSE(BarStepOfCommand(kDvHideNotes, step));
}

TEST(ViewCommandsTest, OptionsToggleAndCheck) {
  for (int id : {kDvTeachersUnderSubjects, kDvHideNotes, kDvSubjectsDataColour,
                 kDvTeachersDataColour, kDvMisplacedDataOrder, kDvNoSurplusHighlight}) {
    DistributionViewState s = Ready();
    EXPECT_EQ(DistributionMenuItemState(id, s), (MenuItemState{true, false})) << id;
    bool* option = ToggledOption(id, s.options);
    ASSERT_NE(option, nullptr);
    *option = !*option;
    EXPECT_EQ(DistributionMenuItemState(id, s), (MenuItemState{true, true})) << id;
    EXPECT_EQ(std::count(DistributionMenuCommands().begin(), DistributionMenuCommands().end(), id),
              1);
  }
  ViewOptions o;
  EXPECT_EQ(ToggledOption(kDvClose, o), nullptr);
}

TEST(ViewCommandsTest, WindowCommandsByState) {
  DistributionViewState s = Ready();
  for (int id : {kDvClose, kDvExit, kDvOpen, kDvSave, kDvSaveAs, kDvUndo, kDvBackgroundTable,
                 kDvNextList, kDvPreviousList}) {
    EXPECT_TRUE(DistributionMenuItemState(id, s).enabled) << id;
  }
  s.hasFileName = false;
  EXPECT_FALSE(Enabled(kDvSave, s));
  s.undoAvailable = false;
  EXPECT_FALSE(Enabled(kDvUndo, s));
  s = Ready();
  s.moveMode = true;
  EXPECT_FALSE(Enabled(kDvUndo, s));

  // Scrolling needs a grid pane with something to scroll.
  s = Ready();
  EXPECT_FALSE(Enabled(kDvCellsLeft, s));
  EXPECT_TRUE(Enabled(kDvCellsRight, s));
  EXPECT_TRUE(Enabled(kDvRowEnd, s));
  s.focus = ViewFocus::kDepartmentList;
  EXPECT_FALSE(Enabled(kDvCellsRight, s));

  // The note enlargement needs a focused edit at its normal height.
  s = Ready();
  EXPECT_FALSE(Enabled(kDvEnlargeNote, s));
  s.focus = ViewFocus::kTeacherNote;
  EXPECT_TRUE(Enabled(kDvEnlargeNote, s));
  s.noteAtNormalHeight = false;
  EXPECT_FALSE(Enabled(kDvEnlargeNote, s));
}

TEST(ViewCommandsTest, DistributionCommandsFollowTheirRulesAndWaitForTheirBuild) {
  DistributionViewState s = Ready();
  EXPECT_FALSE(Enabled(kDvClearTeacher, s));
  s.cursorOccurrence = true;
  EXPECT_FALSE(Enabled(kDvClearTeacher, s));
  s.cursorOccurrenceAssigned = true;
  EXPECT_TRUE(Enabled(kDvClearTeacher, s));
  s.focus = ViewFocus::kNoDepartmentPane;
  EXPECT_FALSE(Enabled(kDvClearTeacher, s));
  EXPECT_TRUE(Enabled(kDvChangeTeacher, s));
  EXPECT_TRUE(Enabled(kDvFindSubject, s));
  EXPECT_FALSE(Enabled(kDvFindTeacher, s));
  s.focus = ViewFocus::kSubjectsPane;
  s.options.teachersUnderSubjects = true;
  EXPECT_TRUE(Enabled(kDvFindTeacher, s));

  // Moving: everything of the distribution is off but the drop and the way out.
  s.moveMode = true;
  for (int id : {kDvClearTeacher, kDvChangeTeacher, kDvMoveAll, kDvOwnDepartment,
                 kDvHighlightDepartment, kDvAddSubjects, kDvEditTeacherHours, kDvEditNotes}) {
    EXPECT_FALSE(Enabled(id, s)) << id;
  }
  s.cursorOccurrence = false;
  EXPECT_TRUE(Enabled(kDvMoveOne, s));
  EXPECT_TRUE(Enabled(kDvCancelMode, s));
  s.moveMode = false;
  EXPECT_FALSE(Enabled(kDvCancelMode, s));
  EXPECT_TRUE(Enabled(kDvHighlightDepartment, s));
  EXPECT_FALSE(Enabled(kDvBlockData, s));
  s.distributionEntries = 0;
  EXPECT_FALSE(Enabled(kDvOwnDepartment, s));

  // None of them is carried out yet: greyed whatever the state.
  for (int id : {kDvClearTeacher, kDvMoveOne, kDvHighlightDepartment, kDvEditNotes,
                 kDvPrintNotes, kDvFindSubject}) {
    EXPECT_FALSE(DistributionCommandAvailable(id)) << id;
  }
  for (int id : {kDvHideNotes, kDvRowEnd, kDvUpperLeftBarLeft, kDvUndo, kDvClose,
                 kDvCancelMode}) {
    EXPECT_TRUE(DistributionCommandAvailable(id)) << id;
  }
}

TEST(ViewCommandsTest, MenuListsEachCommandOnce) {
  const std::span<const int> ids = DistributionMenuCommands();
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
}

TEST(ViewCommandsTest, DoubleClickCommandsByModifier) {
  EXPECT_EQ(DoubleClickCommand(true, true, false), kDvChangeTeacherAll);
  EXPECT_EQ(DoubleClickCommand(true, false, false), kDvChangeDepartment);
  EXPECT_EQ(DoubleClickCommand(false, false, true), kDvChangeTeacher);
  EXPECT_EQ(DoubleClickCommand(false, true, false), kDvMoveAll);
  EXPECT_EQ(DoubleClickCommand(false, false, false), kDvMoveOne);
}

}  // namespace
}  // namespace zekodis
