// The distribution window's command table against the rules of its menu: what the move mode
// blocks, what it leaves, and the rules and check marks the rows carry.
#include <gtest/gtest.h>

#include "distribution/view_commands.h"
#include "distribution/win/distribution_view.h"

namespace zekodis::gui {
namespace {

using win::DistributionView;

const win::DistributionCommandTable::Row& RowOf(int id) {
  const win::DistributionCommandTable::Row* row = DistributionView::Commands().Find(id);
  EXPECT_NE(row, nullptr) << id;
  static const win::DistributionCommandTable::Row kNone{};
  return row != nullptr ? *row : kNone;
}

// A state in which the rules of the commands below allow them.
DistributionViewState Allowing() {
  DistributionViewState s;
  s.focus = ViewFocus::kTeachersPane;
  s.undoAvailable = true;
  s.hasFileName = true;
  s.distributionEntries = 10;
  s.cursorOccurrence = true;
  s.cursorOccurrenceAssigned = true;
  s.cursorNamesSubject = true;
  s.selectedHaveEntries = true;
  s.selectedHaveAssignedEntries = true;
  s.noDepartmentHasEntries = true;
  s.anyDepartmentSelected = true;
  s.selectedHaveNotes = true;
  s.cursorItemHasNote = true;
  s.cursorHasColour = true;
  return s;
}

TEST(DistributionCommandTableTest, MoveModeBlocksWhatChangesTheDistributionOrTheNotes) {
  // Every command of the distribution's enabling table but the move itself and its way out,
  // the undo, the adding and editing of hours, the notes that change or find, and the printouts.
  for (int id : {kDvClearTeacher,
                 kDvClearTeachersDepartments,
                 kDvDeleteDepartmentSubjects,
                 kDvDeleteNoDepartmentSubjects,
                 kDvDeleteChosenSubjects,
                 kDvClearChosenTeachers,
                 kDvOwnDepartment,
                 kDvMoveUnassigned,
                 kDvDeleteCursorSubject,
                 kDvChangeTeacher,
                 kDvChangeDepartment,
                 kDvChangeTeacherAll,
                 kDvMoveAll,
                 kDvDuplicateCursorSubject,
                 kDvChangeTeacherLevel,
                 kDvFindSubject,
                 kDvFindTeacher,
                 kDvHighlightDepartment,
                 kDvUndo,
                 kDvAddSubjects,
                 kDvEditTeacherHours,
                 kDvDeleteCursorNote,
                 kDvDeleteDepartmentNotes,
                 kDvEditNotes,
                 kDvFindInNotes,
                 kDvPrintDepartmentHoursList,
                 kDvPrintNotes,
                 kDvPrintGeneralDepartments,
                 kDvPrintGeneralTeachers,
                 kDvPrintDepartmentHours}) {
    EXPECT_TRUE(RowOf(id).blockedWhileMoving) << id;
  }
  for (int id : {kDvMoveOne, kDvCancelMode, kDvClose, kDvHideNotes, kDvCellsRight, kDvNextList}) {
    EXPECT_FALSE(RowOf(id).blockedWhileMoving) << id;
  }
}

TEST(DistributionCommandTableTest, UndoIsGreyedWhileMovingAndTheWayOutOnlyThen) {
  const win::DistributionCommandTable& table = DistributionView::Commands();
  DistributionViewState s = Allowing();
  EXPECT_TRUE(table.StateOf(kDvUndo, s, false).enabled);
  EXPECT_FALSE(table.StateOf(kDvCancelMode, s, false).enabled);
  s.moveMode = true;
  EXPECT_FALSE(table.StateOf(kDvUndo, s, true).enabled);
  EXPECT_TRUE(table.StateOf(kDvCancelMode, s, true).enabled);
  // Scrolling the panes goes on while an occurrence moves.
  s.focus = ViewFocus::kSubjectsPane;
  s.pane.rowCount = 10;
  s.pane.rowsVisible = 4;
  EXPECT_TRUE(table.StateOf(kDvRowDown, s, true).enabled);
}

TEST(DistributionCommandTableTest, RowsCarryTheirRules) {
  const win::DistributionCommandTable& table = DistributionView::Commands();
  DistributionViewState s = Allowing();
  EXPECT_TRUE(table.StateOf(kDvSave, s).enabled);
  s.hasFileName = false;
  EXPECT_FALSE(table.StateOf(kDvSave, s).enabled);
  EXPECT_TRUE(table.StateOf(kDvSaveAs, s).enabled);
  // The blocks' commands stay greyed whatever the document holds.
  EXPECT_FALSE(table.StateOf(kDvBlockData, Allowing()).enabled);
  EXPECT_FALSE(table.StateOf(kDvBlockNotes, Allowing()).enabled);
  // The enlargement of a note: a note edit with the focus.
  s = Allowing();
  EXPECT_FALSE(table.StateOf(kDvEnlargeNote, s).enabled);
  s.focus = ViewFocus::kSubjectNote;
  EXPECT_TRUE(table.StateOf(kDvEnlargeNote, s).enabled);
}

TEST(DistributionCommandTableTest, ViewOptionsAreCheckedByTheirOwnOption) {
  const win::DistributionCommandTable& table = DistributionView::Commands();
  DistributionViewState s = Allowing();
  s.options.misplacedInDataOrder = true;
  EXPECT_EQ(table.StateOf(kDvMisplacedDataOrder, s), (MenuItemState{true, true}));
  EXPECT_EQ(table.StateOf(kDvHideNotes, s), (MenuItemState{true, false}));
  EXPECT_EQ(table.StateOf(kDvTeachersUnderSubjects, s), (MenuItemState{true, false}));
  s.options.teachersUnderSubjects = true;
  EXPECT_EQ(table.StateOf(kDvTeachersUnderSubjects, s), (MenuItemState{true, true}));
}

}  // namespace
}  // namespace zekodis::gui
