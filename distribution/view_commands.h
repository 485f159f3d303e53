#pragma once
// The distribution window's commands (menu DIROVERREPARTO, accelerator table DiroVerReparto,
// context menu MenuContextoReparto): their ids, the snapshot of the window their menu state
// depends on, and the rules that enable and check them.
#include "distribution/view_layout.h"
#include "distribution/view_navigation.h"
#include "distribution/view_settings.h"
#include "resources/resource_ids.h"
#include "shell/frame_commands.h"

namespace zekodis {

enum DistributionCommand : int {
  // Handled by the window itself.
  kDvCellsLeft = IDM_DV_CELLS_LEFT,
  kDvCellsRight = IDM_DV_CELLS_RIGHT,
  kDvRowUp = IDM_DV_ROW_UP,
  kDvRowDown = IDM_DV_ROW_DOWN,
  kDvFirstRow = IDM_DV_FIRST_ROW,
  kDvLastRow = IDM_DV_LAST_ROW,
  kDvRowStart = IDM_DV_ROW_START,
  kDvRowEnd = IDM_DV_ROW_END,
  kDvWidenCells = IDM_DV_WIDEN_CELLS,
  kDvNarrowCells = IDM_DV_NARROW_CELLS,
  kDvRaiseRows = IDM_DV_RAISE_ROWS,
  kDvLowerRows = IDM_DV_LOWER_ROWS,
  kDvBackgroundTable = IDM_DV_BACKGROUND_TABLE,
  kDvCursorColour = IDM_DV_CURSOR_COLOUR,
  kDvClose = IDM_DV_CLOSE,
  kDvExit = IDM_EXIT,
  kDvOpen = IDM_DV_OPEN,
  kDvSave = IDM_SAVE,
  kDvSaveAs = IDM_SAVE_AS,
  kDvTeachersUnderSubjects = IDM_DV_TEACHERS_UNDER_SUBJECTS,
  kDvNextList = IDM_DV_NEXT_LIST,
  kDvPreviousList = IDM_DV_PREVIOUS_LIST,
  kDvUpperLeftBarLeft = IDM_DV_UPPER_LEFT_BAR_LEFT,
  kDvUpperLeftBarRight = IDM_DV_UPPER_LEFT_BAR_RIGHT,
  kDvUpperRightBarLeft = IDM_DV_UPPER_RIGHT_BAR_LEFT,
  kDvUpperRightBarRight = IDM_DV_UPPER_RIGHT_BAR_RIGHT,
  kDvLowerBarLeft = IDM_DV_LOWER_BAR_LEFT,
  kDvLowerBarRight = IDM_DV_LOWER_BAR_RIGHT,
  kDvHorizontalBarUp = IDM_DV_HORIZONTAL_BAR_UP,
  kDvHorizontalBarDown = IDM_DV_HORIZONTAL_BAR_DOWN,
  kDvHideNotes = IDM_DV_HIDE_NOTES,
  kDvSubjectsDataColour = IDM_DV_SUBJECTS_DATA_COLOUR,
  kDvTeachersDataColour = IDM_DV_TEACHERS_DATA_COLOUR,
  kDvEnlargeNote = IDM_DV_ENLARGE_NOTE,
  kDvMisplacedDataOrder = IDM_DV_MISPLACED_DATA_ORDER,
  kDvNoSurplusHighlight = IDM_DV_NO_SURPLUS_HIGHLIGHT,
  kDvUndo = IDM_DV_UNDO,
  // Changing the distribution, the notes, printing.
  kDvBlockData = IDM_DV_BLOCK_DATA,
  kDvEditTeacherHours = IDM_DV_EDIT_TEACHER_HOURS,
  kDvClearTeacher = IDM_DV_CLEAR_TEACHER,
  kDvClearTeachersDepartments = IDM_DV_CLEAR_TEACHERS_DEPARTMENTS,
  kDvDeleteCursorSubject = IDM_DV_DELETE_CURSOR_SUBJECT,
  kDvDeleteDepartmentSubjects = IDM_DV_DELETE_DEPARTMENT_SUBJECTS,
  kDvDeleteNoDepartmentSubjects = IDM_DV_DELETE_NO_DEPARTMENT_SUBJECTS,
  kDvDuplicateCursorSubject = IDM_DV_DUPLICATE_CURSOR_SUBJECT,
  kDvDeleteCursorNote = IDM_DV_DELETE_CURSOR_NOTE,
  kDvDeleteDepartmentNotes = IDM_DV_DELETE_DEPARTMENT_NOTES,
  kDvChangeTeacher = IDM_DV_CHANGE_TEACHER,
  kDvChangeDepartment = IDM_DV_CHANGE_DEPARTMENT,
  kDvFindSubject = IDM_DV_FIND_SUBJECT,
  kDvPreviousNote = IDM_DV_PREVIOUS_NOTE,
  kDvNextNote = IDM_DV_NEXT_NOTE,
  kDvFindTeacher = IDM_DV_FIND_TEACHER,
  kDvDeleteChosenSubjects = IDM_DV_DELETE_CHOSEN_SUBJECTS,
  kDvClearChosenTeachers = IDM_DV_CLEAR_CHOSEN_TEACHERS,
  kDvChangeTeacherAll = IDM_DV_CHANGE_TEACHER_ALL,
  kDvMoveOne = IDM_DV_MOVE_ONE,
  kDvMoveAll = IDM_DV_MOVE_ALL,
  kDvCancelMode = IDM_DV_CANCEL_MODE,
  kDvPrintDepartmentHoursList = IDM_DV_PRINT_DEPARTMENT_HOURS_LIST,
  kDvPrintDepartments = IDM_DV_PRINT_DEPARTMENTS,
  kDvPrintTeachers = IDM_DV_PRINT_TEACHERS,
  kDvPrintMisplaced = IDM_DV_PRINT_MISPLACED,
  kDvPrintNoDepartment = IDM_DV_PRINT_NO_DEPARTMENT,
  kDvPrintNotes = IDM_DV_PRINT_NOTES,
  kDvPrintGeneralDepartments = IDM_DV_PRINT_GENERAL_DEPARTMENTS,
  kDvEditNotes = IDM_DV_EDIT_NOTES,
  kDvOwnDepartment = IDM_DV_OWN_DEPARTMENT,
  kDvEmptyDepartments = IDM_DV_EMPTY_DEPARTMENTS,
  kDvMoveUnassigned = IDM_DV_MOVE_UNASSIGNED,
  kDvAddSubjects = IDM_DV_ADD_SUBJECTS,
  kDvOriginNotes = IDM_DV_ORIGIN_NOTES,
  kDvBlockNotes = IDM_DV_BLOCK_NOTES,
  kDvFindInNotes = IDM_DV_FIND_IN_NOTES,
  kDvChangeTeacherLevel = IDM_DV_CHANGE_TEACHER_LEVEL,
  kDvPrintGeneralTeachers = IDM_DV_PRINT_GENERAL_TEACHERS,
  kDvSetAssignedHours = IDM_DV_SET_ASSIGNED_HOURS,
  kDvHighlightDepartment = IDM_DV_HIGHLIGHT_DEPARTMENT,
  kDvPrintDepartmentHours = IDM_PRINT_DEPARTMENT_HOURS,
};

// What the menu state depends on, taken when a menu opens.
struct DistributionViewState {
  ViewFocus focus = ViewFocus::kNone;
  ViewOptions options;
  bool moveMode = false;       // an occurrence is being moved
  bool undoAvailable = false;  // an undo snapshot exists
  bool hasFileName = false;
  // The focused grid pane's scrolling (when the focus is on a grid pane).
  PaneScroll pane;
  // Sizes of the focused list: its row height, and for a grid pane its cell unit.
  int rowHeight = 0;
  int cellUnit = 0;
  int cw = 1;
  int ch = 1;
  // Bars as laid out and the ranges of the layout.
  BarPositions bars;
  std::array<BarRange, kBarCount> barRanges{};
  // The focused note edit is at its normal height (command 2553 not in effect).
  bool noteAtNormalHeight = true;
  // The element under the cursor has a colour entry (command 1732).
  bool cursorHasColour = false;
  // For the commands that change the distribution.
  bool cursorOccurrence = false;          // the cursor item designates an entry
  bool cursorOccurrenceAssigned = false;  // ... which has a teacher
  bool cursorNamesSubject = false;        // the cursor is on a cell of a grid pane
  bool selectedHaveAssignedEntries = false;
  bool selectedHaveEntries = false;
  bool noDepartmentHasEntries = false;  // department 63
  int distributionEntries = 0;
  // For the notes commands.
  bool anyDepartmentSelected = false;
  bool selectedHaveNotes = false;
  bool cursorItemHasNote = false;
};

// When the window's commands are enabled and checked: the rules of its command table
// (distribution/win/view_command_table.cpp). Whether a command is built yet and whether the
// move mode blocks it are the table's; the rules only look at the snapshot.
namespace distribution_rules {
bool HasFileName(const DistributionViewState& s);  // "Grabar"
bool HasUndo(const DistributionViewState& s);      // "Deshacer"
// Sizes of the focused list: cells of a grid pane between 3 and 7 cw, rows of a grid pane or
// the department list between ch + 1 and 2 ch.
bool CanWidenCells(const DistributionViewState& s);
bool CanNarrowCells(const DistributionViewState& s);
bool CanRaiseRows(const DistributionViewState& s);
bool CanLowerRows(const DistributionViewState& s);
// A focused, shown note edit at its normal height.
bool CanEnlargeNote(const DistributionViewState& s);
bool CursorHasColour(const DistributionViewState& s);
// The scrolling command `id` would change the focused grid pane.
bool ScrollChanges(int id, const DistributionViewState& s);
template <int Id>
bool Scrolls(const DistributionViewState& s) {
  return ScrollChanges(Id, s);
}
// The bar command `id` has room to move its bar (the upper right bar is hidden while the
// teachers are shown under the subjects).
bool BarCanStep(int id, const DistributionViewState& s);
template <int Id>
bool BarSteps(const DistributionViewState& s) {
  return BarCanStep(Id, s);
}

// Changing the distribution.
bool CursorOccurrenceHasTeacher(const DistributionViewState& s);  // in subjects or teachers
bool SelectedHaveAssignedEntries(const DistributionViewState& s);
bool SelectedHaveEntries(const DistributionViewState& s);
bool NoDepartmentHasEntries(const DistributionViewState& s);  // department 63
bool HasDistribution(const DistributionViewState& s);         // at least one entry
bool HasCursorOccurrence(const DistributionViewState& s);
bool CanMoveOne(const DistributionViewState& s);  // the cursor occurrence, or the drop
bool InMoveMode(const DistributionViewState& s);
bool CursorNamesSubject(const DistributionViewState& s);  // a cell of a grid pane
bool CanChangeTeacherLevel(const DistributionViewState& s);
bool GridPaneFocused(const DistributionViewState& s);
bool TeacherRowsFocused(const DistributionViewState& s);
bool Never(const DistributionViewState& s);  // needs the block data, which no document holds

// Notes.
bool CursorItemHasNote(const DistributionViewState& s);  // in subjects or teachers
bool SelectedHaveNotes(const DistributionViewState& s);
bool DepartmentSelected(const DistributionViewState& s);
// 2560: a department selected and the teachers in their own pane.
bool DepartmentSelectedTeachersShown(const DistributionViewState& s);
bool NotesPaneFocused(const DistributionViewState& s);  // subjects or teachers
bool CanFindInNotes(const DistributionViewState& s);

// Check mark of a view option.
template <bool ViewOptions::*Option>
bool OptionOn(const DistributionViewState& s) {
  return s.options.*Option;
}
}  // namespace distribution_rules

// The bar and the direction (-1 left or up, +1 right or down) of the bar commands 2526-2533.
struct BarStep {
  Bar bar = Bar::kUpperLeft;
  int delta = 0;
};
bool BarStepOfCommand(int id, BarStep& step);

// The command a double click on a cell sends, by the modifier keys held.
int DoubleClickCommand(bool ctrl, bool shift, bool alt);

}  // namespace zekodis
