/*
 * Checks the data window's selection commands on a fixture document. Marks live in each record and
 * count only while the selection is shown, that is while selectionCount is above zero, and the
 * element under the cursor adds to the count. Each test builds a view state with Window, drives
 * commands such as toggling, select all, inversion, Escape, recovery and conditions, and reads the
 * marks back as a position string where x is a marked element. Teacher position 0 is kept out of
 * select all and inversion but not out of negated conditions. Later tests cover the per-kind
 * summary of selections in use, the type dialog, the prompt asked when nothing is shown, and marks
 * surviving a save and reload.
 */
#include <gtest/gtest.h>

#include "database/tod_writer.h"
#include "datawin/element_sort.h"
#include "datawin/list_navigation.h"
#include "datawin/selection.h"
#include "selection_fixture.h"
#include "shell/codepage.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

using SelectionTest = SelectionFixture;

// Starting at position 3, Ctrl+Down toggles 3 on and moves the cursor to 4. The stored marks at 0
// and 5 are cleared because they were not shown, so the count is the mark at 3 plus the unmarked
// cursor element at 4, giving S:2.
TEST_F(SelectionTest, CtrlDownWithNothingShownSelectsThePositionLeftAndCountsTheNewCursor) {
  SetMarks(kSubjects, "x....x");  // stored marks of an earlier selection, not shown
  DataViewState s = Window(kSubjects, 3);
  // The list's Ctrl+Down, as the list applies it: the toggles, then the cursor.
  const ListKeyResult key = NavigateList(ListKey::kDown, {.position = 3, .ctrl = true},
                                         ComputeListGeometry(300, 100, 100, 25, 8, 6));
  for (int p : key.toggled) ToggleAtPosition(s, doc, p);
  SetCursorToPosition(s, doc, key.position);
  EXPECT_EQ(RecountSelection(s, doc), "S:2");
  EXPECT_EQ(Marks(kSubjects), "...x..");
  EXPECT_TRUE(IsSelected(s, doc, kSubjectOrder[3]));
  EXPECT_FALSE(IsSelected(s, doc, kSubjectOrder[4]));
  // Position 4 is only the cursor element: it is not selected, yet it counts as part of the
  // selection or current.
  EXPECT_TRUE(InSelectionOrCurrent(s, doc, kSubjectOrder[4]));
  EXPECT_FALSE(InSelectionOrCurrent(s, doc, kSubjectOrder[0]));
}

TEST_F(SelectionTest, MarksCountOnlyWhileShown) {
  SetMarks(kSubjects, "xx.x..");
  DataViewState s = Window(kSubjects, 2);
  EXPECT_FALSE(IsSelected(s, doc, kSubjectOrder[0]));
  EXPECT_EQ(RecountSelection(s, doc), "");
  EXPECT_EQ(s.selectionCount, 0);
  // Shown, with the cursor outside the marks and then inside them.
  SelectionOutcome shown = RecoverCurrentSelection(s, doc);
  EXPECT_EQ(s.currentPosition, 3);
  EXPECT_EQ(shown.countText, "S:3");
  SetCursorToPosition(s, doc, 2);
  EXPECT_EQ(RecountSelection(s, doc), "S:4");
}

TEST_F(SelectionTest, SelectingAtTheCursorTogglesItAndTheLastMarkOffHidesTheSelection) {
  DataViewState s = Window(kSubjects, 1);
  // A single toggle at the cursor makes the selection shown. The cursor element is itself marked,
  // so it is counted once.
  SelectionOutcome on = SelectAtCursor(s, doc);
  EXPECT_TRUE(on.repaint);
  EXPECT_EQ(on.countText, "S:1");
  EXPECT_EQ(Marks(kSubjects), ".x....");
  SelectionOutcome off = SelectAtCursor(s, doc);
  EXPECT_EQ(off.countText, "");
  EXPECT_EQ(s.selectionCount, 0);
  EXPECT_EQ(Marks(kSubjects), "......");
}

