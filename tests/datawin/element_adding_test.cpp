// Adding and inserting elements in each add mode, the confirmation and its skip bit, the
// pattern, the add-mode toggles, the table's capacity, undo; and adding or removing a subject's
// occurrences in the distribution (2548).
#include <gtest/gtest.h>

#include "datawin/distribution_membership.h"
#include "datawin/element_adding.h"
#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"
#include "element_school_fixture.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Returns the new record's index, or -1 when nothing was added, using the fixture's prompter, undo
// history and adding state.
class ElementAddingTest : public ElementSchoolFixture {
 protected:
  int Add(int kind, bool insert, int cursor, uint8_t mode) {
    return AddElementCommand(doc, ui, undo, state, {kind, insert, cursor, mode});
  }
  ElementAddingState state;
};

// The prompter has no scripted answer, so the question is refused: the call returns -1 and the
// document's fingerprint is unchanged.
TEST_F(ElementAddingTest, APlainNewElementGoesLastAfterTheQuestion) {
  ScriptedPrompter no;
  EXPECT_EQ(AddElementCommand(doc, no, undo, state, {kSubjects, false, 2, kAddModeNone}), -1);
  EXPECT_EQ(no.AskedIds(), std::vector<int>{msg::kAddElementQuestion});
  EXPECT_EQ(no.Boxes()[0].style, static_cast<unsigned>(kBoxYesNo | kBoxIconQuestion));
  EXPECT_EQ(Fingerprint(doc), before);

  // Once the question is answered yes, the new subject becomes record 6, shown last. It is blank
  // with format "10000", and the order is marked cancelled. The undo entry names record 6.
  ui.Answer(kAnswerYes);
  EXPECT_EQ(Add(kSubjects, false, 2, kAddModeNone), 6);
  EXPECT_EQ(doc.Count(kSubjects), 7);
  EXPECT_EQ(OrderOf(doc, kSubjects), (std::vector<int>{4, 3, 0, 5, 2, 1, 6}));
  SubjectRecord s = doc.SubjectAt(6);
  EXPECT_TRUE(s.IsBlank());
  EXPECT_EQ(s.FormatText(5), "10000");
  EXPECT_EQ(s.Department(), 0);
  EXPECT_TRUE(IsOrderCancelled(doc, kSubjects));
  EXPECT_TRUE(doc.modified.IsDataModified());
  ExpectUndoable(kUndoActionAdd, 6);
}

// Inserting puts record 6 at the cursor position, 2, and the display order stays valid. The undo
// entry names the record that was at the cursor.
TEST_F(ElementAddingTest, InsertingPutsTheNewElementAtTheCursor) {
  ui.Answer(kAnswerYes);
  EXPECT_EQ(Add(kTeachers, true, 2, kAddModeNone), 6);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kInsertElementQuestion});
  EXPECT_EQ(OrderOf(doc, kTeachers), (std::vector<int>{0, 4, 6, 2, 5, 1, 3}));
  EXPECT_TRUE(doc.DisplayOrderValid(kTeachers));
  // A new teacher has the constraint block and no department of his own.
  EXPECT_TRUE(std::equal(kTeacherConstraintBlock.begin(), kTeacherConstraintBlock.end(),
                         doc.RecordAt(kTeachers, 6) + kTeacherBlockOffset));
  EXPECT_EQ(doc.TeacherAt(6).Level(), 0);
  ExpectUndoable(kUndoActionInsert, 2);  // LUIS, who was at the cursor
}

// Drag copies the cursor subject's format and types and links the new subject to it. It leaves the
// abbreviation, name, department and selection bits empty. The four-character format reads back
// over five places as "22100".
TEST_F(ElementAddingTest, DragTakesTheCursorsFieldsButNotItsNamesNorItsMarks) {
  SubjectRecord fis = doc.SubjectAt(4);  // shown first
  fis.SetFormatText("2210");
  fis.SetSelectionBits(0x1F);
  fis.SetTypes(0x0005);
  ui.Answer(kAnswerYes);
  ASSERT_EQ(Add(kSubjects, false, 0, kAddModeDrag), 6);
  SubjectRecord added = doc.SubjectAt(6);
  EXPECT_TRUE(added.IsBlank());
  EXPECT_EQ(TrimmedText(added.bytes() + 5, kNameWidth), "");
  EXPECT_EQ(added.FormatText(5), "22100");
  EXPECT_EQ(added.Types(), 0x0005);
  EXPECT_EQ(added.Department(), 0);
  EXPECT_EQ(added.LinkedSubject(), 4);
  EXPECT_EQ(added.SelectionBits(), 0);
  EXPECT_EQ(added.OrderEntry(), 6);
}

