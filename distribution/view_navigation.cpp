/*
 * Keeps the distribution window's keyboard navigation as pure state changes: a fixed Tab order
 * over its lists and note edits, filtered by view options and move mode, and per-pane scroll state
 * for cell columns and rows. NextFocus walks kCycle through IsInFocusCycle. The scroll functions
 * edit a PaneScroll in place and report whether any field changed, which the window uses both to
 * repaint and, through ScrollCommandChanges, to enable commands.
 */
#include "distribution/view_navigation.h"

#include <algorithm>
#include <iterator>

#include "distribution/view_layout.h"
#include "resources/resource_ids.h"

namespace zekodis {
namespace {

constexpr ViewFocus kCycle[] = {
    ViewFocus::kDepartmentList,   ViewFocus::kSubjectsPane, ViewFocus::kSubjectNote,
    ViewFocus::kTeachersPane,     ViewFocus::kTeacherNote,  ViewFocus::kMisplacedPane,
    ViewFocus::kNoDepartmentPane,
};
constexpr int kCycleLength = static_cast<int>(std::size(kCycle));

// -1 only for kNone, the one focus that kCycle lacks.
int CyclePlace(ViewFocus focus) {
  for (int i = 0; i < kCycleLength; ++i) {
    if (kCycle[i] == focus) return i;
  }
  return -1;
}

}  // namespace

int PaneOfFocus(ViewFocus focus) {
  switch (focus) {
    case ViewFocus::kSubjectsPane:
      return kPaneSubjects;
    case ViewFocus::kNoDepartmentPane:
      return kPaneNoDepartment;
    case ViewFocus::kTeachersPane:
      return kPaneTeachers;
    case ViewFocus::kMisplacedPane:
      return kPaneMisplaced;
    default:
      return -1;
  }
}

ViewFocus FocusOfPane(int pane) {
  switch (pane) {
    case kPaneSubjects:
      return ViewFocus::kSubjectsPane;
    case kPaneNoDepartment:
      return ViewFocus::kNoDepartmentPane;
    case kPaneTeachers:
      return ViewFocus::kTeachersPane;
    case kPaneMisplaced:
      return ViewFocus::kMisplacedPane;
  }
  return ViewFocus::kNone;
}

bool IsInFocusCycle(ViewFocus focus, const FocusCycleState& s) {
  switch (focus) {
    case ViewFocus::kNone:
      return false;
    case ViewFocus::kDepartmentList:
    case ViewFocus::kMisplacedPane:
      // Move mode leaves out the department list and the misplaced pane; the subjects and
      // no-department panes fall to the default case and are always in the cycle.
      return !s.moving;
    case ViewFocus::kSubjectNote:
      return !s.notesHidden && s.subjectNoteEnabled;
    case ViewFocus::kTeachersPane:
      return !s.teachersUnderSubjects;
    case ViewFocus::kTeacherNote:
      return !s.teachersUnderSubjects && !s.notesHidden && s.teacherNoteEnabled;
    default:
      return true;
  }
}

ViewFocus NextFocus(ViewFocus from, const FocusCycleState& s, bool forward) {
  int place = CyclePlace(from);
  // From outside the cycle, forward starts at the department list and backward ends there
  // (while moving, at the place after it).
  if (place < 0) {
    if (IsInFocusCycle(ViewFocus::kDepartmentList, s)) return ViewFocus::kDepartmentList;
    place = CyclePlace(ViewFocus::kDepartmentList);
    forward = true;
  }
  // Stepping backward by length minus one keeps the modulo away from negative values: from place 0
  // it goes to 6.
  const int step = forward ? 1 : kCycleLength - 1;
  // Each place is tried once; the subjects pane is always in the cycle, so a place is found within
  // one round.
  for (int i = 0; i < kCycleLength; ++i) {
    place = (place + step) % kCycleLength;
    if (IsInFocusCycle(kCycle[place], s)) return kCycle[place];
  }
  return from;
}

int PaneScroll::LastTopRow() const {
  // rowCount 10 with 4 visible rows gives 6; rowsVisible 0 counts as 1, and fewer rows than fit
  // give 0.
  return std::max(0, rowCount - std::max(1, rowsVisible));
}

void KeepCursorVisible(PaneScroll& s) {
  const int visible = std::max(1, s.visibleColumns);
  if (s.cursorColumn < s.firstColumn) s.firstColumn = s.cursorColumn;
  // visible 3, first 0, cursor 5: first becomes 3, showing columns 3..5.
  if (s.cursorColumn >= s.firstColumn + visible) s.firstColumn = s.cursorColumn - visible + 1;
  // A negative cursor would otherwise leave firstColumn negative.
  s.firstColumn = std::max(0, s.firstColumn);
}

bool MoveCursorColumn(PaneScroll& s, int delta) {
  // The whole struct is compared, so a change to firstColumn alone also counts.
  const PaneScroll before = s;
  s.cursorColumn = std::clamp(s.cursorColumn + delta, 0, std::max(0, s.columnLimit));
  KeepCursorVisible(s);
  return !(s == before);
}

bool ScrollCells(PaneScroll& s, int delta) {
  // The first column is bounded by columnLimit, not by the visible count, and the cursor may end
  // up out of view.
  const int first = std::clamp(s.firstColumn + delta, 0, std::max(0, s.columnLimit));
  if (first == s.firstColumn) return false;
  s.firstColumn = first;
  return true;
}

bool SetCursorColumn(PaneScroll& s, int column) {
  // The -1 that CellColumnAt gives left of the cells is ignored; the column is not checked against
  // columnLimit.
  if (column < 0 || column == s.cursorColumn) return false;
  s.cursorColumn = column;
  return true;
}

bool IsScrollCommand(int id) {
  switch (id) {
    case IDM_DV_CELLS_LEFT:
    case IDM_DV_CELLS_RIGHT:
    case IDM_DV_ROW_UP:
    case IDM_DV_ROW_DOWN:
    case IDM_DV_FIRST_ROW:
    case IDM_DV_LAST_ROW:
    case IDM_DV_ROW_START:
    case IDM_DV_ROW_END:
      return true;
  }
  return false;
}

bool ApplyScrollCommand(int id, PaneScroll& s) {
  const PaneScroll before = s;
  switch (id) {
    case IDM_DV_CELLS_LEFT:
      return ScrollCells(s, -1);
    case IDM_DV_CELLS_RIGHT:
      return ScrollCells(s, 1);
    case IDM_DV_ROW_UP:
      // A top row past the end, left over from a longer list, first drops to LastTopRow and then
      // steps up: topRow 9 with last 6 gives 5.
      s.topRow = std::max(0, std::min(s.topRow, s.LastTopRow()) - 1);
      break;
    case IDM_DV_ROW_DOWN:
      s.topRow = std::min(s.LastTopRow(), std::max(0, s.topRow + 1));
      break;
    case IDM_DV_FIRST_ROW:
      s.topRow = 0;
      break;
    case IDM_DV_LAST_ROW:
      s.topRow = s.LastTopRow();
      break;
    case IDM_DV_ROW_START:
      s.firstColumn = 0;
      s.cursorColumn = 0;
      break;
    case IDM_DV_ROW_END:
      // Without a selected row there is no row end to go to.
      if (s.selectedRow < 0) return false;
      // An empty row puts the cursor at 0.
      s.cursorColumn = std::max(0, s.rowCells - 1);
      KeepCursorVisible(s);
      break;
    default:
      return false;
  }
  return !(s == before);
}

bool ScrollCommandChanges(int id, const PaneScroll& s) {
  PaneScroll copy = s;
  return ApplyScrollCommand(id, copy);
}

}  // namespace zekodis
