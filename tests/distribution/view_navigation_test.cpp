/*
 * Checks the focus cycle and the scrolling of the distribution view. NextFocus steps forward or
 * backward around a fixed ring of panes, note edits and the department list. It skips places that
 * a FocusCycleState hides, disables or leaves out during a move, and it still finds a neighbour
 * from a focus that is outside the ring. PaneScroll holds one grid pane's first shown column,
 * cursor column, top row and limits. MoveCursorColumn, ScrollCells and SetCursorColumn change it
 * directly. For each scroll command id, ScrollCommandChanges only predicts the result and
 * ApplyScrollCommand applies it; both return whether anything changed.
 */
#include "distribution/view_navigation.h"

#include <gtest/gtest.h>

#include <vector>

#include "distribution/view_commands.h"
#include "distribution/view_layout.h"

namespace zekodis {
namespace {

using F = ViewFocus;

// Records each stop, including the closing department list. The cap of 20 ends the loop if the
// walk never comes back.
std::vector<F> Cycle(const FocusCycleState& s, bool forward) {
  std::vector<F> seen;
  F f = F::kDepartmentList;
  do {
    f = NextFocus(f, s, forward);
    seen.push_back(f);
  } while (f != F::kDepartmentList && seen.size() < 20);
  return seen;
}

TEST(ViewNavigationTest, PaneCycleSkipsWhatIsNotThere) {
  struct Case {
    FocusCycleState state;
    std::vector<F> forward;
  };
  // The full ring in forward order, ending at the department list where the walk began.
  const F all[] = {F::kSubjectsPane,  F::kSubjectNote,      F::kTeachersPane,  F::kTeacherNote,
                   F::kMisplacedPane, F::kNoDepartmentPane, F::kDepartmentList};
  for (const Case& c : {
           Case{{}, {std::begin(all), std::end(all)}},
           // F3: no note edits.
           Case{{false, true, true, true},
                {F::kSubjectsPane, F::kTeachersPane, F::kMisplacedPane, F::kNoDepartmentPane,
                 F::kDepartmentList}},
           // F6: no TeachersPane, no edit 103 even when enabled.
           Case{{true, false, true, true},
                {F::kSubjectsPane, F::kSubjectNote, F::kMisplacedPane, F::kNoDepartmentPane,
                 F::kDepartmentList}},
           // Disabled edits are passed over.
           Case{{false, false, false, true},
                {F::kSubjectsPane, F::kTeachersPane, F::kTeacherNote, F::kMisplacedPane,
                 F::kNoDepartmentPane, F::kDepartmentList}},
           Case{{true, true, false, false},
                {F::kSubjectsPane, F::kMisplacedPane, F::kNoDepartmentPane, F::kDepartmentList}},
       }) {
    // The state values are positional. Each case shows that a place missing from the ring is
    // skipped while the rest keep their order.
    EXPECT_EQ(Cycle(c.state, true), c.forward);
    // Backward is the same cycle reversed.
    std::vector<F> backward(c.forward.rbegin() + 1, c.forward.rend());
    backward.push_back(F::kDepartmentList);
    EXPECT_EQ(Cycle(c.state, false), backward);
  }
}

TEST(ViewNavigationTest, CycleGoesOnFromAPlaceThatJustLeftIt) {
  // The teachers' edit had the focus when F6 was pressed.
  const FocusCycleState f6{true, false, true, true};
  // These places are outside the ring, yet NextFocus still goes to what follows or precedes them
  // in the full order, and kNone going forward lands on the department list.
  EXPECT_EQ(NextFocus(F::kTeacherNote, f6, true), F::kMisplacedPane);
  EXPECT_EQ(NextFocus(F::kTeachersPane, f6, false), F::kSubjectNote);
  EXPECT_EQ(NextFocus(F::kNone, f6, true), F::kDepartmentList);
  EXPECT_FALSE(IsInFocusCycle(F::kTeachersPane, f6));
}

// While an occurrence moves, the department list and the misplaced pane are out of the cycle.
TEST(ViewNavigationTest, MovingLeavesOutTheDepartmentListAndTheMisplacedPane) {
  // With both note edits disabled only the subjects, teachers and no-department panes remain, so
  // kNone going forward enters the ring at the subjects pane.
  FocusCycleState moving;
  moving.moving = true;
  moving.subjectNoteEnabled = false;
  moving.teacherNoteEnabled = false;
  EXPECT_EQ(NextFocus(F::kTeachersPane, moving, true), F::kNoDepartmentPane);
  EXPECT_EQ(NextFocus(F::kNoDepartmentPane, moving, true), F::kSubjectsPane);
  EXPECT_EQ(NextFocus(F::kSubjectsPane, moving, false), F::kNoDepartmentPane);
  EXPECT_EQ(NextFocus(F::kNoDepartmentPane, moving, false), F::kTeachersPane);
  EXPECT_EQ(NextFocus(F::kNone, moving, true), F::kSubjectsPane);
  EXPECT_FALSE(IsInFocusCycle(F::kMisplacedPane, moving));
}

TEST(ViewNavigationTest, PanesAndFocusCorrespond) {
  // FocusOfPane and PaneOfFocus are inverses over every pane index; places that are not grid panes
  // map to -1.
  for (int p = 0; p < kPaneCount; ++p) EXPECT_EQ(PaneOfFocus(FocusOfPane(p)), p);
  EXPECT_EQ(PaneOfFocus(F::kDepartmentList), -1);
  EXPECT_EQ(PaneOfFocus(F::kSubjectNote), -1);
  EXPECT_EQ(FocusOfPane(kPaneTeachers), F::kTeachersPane);
}

// 10 rows with 4 shown, so the top row can reach 10 - 4 = 6. The selected row 2 has 5 cells, 3
// columns are shown, and the column limit is 8.
PaneScroll Pane() {
  PaneScroll s;
  s.firstColumn = 0;
  s.cursorColumn = 0;
  s.visibleColumns = 3;
  s.columnLimit = 8;
  s.topRow = 0;
  s.selectedRow = 2;
  s.rowCount = 10;
  s.rowCells = 5;
  s.rowsVisible = 4;
  return s;
}

TEST(ViewNavigationTest, CursorColumnMovesAndCellsFollow) {
  PaneScroll s = Pane();
  EXPECT_FALSE(MoveCursorColumn(s, -1));  // not below 0
  // The cursor may run past the row's cells up to columnLimit, and firstColumn follows so that the
  // cursor stays in view. Cursor 3 with 3 visible columns needs first 3 - 3 + 1 = 1, and cursor 8
  // needs 6.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(MoveCursorColumn(s, 1));
  EXPECT_EQ(s.cursorColumn, 3);
  EXPECT_EQ(s.firstColumn, 1);  // column 3 is the last visible one
  for (int i = 0; i < 10; ++i) MoveCursorColumn(s, 1);
  EXPECT_EQ(s.cursorColumn, 8);  // beyond the last cell, up to the end of the scroll range
  EXPECT_EQ(s.firstColumn, 6);
  EXPECT_FALSE(MoveCursorColumn(s, 1));
  // With the first column past the cursor, a step left pulls firstColumn down to the new cursor,
  // 7.
  s.firstColumn = 8;
  EXPECT_TRUE(MoveCursorColumn(s, -1));
  EXPECT_EQ(s.firstColumn, 7);  // back into view on the left

  PaneScroll w = Pane();
  // ScrollCells moves only firstColumn and fails at 0. SetCursorColumn returns false when the
  // column is unchanged or negative.
  EXPECT_FALSE(ScrollCells(w, -1));
  EXPECT_TRUE(ScrollCells(w, 1));
  EXPECT_EQ(w.cursorColumn, 0);  // the cursor stays where it is
  EXPECT_TRUE(SetCursorColumn(w, 4));
  EXPECT_FALSE(SetCursorColumn(w, 4));
  EXPECT_FALSE(SetCursorColumn(w, -1));
}

TEST(ViewNavigationTest, ScrollCommandsAndTheirEnableStates) {
  struct Case {
    const char* what;
    PaneScroll before;
    int id;
    bool changes;
    int first, cursor, top;
  };
  // middle sits away from every end. end has firstColumn at the limit 8 and topRow at the last top
  // row 6. endCursor already shows the row's last cell, 4, as its last visible column.
  PaneScroll middle = Pane();
  middle.firstColumn = 2;
  middle.cursorColumn = 3;
  middle.topRow = 3;
  PaneScroll end = Pane();
  end.firstColumn = 8;
  end.topRow = 6;  // 10 rows, 4 visible
  PaneScroll noRow = Pane();
  noRow.selectedRow = -1;
  PaneScroll endCursor = Pane();
  endCursor.cursorColumn = 4;
  endCursor.firstColumn = 2;
  // Row start sets both firstColumn and the cursor to 0. Row end puts the cursor on the last cell,
  // 5 - 1 = 4, and scrolls so that it is the last visible column, 4 - 3 + 1 = 2. Without a
  // selected row it does nothing.
  for (const Case& c : {
           Case{"left at 0", Pane(), kDvCellsLeft, false, 0, 0, 0},
           Case{"left", middle, kDvCellsLeft, true, 1, 3, 3},
           Case{"right", middle, kDvCellsRight, true, 3, 3, 3},
           Case{"right at the range end", end, kDvCellsRight, false, 8, 0, 6},
           Case{"up at the top", Pane(), kDvRowUp, false, 0, 0, 0},
           Case{"up", middle, kDvRowUp, true, 2, 3, 2},
           Case{"down", middle, kDvRowDown, true, 2, 3, 4},
           Case{"down at the last top row", end, kDvRowDown, false, 8, 0, 6},
           Case{"first row", middle, kDvFirstRow, true, 2, 3, 0},
           Case{"first row already", Pane(), kDvFirstRow, false, 0, 0, 0},
           Case{"last row", middle, kDvLastRow, true, 2, 3, 6},
           Case{"last row already", end, kDvLastRow, false, 8, 0, 6},
           Case{"row start", middle, kDvRowStart, true, 0, 0, 3},
           Case{"row start already", Pane(), kDvRowStart, false, 0, 0, 0},
           Case{"row end", Pane(), kDvRowEnd, true, 2, 4, 0},
           Case{"row end already", endCursor, kDvRowEnd, false, 2, 4, 0},
           Case{"row end without a row", noRow, kDvRowEnd, false, 0, 0, 0},
       }) {
    // The prediction must match what applying reports, and when nothing changes the pane is left
    // exactly as it was.
    EXPECT_EQ(ScrollCommandChanges(c.id, c.before), c.changes) << c.what;
    PaneScroll s = c.before;
    EXPECT_EQ(ApplyScrollCommand(c.id, s), c.changes) << c.what;
    EXPECT_EQ(s.firstColumn, c.first) << c.what;
    EXPECT_EQ(s.cursorColumn, c.cursor) << c.what;
    EXPECT_EQ(s.topRow, c.top) << c.what;
  }
  PaneScroll few = Pane();
  // With 3 rows and 4 visible, 0 is the only top row, and an id that is not a scroll command also
  // reports no change.
  few.rowCount = 3;  // all rows fit
  EXPECT_FALSE(ScrollCommandChanges(kDvRowDown, few));
  EXPECT_FALSE(ScrollCommandChanges(kDvLastRow, few));
  EXPECT_FALSE(ScrollCommandChanges(kDvClose, few));
}

}  // namespace
}  // namespace zekodis