// Dragging from position 0, the fixed teacher, copies nothing: the 99 hours do not carry over.
TEST_F(ElementAddingTest, DragOnTheFixedTeacherAddsAPlainTeacher) {
  doc.TeacherAt(0).SetWeeklyHours(99);
  ui.Answer(kAnswerYes);
  ASSERT_EQ(Add(kTeachers, false, 0, kAddModeDrag), 6);
  EXPECT_EQ(doc.TeacherAt(6).WeeklyHours(), 0);
}

// Before any pattern exists, pattern mode adds a plain teacher. Defining a pattern asks first, and
// a refusal leaves it empty. A pattern belongs to one kind, and the fixed teacher cannot become
// one. The pattern is a copy, so a later change to PEP does not reach record 7.
TEST_F(ElementAddingTest, PatternModeUsesTheDefinedPatternAndNothingBeforeOne) {
  ui.Answer(kAnswerYes);
  ASSERT_EQ(Add(kTeachers, false, 3, kAddModePattern), 6);  // no pattern yet
  EXPECT_EQ(doc.TeacherAt(6).WeeklyHours(), 0);

  ScriptedPrompter no;
  EXPECT_FALSE(DefinePatternCommand(doc, no, state, kTeachers, 4));
  EXPECT_EQ(no.AskedIds(), std::vector<int>{msg::kTakeAsPatternQuestion});
  EXPECT_TRUE(state.Pattern(kTeachers).empty());
  ui.Answer(kAnswerYes);
  EXPECT_TRUE(DefinePatternCommand(doc, ui, state, kTeachers, 4));  // PEP, dept 1, 18 hours
  EXPECT_EQ(state.Pattern(kTeachers).size(), 256u - 58u);
  EXPECT_TRUE(state.Pattern(kSubjects).empty());
  EXPECT_FALSE(DefinePatternCommand(doc, ui, state, kTeachers, 0));  // the fixed teacher

  // PEP changes afterwards; the pattern keeps what he was.
  doc.TeacherAt(4).SetWeeklyHours(7);
  ui.Answer(kAnswerYes);
  ASSERT_EQ(Add(kTeachers, false, 3, kAddModePattern), 7);
  EXPECT_EQ(doc.TeacherAt(7).WeeklyHours(), 18);
  EXPECT_EQ(doc.TeacherAt(7).Level(), 1);
  EXPECT_TRUE(doc.TeacherAt(7).IsBlank());
}

// The skip bit applies per kind. Teachers are added without a question, while subjects are still
// asked. Toggling again restores the question.
TEST_F(ElementAddingTest, TheSkipBitSuppressesTheQuestionOfItsKindOnly) {
  state.ToggleSkipConfirmation(kTeachers);
  EXPECT_TRUE(state.SkipConfirmation(kTeachers));
  EXPECT_FALSE(state.SkipConfirmation(kSubjects));
  EXPECT_EQ(Add(kTeachers, true, 1, kAddModeNone), 6);
  EXPECT_TRUE(ui.AskedIds().empty());
  EXPECT_EQ(Add(kSubjects, false, 0, kAddModeNone), -1);  // asked, answered No
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kAddElementQuestion});
  state.ToggleSkipConfirmation(kTeachers);
  EXPECT_FALSE(state.SkipConfirmation(kTeachers));
}

// Toggling the current mode turns add mode off; toggling any other mode switches to it.
TEST_F(ElementAddingTest, TheAddModeTogglesBetweenNoneAndEachMode) {
  struct Case {
    uint8_t current, toggled, result;
  };
  for (const Case& c : {Case{kAddModeNone, kAddModeDrag, kAddModeDrag},
                        Case{kAddModeDrag, kAddModeDrag, kAddModeNone},
                        Case{kAddModePattern, kAddModeDrag, kAddModeDrag},
                        Case{kAddModeDrag, kAddModePattern, kAddModePattern},
                        Case{kAddModePattern, kAddModePattern, kAddModeNone}}) {
    EXPECT_EQ(ToggledAddMode(c.current, c.toggled), c.result);
  }
}

