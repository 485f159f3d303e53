#pragma once
// Moving around the distribution window without touching the data: the Tab cycle between its
// lists and note edits, and the cursor column, cell scrolling and top row of a grid pane.
namespace zekodis {

// Where the keyboard focus of the window is.
enum class ViewFocus : int {
  kNone,  // elsewhere (a static, the window itself)
  kDepartmentList,
  kSubjectsPane,
  kSubjectNote,  // edit 102
  kTeachersPane,
  kTeacherNote,  // edit 103
  kMisplacedPane,
  kNoDepartmentPane,
};

// The grid pane index (PaneIndex) of a focus, or -1 when it is no grid pane.
int PaneOfFocus(ViewFocus focus);
ViewFocus FocusOfPane(int pane);

struct FocusCycleState {
  bool teachersUnderSubjects = false;  // F6: no TeachersPane, no edit 103
  bool notesHidden = false;            // F3: no note edits
  bool subjectNoteEnabled = true;
  bool teacherNoteEnabled = true;
  bool moving = false;  // MoveMode: no DepartmentList, no MisplacedPane
};

// The next focus of the cycle DepartmentList, SubjectsPane, edit 102, TeachersPane, edit 103,
// MisplacedPane, NoDepartmentPane (forward: command 2507, Tab), or the previous one
// (backward: 2508, Shift+Tab), skipping what the state leaves out. From kNone, or from a place
// the state leaves out, the cycle goes on from where that place would be.
ViewFocus NextFocus(ViewFocus from, const FocusCycleState& state, bool forward);
bool IsInFocusCycle(ViewFocus focus, const FocusCycleState& state);

// What a grid pane scrolls and where its cursor is. Columns count cells of a row.
struct PaneScroll {
  int firstColumn = 0;     // first visible cell column
  int cursorColumn = 0;    // the cursor cell in the selected row
  int visibleColumns = 1;  // whole cells that fit
  int columnLimit = 0;     // upper end of the cell scroll bar (CellScrollRanges)
  int topRow = 0;
  int selectedRow = -1;  // -1: none
  int rowCount = 0;
  int rowCells = 0;     // cells of the selected row
  int rowsVisible = 1;  // whole rows that fit

  // The largest top row: the list shows its last row at the bottom, or at the top when all fit.
  int LastTopRow() const;
  bool operator==(const PaneScroll&) const = default;
};

// Scrolls the cells so that the cursor column is visible.
void KeepCursorVisible(PaneScroll& s);
// Left/Right keys (delta -1/+1): the cursor column moves within 0..columnLimit and the cells
// scroll to keep it visible. False when nothing changed.
bool MoveCursorColumn(PaneScroll& s, int delta);
// The cells scroll one column (Ctrl+wheel, 1094, 1095) within 0..columnLimit; the cursor stays.
bool ScrollCells(PaneScroll& s, int delta);
// A cell was clicked: the cursor column becomes that column (CellColumnAt).
bool SetCursorColumn(PaneScroll& s, int column);

// The scrolling commands 1094-1099, 1346 and 1347 on a pane. Apply returns whether anything
// changed; Changes tells it beforehand (their enable state). Other ids change nothing.
bool ApplyScrollCommand(int id, PaneScroll& s);
bool ScrollCommandChanges(int id, const PaneScroll& s);
bool IsScrollCommand(int id);

}  // namespace zekodis
