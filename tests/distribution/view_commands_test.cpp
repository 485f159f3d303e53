#include "distribution/view_commands.h"

#include <gtest/gtest.h>

namespace zekodis {
namespace {

using namespace distribution_rules;
using State = DistributionViewState;

constexpr int kCw = 7;
constexpr int kCh = 16;

// The subjects pane focused on row 1 of 10, four rows shown, cells 0-2 of 7 shown; bars in the
// middle of their ranges; a named file with ten entries and an undo snapshot.
State Ready() {
  State s;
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

State FocusedOn(ViewFocus focus) {
  State s = Ready();
  s.focus = focus;
  return s;
}

TEST(DistributionRulesTest, CellsStayBetweenThreeAndSevenCharactersAndRowsBetweenOneAndTwoLines) {
  struct Case {
    int unit, height;
    bool widen, narrow, raise, lower;
  };
  for (const Case& c :
       {Case{5 * kCw, 20, true, true, true, true}, Case{3 * kCw, kCh + 1, true, false, true, false},
        Case{7 * kCw, 2 * kCh, false, true, false, true},
        Case{7 * kCw - 1, 2 * kCh - 1, true, true, true, true}}) {
    State s = Ready();
    s.cellUnit = c.unit;
    s.rowHeight = c.height;
    EXPECT_EQ(CanWidenCells(s), c.widen) << c.unit;
    EXPECT_EQ(CanNarrowCells(s), c.narrow) << c.unit;
    EXPECT_EQ(CanRaiseRows(s), c.raise) << c.height;
    EXPECT_EQ(CanLowerRows(s), c.lower) << c.height;
  }
  // The department list has rows but no cells; a note edit has neither.
  EXPECT_FALSE(CanWidenCells(FocusedOn(ViewFocus::kDepartmentList)));
  EXPECT_TRUE(CanRaiseRows(FocusedOn(ViewFocus::kDepartmentList)));
  EXPECT_FALSE(CanRaiseRows(FocusedOn(ViewFocus::kSubjectNote)));
  EXPECT_FALSE(CanNarrowCells(FocusedOn(ViewFocus::kNone)));
}

TEST(DistributionRulesTest, EachBarCommandIsGreyedAtTheEndOfItsRange) {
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
    State s = Ready();
    const BarRange range = s.barRanges[static_cast<int>(c.bar)];
    s.bars.Set(c.bar, range.min);
    EXPECT_FALSE(BarCanStep(c.less, s));
    EXPECT_TRUE(BarCanStep(c.more, s));
    s.bars.Set(c.bar, range.max);
    EXPECT_TRUE(BarCanStep(c.less, s));
    EXPECT_FALSE(BarCanStep(c.more, s));
  }
  State f6 = Ready();
  f6.options.teachersUnderSubjects = true;
  EXPECT_FALSE(BarSteps<kDvUpperRightBarLeft>(f6));  // that bar is hidden
  EXPECT_TRUE(BarSteps<kDvUpperLeftBarLeft>(f6));
  BarStep step;
  EXPECT_FALSE(BarStepOfCommand(kDvHideNotes, step));
}

TEST(DistributionRulesTest, EachViewOptionChecksItsOwnItem) {
  State s = Ready();
  s.options.notesHidden = true;
  EXPECT_TRUE(OptionOn<&ViewOptions::notesHidden>(s));
  EXPECT_FALSE(OptionOn<&ViewOptions::teachersUnderSubjects>(s));
  EXPECT_FALSE(OptionOn<&ViewOptions::noSurplusHighlight>(s));
  s.options.noSurplusHighlight = true;
  EXPECT_TRUE(OptionOn<&ViewOptions::noSurplusHighlight>(s));
  EXPECT_FALSE(OptionOn<&ViewOptions::subjectsInDataColour>(s));
}

TEST(DistributionRulesTest, SaveNeedsAFileNameAndUndoASnapshot) {
  State s = Ready();
  EXPECT_TRUE(HasFileName(s));
  EXPECT_TRUE(HasUndo(s));
  s.hasFileName = false;
  s.undoAvailable = false;
  EXPECT_FALSE(HasFileName(s));
  EXPECT_FALSE(HasUndo(s));
}

TEST(DistributionRulesTest, ScrollingIsGreyedWhenItWouldChangeNothing) {
  // Row 1 of 10 with its top row 0 and cells from column 0: nothing to the left or above.
  State s = Ready();
  EXPECT_FALSE(Scrolls<kDvCellsLeft>(s));
  EXPECT_TRUE(Scrolls<kDvCellsRight>(s));
  EXPECT_FALSE(Scrolls<kDvRowUp>(s));
  EXPECT_TRUE(Scrolls<kDvRowDown>(s));
  EXPECT_FALSE(Scrolls<kDvFirstRow>(s));
  EXPECT_TRUE(Scrolls<kDvLastRow>(s));
  EXPECT_FALSE(Scrolls<kDvRowStart>(s));
  EXPECT_TRUE(Scrolls<kDvRowEnd>(s));  // the cursor goes to the row's last cell, column 1
  s.pane.topRow = 6;                   // the last rows at the top
  s.pane.firstColumn = 2;
  EXPECT_TRUE(Scrolls<kDvRowUp>(s));
  EXPECT_FALSE(Scrolls<kDvRowDown>(s));
  EXPECT_FALSE(Scrolls<kDvLastRow>(s));
  EXPECT_TRUE(Scrolls<kDvCellsLeft>(s));
  EXPECT_TRUE(Scrolls<kDvRowStart>(s));
  // Only a grid pane scrolls.
  EXPECT_FALSE(Scrolls<kDvCellsRight>(FocusedOn(ViewFocus::kDepartmentList)));
  EXPECT_FALSE(Scrolls<kDvLastRow>(FocusedOn(ViewFocus::kTeacherNote)));
}

TEST(DistributionRulesTest, OnlyAFocusedNoteAtItsNormalHeightCanBeEnlarged) {
  EXPECT_FALSE(CanEnlargeNote(Ready()));
  State s = FocusedOn(ViewFocus::kTeacherNote);
  EXPECT_TRUE(CanEnlargeNote(s));
  s.noteAtNormalHeight = false;
  EXPECT_FALSE(CanEnlargeNote(s));
  s = FocusedOn(ViewFocus::kSubjectNote);
  s.options.notesHidden = true;
  EXPECT_FALSE(CanEnlargeNote(s));
}

TEST(DistributionRulesTest, ClearingTheTeacherNeedsAnAssignedOccurrenceInSubjectsOrTeachers) {
  struct Case {
    ViewFocus focus;
    bool occurrence, assigned, enabled;
  };
  for (const Case& c : {Case{ViewFocus::kSubjectsPane, false, false, false},
                        Case{ViewFocus::kSubjectsPane, true, false, false},
                        Case{ViewFocus::kSubjectsPane, true, true, true},
                        Case{ViewFocus::kTeachersPane, true, true, true},
                        Case{ViewFocus::kNoDepartmentPane, true, true, false},
                        Case{ViewFocus::kMisplacedPane, true, true, false}}) {
    State s = FocusedOn(c.focus);
    s.cursorOccurrence = c.occurrence;
    s.cursorOccurrenceAssigned = c.assigned;
    EXPECT_EQ(CursorOccurrenceHasTeacher(s), c.enabled)
        << static_cast<int>(c.focus) << c.occurrence << c.assigned;
  }
}

TEST(DistributionRulesTest, CommandsOnTheCursorOccurrence) {
  State none = FocusedOn(ViewFocus::kNoDepartmentPane);
  State on = none;
  on.cursorOccurrence = true;
  // Delete, change teacher, department, all teachers, move all: the occurrence in any pane.
  EXPECT_FALSE(HasCursorOccurrence(none));
  EXPECT_TRUE(HasCursorOccurrence(on));
  // Moving one: the occurrence, or the drop of the move in progress.
  EXPECT_FALSE(CanMoveOne(none));
  EXPECT_TRUE(CanMoveOne(on));
  State moving = none;
  moving.moveMode = true;
  EXPECT_TRUE(CanMoveOne(moving));
  // The way out of the move mode only exists in it.
  EXPECT_TRUE(InMoveMode(moving));
  EXPECT_FALSE(InMoveMode(on));
  // The level of the teacher: the occurrence, or any row of the misplaced subjects.
  EXPECT_FALSE(CanChangeTeacherLevel(none));
  EXPECT_TRUE(CanChangeTeacherLevel(on));
  EXPECT_TRUE(CanChangeTeacherLevel(FocusedOn(ViewFocus::kMisplacedPane)));
  // Duplicating: the cursor on a cell, that names a subject.
  EXPECT_FALSE(CursorNamesSubject(on));
  on.cursorNamesSubject = true;
  EXPECT_TRUE(CursorNamesSubject(on));
}

TEST(DistributionRulesTest, CommandsOnDepartmentsFollowTheirEntries) {
  State s = Ready();
  EXPECT_FALSE(SelectedHaveAssignedEntries(s));
  EXPECT_FALSE(SelectedHaveEntries(s));
  EXPECT_FALSE(NoDepartmentHasEntries(s));  // no entry in department 63
  s.selectedHaveEntries = true;
  EXPECT_TRUE(SelectedHaveEntries(s));
  EXPECT_FALSE(SelectedHaveAssignedEntries(s));
  s.selectedHaveAssignedEntries = true;
  s.noDepartmentHasEntries = true;
  EXPECT_TRUE(SelectedHaveAssignedEntries(s));
  EXPECT_TRUE(NoDepartmentHasEntries(s));
  // Chosen subjects and teachers, own department, unassigned moves: any entry at all.
  EXPECT_TRUE(HasDistribution(s));
  s.distributionEntries = 0;
  EXPECT_FALSE(HasDistribution(s));
}

TEST(DistributionRulesTest, FindingNeedsAPaneThatShowsWhatIsFound) {
  struct Case {
    ViewFocus focus;
    bool underSubjects, subject, teacher;
  };
  for (const Case& c : {Case{ViewFocus::kSubjectsPane, false, true, false},
                        Case{ViewFocus::kSubjectsPane, true, true, true},
                        Case{ViewFocus::kTeachersPane, false, true, true},
                        Case{ViewFocus::kNoDepartmentPane, false, true, false},
                        Case{ViewFocus::kMisplacedPane, false, true, false},
                        Case{ViewFocus::kDepartmentList, false, false, false},
                        Case{ViewFocus::kSubjectNote, true, false, false}}) {
    State s = FocusedOn(c.focus);
    s.options.teachersUnderSubjects = c.underSubjects;
    EXPECT_EQ(GridPaneFocused(s), c.subject) << static_cast<int>(c.focus);
    EXPECT_EQ(TeacherRowsFocused(s), c.teacher) << static_cast<int>(c.focus);
  }
}

TEST(DistributionRulesTest, BlockCommandsAreAlwaysGreyed) {
  State s = Ready();
  s.distributionEntries = 500;
  s.cursorOccurrence = true;
  EXPECT_FALSE(Never(s));
}

TEST(DistributionRulesTest, NoteCommands) {
  // Editing the notes: with no department selected it is greyed.
  State s = Ready();
  EXPECT_FALSE(DepartmentSelected(s));
  s.anyDepartmentSelected = true;
  EXPECT_TRUE(DepartmentSelected(s));
  // Deleting the departments' notes: some selected department has a note.
  EXPECT_FALSE(SelectedHaveNotes(s));
  s.selectedHaveNotes = true;
  EXPECT_TRUE(SelectedHaveNotes(s));

  struct Case {
    ViewFocus focus;
    bool notesPane;
  };
  for (const Case& c :
       {Case{ViewFocus::kSubjectsPane, true}, Case{ViewFocus::kTeachersPane, true},
        Case{ViewFocus::kNoDepartmentPane, false}, Case{ViewFocus::kMisplacedPane, false},
        Case{ViewFocus::kDepartmentList, false}, Case{ViewFocus::kSubjectNote, false}}) {
    State f = FocusedOn(c.focus);
    // Previous and next note: in subjects or teachers.
    EXPECT_EQ(NotesPaneFocused(f), c.notesPane) << static_cast<int>(c.focus);
    // Deleting the cursor's note: there, and the cursor item has one.
    EXPECT_FALSE(CursorItemHasNote(f));
    f.cursorItemHasNote = true;
    EXPECT_EQ(CursorItemHasNote(f), c.notesPane) << static_cast<int>(c.focus);
    // Finding in the notes: there, and some selected department has a note.
    EXPECT_FALSE(CanFindInNotes(f));
    f.selectedHaveNotes = true;
    EXPECT_EQ(CanFindInNotes(f), c.notesPane) << static_cast<int>(c.focus);
  }
}

TEST(DistributionRulesTest, CursorColourNeedsAnElementUnderTheCursor) {
  State s = Ready();
  EXPECT_FALSE(CursorHasColour(s));
  s.cursorHasColour = true;
  EXPECT_TRUE(CursorHasColour(s));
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