// Subjects mark all six elements, while teachers skip position 0 and mark four. In both cases the
// cursor ends on the last position and the modified word stays zero, so selecting never marks the
// document for saving.
TEST_F(SelectionTest, SelectAllLeavesTeacherOneOutAndGoesToTheLast) {
  struct Case {
    int kind;
    const char* marks;
    int lastPosition;
    const char* count;
  } cases[] = {{kSubjects, "xxxxxx", 5, "S:6"}, {kTeachers, ".xxxx", 4, "S:4"}};
  for (const Case& c : cases) {
    DataViewState s = Window(c.kind, 0);
    SelectionOutcome out = SelectAll(s, doc);
    EXPECT_EQ(Marks(c.kind), c.marks);
    ASSERT_TRUE(out.cursor.has_value());
    EXPECT_EQ(s.currentPosition, c.lastPosition);
    EXPECT_EQ(out.countText, c.count);
    EXPECT_EQ(doc.modified.word(), 0u);
  }
}

TEST_F(SelectionTest, InvertingPutsTheCursorElementInFirst) {
  struct Case {
    int kind;
    const char* before;
    int cursor;
    const char* after;
    int lastPosition;
    const char* count;
  } cases[] = {
      {kSubjects, ".x..x.", 2, "x..x.x", 5, "S:3"},
      {kSubjects, "x.....", 0, ".xxxxx", 5, "S:5"},
      // Teacher 1 is never inverted.
      {kTeachers, ".x...", 1, "..xxx", 4, "S:3"},
  };
  // The cursor element counts as selected before inverting. In the first case ".x..x." with the
  // cursor at 2 becomes positions 1, 2 and 4, whose complement 0, 3, 5 gives "x..x.x". When the
  // cursor is already on a mark, as in the second case, nothing extra is added.
  for (const Case& c : cases) {
    SetMarks(c.kind, c.before);
    DataViewState s = Window(c.kind, c.cursor);
    // The marks were set directly, so the selection is forced to count as shown before the
    // recount.
    s.selectionCount = 1;  // shown
    RecountSelection(s, doc);
    InvertSelection(s, doc);
    EXPECT_EQ(Marks(c.kind), c.after) << c.before;
    EXPECT_EQ(s.currentPosition, c.lastPosition);
    EXPECT_EQ(SelectionCountText(s.selectionCount), c.count);
  }
}

// Select all followed by inversion leaves no mark at all, so the selection is hidden and no cursor
// position is returned.
TEST_F(SelectionTest, InvertingEverythingSelectedEndsTheSelection) {
  DataViewState s = Window(kSubjects, 2);
  SelectAll(s, doc);
  SelectionOutcome out = InvertSelection(s, doc);
  EXPECT_EQ(Marks(kSubjects), "......");
  EXPECT_EQ(s.selectionCount, 0);
  EXPECT_EQ(out.countText, "");
  EXPECT_FALSE(out.cursor.has_value());
}

// The stored mark at 0 is not shown, so inversion returns without a repaint and leaves the marks
// as they were.
TEST_F(SelectionTest, InvertingWithoutAShownSelectionDoesNothing) {
  SetMarks(kSubjects, "x.....");
  DataViewState s = Window(kSubjects, 2);
  SelectionOutcome out = InvertSelection(s, doc);
  EXPECT_FALSE(out.repaint);
  EXPECT_EQ(Marks(kSubjects), "x.....");
}