// Even with the question skipped, insertion is refused at the fixed teacher's position and with no
// cursor, and adding is refused with 510 teachers. No undo slot is written in any of these cases.
TEST_F(ElementAddingTest, NothingIsAddedToAFullTableNorInsertedWithoutACursor) {
  state.ToggleSkipConfirmation(kTeachers);
  EXPECT_EQ(Add(kTeachers, true, 0, kAddModeNone), -1);   // before the first editable
  EXPECT_EQ(Add(kTeachers, true, -1, kAddModeNone), -1);  // no cursor
  doc.SetCount(kTeachers, 510);
  EXPECT_EQ(Add(kTeachers, false, 1, kAddModeNone), -1);
  EXPECT_EQ(undo.SlotOfAge(0), nullptr);
}

TEST_F(ElementAddingTest, MembershipAddsUnassignedEntriesInTheOwnDepartment) {
  // TUT1 has no department of its own: its entries go to 63, where it has one already.
  ui.Type("2");
  // The number dialog allows -1 to 99, signed, and typing 2 adds two unassigned entries for the
  // subject. The return value is the change in its entry count.
  EXPECT_EQ(DistributionMembershipCommand(doc, ui, undo, 2), 2);
  ASSERT_EQ(ui.NumberDialogs().size(), 1u);
  EXPECT_EQ(ui.NumberDialogs()[0].lower, -1);
  EXPECT_EQ(ui.NumberDialogs()[0].upper, 99);
  EXPECT_TRUE(ui.NumberDialogs()[0].isSigned);
  EXPECT_EQ(EntriesOf(doc),
            (std::vector<EntryTriple>{
                {1, 0, 0}, {3, 0, 4}, {0, 63, 2}, {4, 1, 1}, {0, 1, 4}, {0, 63, 2}, {0, 63, 2}}));
  ExpectUndoable(kUndoActionEditNumberField, 2);
}

TEST_F(ElementAddingTest, MembershipRemovesOnlyUnassignedEntriesOfTheOwnDepartment) {
  // FIS1 (dept 0): (3,0,4) has a teacher and (0,1,4) is in another department; none to remove,
  // so the lowest number is 1.
  ScriptedPrompter cancel;
  // With nothing to remove, the dialog's lower bound is 1, and cancelling returns 0 with the
  // document untouched.
  cancel.CancelNumber();
  EXPECT_EQ(DistributionMembershipCommand(doc, cancel, undo, 4), 0);
  EXPECT_EQ(cancel.NumberDialogs()[0].lower, 1);
  EXPECT_EQ(Fingerprint(doc), before);

  // Two more unassigned in dept 0, then three asked away: two go, the last ones first.
  DistributionTable table(doc.distribution);
  table.Append(ui, DistributionEntry::Make(0, 0, 4));
  table.Append(ui, DistributionEntry::Make(0, 0, 1));
  table.Append(ui, DistributionEntry::Make(0, 0, 4));
  const std::vector<EntryTriple> appended = EntriesOf(doc);
  ScriptedPrompter zero;
  zero.Type("0");
  // Typing 0 removes nothing. Typing -3 removes only the two removable entries, so the dialog's
  // lower bound is -2 and the call returns -2. The later entries go first, leaving the earlier (0,
  // 0, 1).
  EXPECT_EQ(DistributionMembershipCommand(doc, zero, undo, 4), 0);
  EXPECT_EQ(EntriesOf(doc), appended);
  ui.Type("-3");
  EXPECT_EQ(DistributionMembershipCommand(doc, ui, undo, 4), -2);
  EXPECT_EQ(ui.NumberDialogs()[0].lower, -2);
  EXPECT_EQ(EntriesOf(doc),
            (std::vector<EntryTriple>{
                {1, 0, 0}, {3, 0, 4}, {0, 63, 2}, {4, 1, 1}, {0, 1, 4}, {0, 0, 1}}));
}

}  // namespace
}  // namespace zekodis
