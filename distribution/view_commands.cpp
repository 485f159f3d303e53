#include "distribution/view_commands.h"

#include <algorithm>

namespace zekodis {
namespace {

constexpr int kMenuCommands[] = {
    kDvOpen, kDvSave, kDvSaveAs, kDvPrintDepartmentHoursList, kDvPrintDepartments,
    kDvPrintTeachers, kDvPrintMisplaced, kDvPrintNoDepartment, kDvPrintNotes,
    kDvPrintGeneralDepartments, kDvPrintGeneralTeachers, kDvPrintDepartmentHours, kDvClose,
    kDvExit, kDvUndo,
    // Distribution
    kDvClearTeacher, kDvClearTeachersDepartments, kDvClearChosenTeachers,
    kDvDeleteCursorSubject, kDvDeleteDepartmentSubjects, kDvDeleteNoDepartmentSubjects,
    kDvDeleteChosenSubjects, kDvDuplicateCursorSubject, kDvChangeTeacher, kDvChangeTeacherAll,
    kDvChangeDepartment, kDvChangeTeacherLevel, kDvOwnDepartment, kDvMoveUnassigned,
    kDvEditTeacherHours, kDvSetAssignedHours, kDvMoveOne, kDvMoveAll, kDvCancelMode,
    kDvEmptyDepartments, kDvHighlightDepartment, kDvAddSubjects, kDvBlockData,
    // Notes
    kDvDeleteCursorNote, kDvDeleteDepartmentNotes, kDvEditNotes, kDvPreviousNote, kDvNextNote,
    kDvFindInNotes, kDvOriginNotes, kDvBlockNotes, kDvHideNotes, kDvEnlargeNote,
    // Find and position
    kDvFindSubject, kDvFindTeacher, kDvCellsLeft, kDvCellsRight, kDvRowUp, kDvRowDown,
    kDvFirstRow, kDvLastRow, kDvRowStart, kDvRowEnd, kDvNextList, kDvPreviousList,
    // View, size, bars, colours
    kDvTeachersUnderSubjects, kDvSubjectsDataColour, kDvTeachersDataColour,
    kDvMisplacedDataOrder, kDvNoSurplusHighlight, kDvWidenCells, kDvNarrowCells, kDvRaiseRows,
    kDvLowerRows, kDvUpperLeftBarLeft, kDvUpperLeftBarRight, kDvUpperRightBarLeft,
    kDvUpperRightBarRight, kDvLowerBarLeft, kDvLowerBarRight, kDvHorizontalBarUp,
    kDvHorizontalBarDown, kDvBackgroundTable, kDvCursorColour,
};

// Commands whose dialogs and logic come later (changing the distribution, the notes, printing;
// 1732 waits for the data windows' colour editor).
constexpr int kNotBuiltYet[] = {
    kDvBlockData, kDvEditTeacherHours, kDvClearTeacher, kDvClearTeachersDepartments,
    kDvDeleteCursorSubject, kDvDeleteDepartmentSubjects, kDvDeleteNoDepartmentSubjects,
    kDvDuplicateCursorSubject, kDvDeleteCursorNote, kDvDeleteDepartmentNotes, kDvChangeTeacher,
    kDvChangeDepartment, kDvFindSubject, kDvPreviousNote, kDvNextNote, kDvFindTeacher,
    kDvDeleteChosenSubjects, kDvClearChosenTeachers, kDvChangeTeacherAll, kDvMoveOne,
    kDvMoveAll, kDvPrintDepartmentHoursList, kDvPrintDepartments,
    kDvPrintTeachers, kDvPrintMisplaced, kDvPrintNoDepartment, kDvPrintNotes,
    kDvPrintGeneralDepartments, kDvEditNotes, kDvOwnDepartment, kDvEmptyDepartments,
    kDvMoveUnassigned, kDvAddSubjects, kDvOriginNotes, kDvBlockNotes, kDvFindInNotes,
    kDvChangeTeacherLevel, kDvPrintGeneralTeachers, kDvSetAssignedHours,
    kDvHighlightDepartment, kDvPrintDepartmentHours, kDvCursorColour,
};

// Outside MoveMode only: the commands that change the distribution or the notes, and finding.
constexpr int kBlockedWhileMoving[] = {
    kDvClearTeacher, kDvClearTeachersDepartments, kDvClearChosenTeachers,
    kDvDeleteCursorSubject, kDvDeleteDepartmentSubjects, kDvDeleteNoDepartmentSubjects,
    kDvDeleteChosenSubjects, kDvDuplicateCursorSubject, kDvChangeTeacher, kDvChangeTeacherAll,
    kDvChangeDepartment, kDvChangeTeacherLevel, kDvOwnDepartment, kDvMoveUnassigned,
    kDvEditTeacherHours, kDvSetAssignedHours, kDvMoveAll, kDvEmptyDepartments,
    kDvHighlightDepartment, kDvAddSubjects, kDvFindSubject, kDvFindTeacher,
    kDvDeleteCursorNote, kDvDeleteDepartmentNotes, kDvEditNotes, kDvPreviousNote, kDvNextNote,
    kDvFindInNotes, kDvOriginNotes, kDvUndo, kDvCursorColour,
};

template <size_t N>
bool Contains(const int (&ids)[N], int id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

bool IsGridPane(ViewFocus f) { return PaneOfFocus(f) >= 0; }

bool InSubjectsOrTeachers(ViewFocus f) {
  return f == ViewFocus::kSubjectsPane || f == ViewFocus::kTeachersPane;
}

bool IsNoteEdit(ViewFocus f) { return f == ViewFocus::kSubjectNote || f == ViewFocus::kTeacherNote; }

bool ListHasRows(ViewFocus f) { return IsGridPane(f) || f == ViewFocus::kDepartmentList; }

bool BarAllows(int id, const DistributionViewState& s) {
  BarStep step;
  if (!BarStepOfCommand(id, step)) return false;
  if (step.bar == Bar::kUpperRight && s.options.teachersUnderSubjects) return false;
  const BarRange& r = s.barRanges[static_cast<int>(step.bar)];
  const int next = s.bars.Get(step.bar) + step.delta;
  return r.min <= next && next <= r.max;
}

}  // namespace

std::span<const int> DistributionMenuCommands() { return kMenuCommands; }

bool DistributionCommandAvailable(int id) { return !Contains(kNotBuiltYet, id); }

bool BarStepOfCommand(int id, BarStep& step) {
  if (id < kDvUpperLeftBarLeft || id > kDvHorizontalBarDown) return false;
  const int k = id - kDvUpperLeftBarLeft;
  constexpr Bar kBars[] = {Bar::kUpperLeft, Bar::kUpperRight, Bar::kLower, Bar::kHorizontal};
  step.bar = kBars[k / 2];
  step.delta = k % 2 == 0 ? -1 : 1;
  return true;
}

bool* ToggledOption(int id, ViewOptions& o) {
  switch (id) {
    case kDvTeachersUnderSubjects: return &o.teachersUnderSubjects;
    case kDvHideNotes: return &o.notesHidden;
    case kDvSubjectsDataColour: return &o.subjectsInDataColour;
    case kDvTeachersDataColour: return &o.teachersInDataColour;
    case kDvMisplacedDataOrder: return &o.misplacedInDataOrder;
    case kDvNoSurplusHighlight: return &o.noSurplusHighlight;
  }
  return nullptr;
}

int DoubleClickCommand(bool ctrl, bool shift, bool alt) {
  if (ctrl && shift) return kDvChangeTeacherAll;
  if (ctrl) return kDvChangeDepartment;
  if (alt) return kDvChangeTeacher;
  if (shift) return kDvMoveAll;
  return kDvMoveOne;
}

bool DistributionStateAllows(int id, const DistributionViewState& s) {
  if (s.moveMode && Contains(kBlockedWhileMoving, id)) return false;
  if (IsScrollCommand(id)) return IsGridPane(s.focus) && ScrollCommandChanges(id, s.pane);
  if (id >= kDvUpperLeftBarLeft && id <= kDvHorizontalBarDown) return BarAllows(id, s);
  const bool occurrence = s.cursorOccurrence;
  switch (id) {
    case kDvSave: return s.hasFileName;
    case kDvUndo: return s.undoAvailable;
    case kDvWidenCells: return IsGridPane(s.focus) && CanStepCellUnit(s.cellUnit, 1, s.cw);
    case kDvNarrowCells: return IsGridPane(s.focus) && CanStepCellUnit(s.cellUnit, -1, s.cw);
    case kDvRaiseRows: return ListHasRows(s.focus) && CanStepRowHeight(s.rowHeight, 1, s.ch);
    case kDvLowerRows: return ListHasRows(s.focus) && CanStepRowHeight(s.rowHeight, -1, s.ch);
    case kDvEnlargeNote:
      return IsNoteEdit(s.focus) && !s.options.notesHidden && s.noteAtNormalHeight;
    case kDvCursorColour: return s.cursorHasColour;
    // Changing the distribution
    case kDvClearTeacher:
      return InSubjectsOrTeachers(s.focus) && occurrence && s.cursorOccurrenceAssigned;
    case kDvClearTeachersDepartments: return s.selectedHaveAssignedEntries;
    case kDvDeleteDepartmentSubjects: return s.selectedHaveEntries;
    case kDvDeleteNoDepartmentSubjects: return s.noDepartmentHasEntries;
    case kDvDeleteChosenSubjects:
    case kDvClearChosenTeachers:
    case kDvOwnDepartment:
    case kDvMoveUnassigned: return s.distributionEntries > 0;
    case kDvDeleteCursorSubject:
    case kDvChangeTeacher:
    case kDvChangeDepartment:
    case kDvChangeTeacherAll:
    case kDvMoveAll: return occurrence;
    case kDvMoveOne: return occurrence || s.moveMode;
    case kDvCancelMode: return s.moveMode;
    case kDvDuplicateCursorSubject: return s.cursorNamesSubject;
    case kDvChangeTeacherLevel: return occurrence || s.focus == ViewFocus::kMisplacedPane;
    case kDvFindSubject: return IsGridPane(s.focus);
    case kDvFindTeacher:
      return s.focus == ViewFocus::kTeachersPane ||
             (s.focus == ViewFocus::kSubjectsPane && s.options.teachersUnderSubjects);
    case kDvBlockData:
    case kDvBlockNotes: return false;
    // Notes
    case kDvDeleteCursorNote: return InSubjectsOrTeachers(s.focus) && s.cursorItemHasNote;
    case kDvDeleteDepartmentNotes: return s.selectedHaveNotes;
    case kDvEditNotes: return s.anyDepartmentSelected;
    case kDvPreviousNote:
    case kDvNextNote: return InSubjectsOrTeachers(s.focus);
    case kDvFindInNotes: return InSubjectsOrTeachers(s.focus) && s.selectedHaveNotes;
    case kDvPrintDepartmentHours: return s.distributionEntries > 0;
  }
  return true;
}

MenuItemState DistributionMenuItemState(int id, const DistributionViewState& s) {
  MenuItemState state;
  state.enabled = DistributionCommandAvailable(id) && DistributionStateAllows(id, s);
  ViewOptions options = s.options;
  if (const bool* option = ToggledOption(id, options)) state.checked = *option;
  return state;
}

}  // namespace zekodis
