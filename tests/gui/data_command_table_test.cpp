// The data window's command table against the rules of its menu: which rule each command
// follows, the commands a move lets through, the check marks.
#include <gtest/gtest.h>

#include "database/element_kind.h"
#include "datawin/data_layout.h"
#include "datawin/data_menu.h"
#include "datawin/win/data_window.h"
#include "support/data_menu_snapshots.h"

namespace zekodis::gui {
namespace {

using win::DataCommands;
using win::DataCommandTable;

// A snapshot of a data window on subjects that holds elements, used as the state in which the
// commands below are expected to be allowed.
DataMenuSnapshot Subjects() {
  return ReadySubjectsSnapshot();
}

DataMenuSnapshot Empty() {
  // The ready snapshot with no elements: count 0, no current position (-1) and no colour slot for
  // a current element.
  DataMenuSnapshot s = Subjects();
  s.count = 0;
  s.currentPosition = -1;
  s.currentHasColourSlot = false;
  return s;
}

// The rule of a command, whether or not the program carries the command out yet.
bool RuleAllows(int id, const DataMenuSnapshot& s) {
  const DataCommandTable::Row* row = DataCommands().Find(id);
  EXPECT_NE(row, nullptr) << id;
  // A missing row records a failure but counts as allowed. A row without enabledWhen is always
  // allowed.
  return row == nullptr || row->enabledWhen == nullptr || row->enabledWhen(s);
}

bool Checked(int id, const DataMenuSnapshot& s) {
  return DataCommands().StateOf(id, s).checked;
}

struct Case {
  int id;
  bool expected;
};

TEST(DataCommandTableTest, WithNoElementsTheElementCommandsAreGreyed) {
  for (const Case& c : {Case{kDwDelete, false},
                        Case{kDwSelect, false},
                        Case{kDwSelectAll, false},
                        Case{kDwInsert, false},
                        Case{kDwMove, false},
                        Case{kDwReplace, false},
                        Case{kDwDefinePattern, false},
                        Case{kDwChangeCase, false},
                        Case{kDwFirstElement, false},
                        Case{kDwLastElement, false},
                        Case{kDwFind, false},
                        Case{kDwGoTo, false},
                        Case{kDwExportDbf, false},
                        Case{kDwPrintFields, false},
                        Case{kDwCursorColour, false},
                        Case{kDwNextEqualOrder, false},
                        Case{kDwAdd, true},
                        Case{kDwAddKey, true},
                        Case{kDwSort, true},
                        Case{kDwOpen, true},
                        Case{kDwNames, true}}) {
    // Each command is also checked as allowed on the ready snapshot, so the empty state alone is
    // what greys it.
    EXPECT_EQ(RuleAllows(c.id, Empty()), c.expected) << c.id;
    EXPECT_TRUE(RuleAllows(c.id, Subjects())) << c.id;
  }
}

TEST(DataCommandTableTest, ASelectionShownEnablesTheSelectionCommands) {
  DataMenuSnapshot s = Subjects();
  // A selection that is stored but not shown enables only its recovery.
  s.storedCurrentSelection = true;
  for (const Case& c : {Case{kDwSelectedFirst, false}, Case{kDwSelectedLast, false},
                        Case{kDwInvertSelection, false}, Case{kDwSaveSelectionAs, false},
                        Case{kDwRecoverCurrentSelection, true}}) {
    EXPECT_EQ(RuleAllows(c.id, s), c.expected) << c.id;
  }
  // Once the selection is shown, the other four become allowed and recovery is greyed.
  s.selectionShown = true;
  for (const Case& c :
       {Case{kDwSelectedFirst, true}, Case{kDwSelectedLast, true}, Case{kDwInvertSelection, true},
        Case{kDwSaveSelectionAs, true}, Case{kDwRecoverCurrentSelection, false}}) {
    EXPECT_EQ(RuleAllows(c.id, s), c.expected) << c.id;
  }
}

TEST(DataCommandTableTest, AMoveLetsOnlyEnterMoveAndEscapeThrough) {
  for (const auto& row : DataCommands().Rows()) {
    // Enter, Move and Cancel end a move, so every other row must be blocked while moving and these
    // three must not be.
    bool endsTheMove = row.id == kDwEnter || row.id == kDwMove || row.id == kDwCancel;
    EXPECT_EQ(row.blockedWhileMoving, !endsTheMove) << row.id;
  }
}

TEST(DataCommandTableTest, DuringAMoveTheMenuGreysWhatTheRulesSay) {
  DataMenuSnapshot s = Subjects();
  s.moving = true;
  // Blocking and greying differ: Find, GoTo and Save are blocked while moving, yet their rules
  // still allow them.
  for (const Case& c :
       {Case{kDwOpen, false}, Case{kDwSort, false}, Case{kDwUndo, false}, Case{kDwReorder, false},
        Case{kDwCancelOrder, false}, Case{kDwEditLevels, false}, Case{kDwImportName, false},
        Case{kDwImportAbbreviation, true}, Case{kDwFind, true}, Case{kDwGoTo, true},
        Case{kDwMove, true}, Case{kDwFirstEqualOrder, true}, Case{kDwRepaint, true},
        Case{kDwSave, true}}) {
    EXPECT_EQ(RuleAllows(c.id, s), c.expected) << c.id;
  }
}

TEST(DataCommandTableTest, TheOrderCommandsFollowTheSortOrder) {
  DataMenuSnapshot s = Subjects();
  // Both sort flags are cleared together. Each command is also checked as allowed on the ready
  // snapshot, so these flags alone decide.
  s.inSortOrder = false;
  s.firstSortKeyDefined = false;
  for (const Case& c : {Case{kDwCancelOrder, false}, Case{kDwReorder, false},
                        Case{kDwFirstEqualOrder, false}, Case{kDwLastEqualOrder, false},
                        Case{kDwNextEqualOrder, false}, Case{kDwSelectPreviousNextEqual, false},
                        Case{kDwSort, true}, Case{kDwNoReorderOnEntry, true}}) {
    EXPECT_EQ(RuleAllows(c.id, s), c.expected) << c.id;
    EXPECT_TRUE(RuleAllows(c.id, Subjects())) << c.id;
  }
}

TEST(DataCommandTableTest, TheCommandsOfOneKindAreGreyedInTheOther) {
  DataMenuSnapshot teachers = Subjects();
  teachers.kind = kTeachers;
  // Teachers start editing at position 1, as the teacher snapshot sets here.
  teachers.firstEditablePosition = 1;
  for (const Case& c : {Case{kDwAbbreviations, false}, Case{kDwEqualAbbreviation, true},
                        Case{kDwDistributionMembership, true}, Case{kDwSelectByTeacherLevels, true},
                        Case{kDwSelectByPosts, false}}) {
    EXPECT_EQ(RuleAllows(c.id, Subjects()), c.expected) << c.id;
    // Each command here is allowed for exactly one of the two kinds.
    EXPECT_EQ(RuleAllows(c.id, teachers), !c.expected) << c.id;
  }
}

TEST(DataCommandTableTest, SaveAndTheCellSizeFollowTheirState) {
  DataMenuSnapshot s = Subjects();
  s.hasFileName = false;
  s.canWiden = false;
  s.canLower = false;
  for (const Case& c : {Case{kDwSave, false}, Case{kDwSaveAs, true}, Case{kDwWider, false},
                        Case{kDwNarrower, true}, Case{kDwTaller, true}, Case{kDwLower, false}}) {
    // StateOf gives the enabled state itself, not only the rule. With no file name, Save is greyed
    // but Save As is not; canWiden and canLower grey only Wider and Lower.
    EXPECT_EQ(DataCommands().StateOf(c.id, s).enabled, c.expected) << c.id;
    EXPECT_TRUE(DataCommands().StateOf(c.id, Subjects()).enabled) << c.id;
  }
}

TEST(DataCommandTableTest, CheckMarksShowTheOptions) {
  DataMenuSnapshot s = Subjects();
  s.namesFlag = true;
  s.tooltipsOn = true;
  s.enterDirection = kEnterEast;
  // addMode 2 checks the pattern mode and not drag. With enterDirection east, only East is
  // checked, and Save and Find carry no mark.
  s.addMode = 2;
  for (const Case& c :
       {Case{kDwNames, true}, Case{kDwTooltips, true}, Case{kDwNoReorderOnEntry, false},
        Case{kDwSkipAddConfirmation, false}, Case{kDwAddModeDrag, false},
        Case{kDwAddModePattern, true}, Case{kDwEnterNone, false}, Case{kDwEnterNorth, false},
        Case{kDwEnterSouth, false}, Case{kDwEnterEast, true}, Case{kDwEnterWest, false},
        Case{kDwSave, false}, Case{kDwFind, false}}) {
    EXPECT_EQ(Checked(c.id, s), c.expected) << c.id;
  }
}

TEST(DataCommandTableTest, NoIdHasTwoRows) {
  // Find must hand back each row's own address, which two rows sharing an id cannot both get.
  for (const auto& row : DataCommands().Rows()) EXPECT_EQ(DataCommands().Find(row.id), &row);
}

}  // namespace
}  // namespace zekodis::gui