TEST_F(SelectionTest, EscapeKeepsTheMarksWithTheCursorElementAndCtrlSShowsThemAgain) {
  DataViewState s = Window(kSubjects, 1);
  ToggleAtPosition(s, doc, 1);
  ToggleAtPosition(s, doc, 4);
  SetCursorToPosition(s, doc, 2);
  EXPECT_EQ(RecountSelection(s, doc), "S:3");
  // Escape hides the selection but writes the cursor element at 2 into the marks, turning ".x..x."
  // into ".xx.x.". Recovery later moves the cursor from 0 to the last mark at 4 and counts three.
  SelectionOutcome ended = EndSelection(s, doc);
  EXPECT_TRUE(ended.repaint);
  EXPECT_EQ(s.selectionCount, 0);
  EXPECT_EQ(Marks(kSubjects), ".xx.x.");
  EXPECT_TRUE(CanRecoverCurrentSelection(s, doc));
  SetCursorToPosition(s, doc, 0);
  SelectionOutcome again = RecoverCurrentSelection(s, doc);
  EXPECT_EQ(s.currentPosition, 4);
  EXPECT_EQ(again.countText, "S:3");
  EXPECT_FALSE(CanRecoverCurrentSelection(s, doc));  // shown now
}

// With no marks and nothing shown, Escape, the recovery check and recovery all do nothing.
TEST_F(SelectionTest, EscapeWithNothingShownLeavesTheMarksAlone) {
  DataViewState s = Window(kSubjects, 2);
  EXPECT_FALSE(EndSelection(s, doc).repaint);
  EXPECT_EQ(Marks(kSubjects), "......");
  EXPECT_FALSE(CanRecoverCurrentSelection(s, doc));
  EXPECT_FALSE(RecoverCurrentSelection(s, doc).repaint);
}

TEST_F(SelectionTest, SummaryHasABitForEachSelectionWithMembers) {
  // Each bit of the summary is one selection index holding at least one marked element of that
  // kind. Subjects in selections 0, 2 and 4 give 1 + 4 + 16 = 0x15, and a teacher in selection 3
  // gives 0x08.
  EXPECT_EQ(SelectionSummary(doc, kSubjects), 0);
  SetMarks(kSubjects, "..x...", 0);
  SetMarks(kSubjects, "x.....", 2);
  SetMarks(kSubjects, ".....x", 4);
  EXPECT_EQ(SelectionSummary(doc, kSubjects), 0x15);
  EXPECT_EQ(SelectionSummary(doc, kTeachers), 0);
  SetMarks(kTeachers, "x....", 3);
  EXPECT_EQ(SelectionSummary(doc, kTeachers), 0x08);
  EXPECT_EQ(SelectionSummary(doc, kGroups), 0);
}

// Conditions marking positions 1 and 3 combined with the shown selection.
TEST_F(SelectionTest, ConditionsCombineWithTheShownSelection) {
  // Results follow set algebra on positions with the condition set C = 1, 3. Shown "xxx..." And C
  // gives position 1 alone. Shown "x....." Or C gives 0, 1, 3, and the unmarked cursor at 2 is not
  // carried in. A negated condition uses the complement 0, 2, 4, 5, which for teachers includes
  // position 0.
  struct Case {
    int kind;
    const char* shown;  // nullptr: no selection shown (stored marks "x.....")
    int combination;
    const char* after;
    const char* count;
  } cases[] = {
      {kSubjects, nullptr, kCombineStart, ".x.x..", "S:2"},
      {kSubjects, "xxx...", kCombineStart, ".x.x..", "S:2"},
      {kSubjects, "xxx...", kCombineAnd, ".x....", "S:1"},
      {kSubjects, "x.....", kCombineOr, "xx.x..", "S:3"},
      {kSubjects, "x....x", kCombineAnd, "......", ""},
      {kSubjects, "xxx...", kCombineStart | kCombineNegated, "x.x.xx", "S:4"},
      {kSubjects, "xxx...", kCombineAnd | kCombineNegated, "x.x...", "S:2"},
      {kSubjects, "x.....", kCombineOr | kCombineNegated, "x.x.xx", "S:4"},
      // Teacher 1 (position 0) qualifies for a negated condition.
      {kTeachers, nullptr, kCombineStart | kCombineNegated, "x.x.x", "S:3"},
  };
  for (const Case& c : cases) {
    // SetUp restores the fixture document for each case, so one case's marks never reach the next.
    SetUp();
    DataViewState s = Window(c.kind, 2);
    if (c.shown) {
      SetMarks(c.kind, c.shown);
      // Recovery moves the cursor to the last mark, so the cursor is put back on position 2 before
      // recounting.
      RecoverCurrentSelection(s, doc);
      SetCursorToPosition(s, doc, 2);
      RecountSelection(s, doc);
    } else {
      SetMarks(c.kind, "x.....");
    }
    // Condition marks are indexed by record, so positions 1 and 3 are first turned into their
    // records.
    ChooserMarks marks(doc.Count(c.kind), 0);
    marks[doc.RecordAtPosition(c.kind, 1)] = kConditionMark;
    marks[doc.RecordAtPosition(c.kind, 3)] = kConditionMark;
    SelectionOutcome out = ApplyCondition(s, doc, marks, c.combination);
    EXPECT_EQ(Marks(c.kind), c.after) << c.combination;
    EXPECT_EQ(out.countText, c.count) << c.combination;
    // Applying a condition never sets the document's modified word.
    EXPECT_EQ(doc.modified.word(), 0u);
  }
}

