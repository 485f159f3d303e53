/*
 * Holds the predicates that enable and check the distribution window's commands. Each one reads
 * only a DistributionViewState snapshot, partly through small focus classifiers. BarStepOfCommand
 * and DoubleClickCommand turn command ids and modifier keys into bar moves and commands.
 */
#include "distribution/view_commands.h"

namespace zekodis {
namespace {

// Any focus that maps to a pane index is a grid pane.
bool IsGridPane(ViewFocus f) {
  return PaneOfFocus(f) >= 0;
}

bool InSubjectsOrTeachers(ViewFocus f) {
  return f == ViewFocus::kSubjectsPane || f == ViewFocus::kTeachersPane;
}

bool IsNoteEdit(ViewFocus f) {
  return f == ViewFocus::kSubjectNote || f == ViewFocus::kTeacherNote;
}

// The department list has rows but no cells, so only row height applies to it.
bool ListHasRows(ViewFocus f) {
  return IsGridPane(f) || f == ViewFocus::kDepartmentList;
}

}  // namespace

bool BarStepOfCommand(int id, BarStep& step) {
  // Treats the eight bar ids as consecutive, two per bar. For example, kDvLowerBarRight gives k 5,
  // which means bar 5 / 2 = 2 (the lower bar) and an odd k, so +1.
  if (id < kDvUpperLeftBarLeft || id > kDvHorizontalBarDown) return false;
  const int k = id - kDvUpperLeftBarLeft;
  constexpr Bar kBars[] = {Bar::kUpperLeft, Bar::kUpperRight, Bar::kLower, Bar::kHorizontal};
  step.bar = kBars[k / 2];
  step.delta = k % 2 == 0 ? -1 : 1;
  return true;
}

int DoubleClickCommand(bool ctrl, bool shift, bool alt) {
  // Ctrl with shift is tested before ctrl alone. Ctrl with alt gives change department, and alt
  // with shift gives change teacher.
  if (ctrl && shift) return kDvChangeTeacherAll;
  if (ctrl) return kDvChangeDepartment;
  if (alt) return kDvChangeTeacher;
  if (shift) return kDvMoveAll;
  return kDvMoveOne;
}

namespace distribution_rules {

using State = DistributionViewState;

bool HasFileName(const State& s) {
  return s.hasFileName;
}
bool HasUndo(const State& s) {
  return s.undoAvailable;
}
bool CanWidenCells(const State& s) {
  // Asks whether the unit can grow one more step within the cw limits.
  return IsGridPane(s.focus) && CanStepCellUnit(s.cellUnit, 1, s.cw);
}
bool CanNarrowCells(const State& s) {
  return IsGridPane(s.focus) && CanStepCellUnit(s.cellUnit, -1, s.cw);
}
bool CanRaiseRows(const State& s) {
  return ListHasRows(s.focus) && CanStepRowHeight(s.rowHeight, 1, s.ch);
}
bool CanLowerRows(const State& s) {
  return ListHasRows(s.focus) && CanStepRowHeight(s.rowHeight, -1, s.ch);
}
bool CanEnlargeNote(const State& s) {
  return IsNoteEdit(s.focus) && !s.options.notesHidden && s.noteAtNormalHeight;
}
bool CursorHasColour(const State& s) {
  return s.cursorHasColour;
}
bool ScrollChanges(int id, const State& s) {
  return IsGridPane(s.focus) && ScrollCommandChanges(id, s.pane);
}
bool BarCanStep(int id, const State& s) {
  BarStep step;
  if (!BarStepOfCommand(id, step)) return false;
  // The upper right bar cannot move while it is hidden.
  if (step.bar == Bar::kUpperRight && s.options.teachersUnderSubjects) return false;
  const BarRange& r = s.barRanges[static_cast<int>(step.bar)];
  // For example, a bar at 5 with delta -1 is enabled only if 4 lies within the bar's range.
  const int next = s.bars.Get(step.bar) + step.delta;
  return r.min <= next && next <= r.max;
}

bool CursorOccurrenceHasTeacher(const State& s) {
  return InSubjectsOrTeachers(s.focus) && s.cursorOccurrence && s.cursorOccurrenceAssigned;
}
bool SelectedHaveAssignedEntries(const State& s) {
  return s.selectedHaveAssignedEntries;
}
bool SelectedHaveEntries(const State& s) {
  return s.selectedHaveEntries;
}
bool NoDepartmentHasEntries(const State& s) {
  return s.noDepartmentHasEntries;
}
bool HasDistribution(const State& s) {
  return s.distributionEntries > 0;
}
bool HasCursorOccurrence(const State& s) {
  return s.cursorOccurrence;
}
bool CanMoveOne(const State& s) {
  // In move mode the command is the drop, so it needs no cursor occurrence.
  return s.cursorOccurrence || s.moveMode;
}
bool InMoveMode(const State& s) {
  return s.moveMode;
}
bool CursorNamesSubject(const State& s) {
  return s.cursorNamesSubject;
}
bool CanChangeTeacherLevel(const State& s) {
  // The misplaced pane enables it without a cursor occurrence.
  return s.cursorOccurrence || s.focus == ViewFocus::kMisplacedPane;
}
bool GridPaneFocused(const State& s) {
  return IsGridPane(s.focus);
}
bool TeacherRowsFocused(const State& s) {
  // The subjects pane counts when it shows the teachers under the subjects.
  return s.focus == ViewFocus::kTeachersPane ||
         (s.focus == ViewFocus::kSubjectsPane && s.options.teachersUnderSubjects);
}
bool Never(const State&) {
  return false;
}

bool CursorItemHasNote(const State& s) {
  return InSubjectsOrTeachers(s.focus) && s.cursorItemHasNote;
}
bool SelectedHaveNotes(const State& s) {
  return s.selectedHaveNotes;
}
bool DepartmentSelected(const State& s) {
  return s.anyDepartmentSelected;
}

bool DepartmentSelectedTeachersShown(const State& s) {
  return s.anyDepartmentSelected && !s.options.teachersUnderSubjects;
}
bool NotesPaneFocused(const State& s) {
  return InSubjectsOrTeachers(s.focus);
}
bool CanFindInNotes(const State& s) {
  // Searching needs notes among the selection, and the focus on subjects or teachers.
  return InSubjectsOrTeachers(s.focus) && s.selectedHaveNotes;
}

}  // namespace distribution_rules

}  // namespace zekodis