// A condition nothing satisfies: "y" ends the shown selection and hides the count; "o" leaves
// the selection as it was.
TEST_F(SelectionTest, AConditionNothingSatisfiesClearsWithYAndKeepsWithO) {
  struct Case {
    int combination;
    const char* after;
    const char* count;
  } cases[] = {{kCombineAnd, "......", ""}, {kCombineOr, "x.x...", "S:2"}};
  // Recovery leaves the cursor on the mark at 2, so the shown selection counts two. An empty
  // condition clears it under And and keeps it under Or.
  for (const Case& c : cases) {
    SetUp();
    SetMarks(kSubjects, "x.x...");
    DataViewState s = Window(kSubjects, 2);
    RecoverCurrentSelection(s, doc);
    ChooserMarks none(doc.Count(kSubjects), 0);
    SelectionOutcome out = ApplyCondition(s, doc, none, c.combination);
    EXPECT_EQ(Marks(kSubjects), c.after) << c.combination;
    EXPECT_EQ(out.countText, c.count) << c.combination;
    EXPECT_EQ(s.selectionCount > 0, *c.count != '\0') << c.combination;
  }
}

// With nothing shown, a start condition on positions 1 and 2 moves the cursor from 5 to 2, the
// last selected position. That position is a mark, so the count stays at two.
TEST_F(SelectionTest, ConditionsEndWithTheCursorOnTheLastSelected) {
  DataViewState s = Window(kSubjects, 5);
  ChooserMarks marks(6, 0);
  marks[kSubjectOrder[1]] = kConditionMark;
  marks[kSubjectOrder[2]] = kConditionMark;
  SelectionOutcome out = ApplyCondition(s, doc, marks, kCombineStart);
  ASSERT_TRUE(out.cursor.has_value());
  EXPECT_EQ(s.currentPosition, 2);
  EXPECT_EQ(s.currentRecord, kSubjectOrder[2]);
  EXPECT_EQ(out.countText, "S:2");
}

// kCombineCancel leaves the marks and the count untouched, even though every record carries the
// condition mark.
TEST_F(SelectionTest, CancelledConditionChangesNothing) {
  SetMarks(kSubjects, "x.x...");
  DataViewState s = Window(kSubjects, 0);
  RecoverCurrentSelection(s, doc);
  const int count = s.selectionCount;
  ChooserMarks marks(6, kConditionMark);
  SelectionOutcome out = ApplyCondition(s, doc, marks, kCombineCancel);
  EXPECT_FALSE(out.repaint);
  EXPECT_EQ(Marks(kSubjects), "x.x...");
  EXPECT_EQ(s.selectionCount, count);
}

// The title names the kind. Combining with the current selection is offered only after a toggle
// has made a selection shown.
TEST_F(SelectionTest, TypeDialogOffersAndOrOnlyWhileShown) {
  DataViewState s = Window(kTeachers, 1);
  SelectionTypeDialogSetup hidden = SelectionTypeDialog(s);
  EXPECT_EQ(hidden.title, Cp1252("Elija tipo de selección de Profesor"));
  EXPECT_FALSE(hidden.combineEnabled);
  ToggleAtPosition(s, doc, 2);
  EXPECT_TRUE(SelectionTypeDialog(s).combineEnabled);
  EXPECT_EQ(SelectionTypeDialog(Window(kSubjects, 0)).title,
            Cp1252("Elija tipo de selección de Asignatura"));
}

TEST_F(SelectionTest, RequireSelectionAsksOnlyWhenNoneIsShown) {
  DataViewState s = Window(kSubjects, 0);
  // Without a prompter, RequireSelection only reports whether to go on and which question id would
  // be asked. With a prompter the scripted answer decides, and the box defaults to its second
  // button.
  SelectionRequirement none = RequireSelection(s);
  EXPECT_FALSE(none.goOn);
  EXPECT_EQ(none.askId, 123);
  ui.Answer(kAnswerYes).Answer(kAnswerNo);
  EXPECT_TRUE(RequireSelection(s, ui));
  EXPECT_FALSE(RequireSelection(s, ui));
  ASSERT_EQ(ui.Boxes().size(), 2u);
  EXPECT_EQ(ui.Boxes()[0].text, Cp1252("No hay selección. ¿Continuar?"));
  EXPECT_EQ(ui.Boxes()[0].style & kBoxDefaultButton2, kBoxDefaultButton2);

  // Once a selection is shown it goes on without asking, so the box count stays at two.
  ToggleAtPosition(s, doc, 0);
  SelectionRequirement shown = RequireSelection(s);
  EXPECT_TRUE(shown.goOn);
  EXPECT_EQ(shown.askId, 0);
  EXPECT_TRUE(RequireSelection(s, ui));
  EXPECT_EQ(ui.Boxes().size(), 2u);
}

// Byte 168 of the records, as the selection commands leave it, written by the program's own
// save and read back.
TEST_F(SelectionTest, MarksSurviveSavingAndReopening) {
  // Marks go into selections 0, 2 and 4 of two kinds. After the document is written to bytes and
  // loaded again, byte 168 of every record must match.
  SetMarks(kSubjects, ".x..x.", 0);
  SetMarks(kSubjects, "xx....", 2);
  SetMarks(kTeachers, "..x.x", 0);
  SetMarks(kTeachers, ".x..x", 4);
  TimetableDocument reread;
  ASSERT_EQ(LoadTod(TimetableFileBytes(doc, "Instituto"), reread, ui), 1);
  for (int kind : {kSubjects, kTeachers}) {
    for (int r = 0; r < doc.Count(kind); ++r) {
      EXPECT_EQ(reread.RecordAt(kind, r)[168], doc.RecordAt(kind, r)[168]) << kind << " " << r;
    }
  }
  // By hand: subject MAT1 (record 0, position 1) is in selections 0 and 2; teacher PIO (record 4)
  // in 0 and 4.
  EXPECT_EQ(reread.SubjectAt(0).SelectionBits(), 0x05);
  // Teacher record 4 is marked in selections 0 and 4, so its bits are 0x01 | 0x10 = 0x11.
  EXPECT_EQ(reread.TeacherAt(4).SelectionBits(), 0x11);
  EXPECT_EQ(SelectionSummary(reread, kSubjects), 0x05);
  EXPECT_EQ(SelectionSummary(reread, kTeachers), 0x11);
}

}  // namespace
}  // namespace zekodis
