/*
 * Checks DistributionCommands on the hand-worked school, whose opened entries, as (teacher,
 * department, subject) triples, and whose pane rows are laid out in the comment below. Each case
 * builds a fresh Session, so every command starts from kOpened. A command is usually asked for its
 * question first, then run with an answer. Changed checks the outcome and the entries left behind,
 * and ExpectUndoable or ExpectNoSnapshot checks what undo recorded. The place helpers build
 * PanePlace values for the four panes. Free functions such as CursorOccurrence, FindItem and
 * FillDistributionState only read the model.
 */
#include "distribution/distribution_commands.h"

#include <gtest/gtest.h>

#include "distribution/view_commands.h"
#include "shell/messages.h"
#include "support/distribution_fixture.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// The hand-worked school opened: entries in entry order
//   0 (0,0,0)  1 (0,0,4)  2 (0,1,2)  3 (0,63,3)  4 (1,0,0)  5 (1,0,0)  6 (1,0,1)  7 (2,1,2)
//   8 (2,1,0)  9 (3,0,3)
// Subjects pane: 0 heading 0, 1 level 1 of 0 [s0 3/1, s3 1/0], 2 level 2 of 0 [s1 1/0],
//   3 total 0, 4 heading 5, 5 total 5.
// Teachers pane: 0 heading 0, 1 ANA [s0 x2, s1], 2 EVA [s3], 3 teachers total 0, 4 heading 5,
//   5 teachers total 5.
// SIN DEPTO pane: 0 heading 63, 1 level 1 of 63 [s3], 2 total 63, 3 heading 5, 4 total 5.
// Misplaced pane: 0 heading, 1 s0, 2 s3, 3 total.
using Triple = std::tuple<int, int, int>;
using Triples = std::vector<Triple>;

// Every expected list in this file is in ascending triple order, so an entry that changes appears
// at its sorted place rather than where it was.
const Triples kOpened = {{0, 0, 0}, {0, 0, 4}, {0, 1, 2}, {0, 63, 3}, {1, 0, 0},
                         {1, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 1, 0},  {3, 0, 3}};

// The column defaults to 0, the first cell of the row.
constexpr PanePlace Subjects(int row, int column = 0) {
  return {kPaneSubjects, row, column};
}
constexpr PanePlace Teachers(int row, int column = 0) {
  return {kPaneTeachers, row, column};
}
constexpr PanePlace NoDepartment(int row, int column = 0) {
  return {kPaneNoDepartment, row, column};
}
// Misplaced rows are addressed by row alone; their column is always 0.
constexpr PanePlace Misplaced(int row) {
  return {kPaneMisplaced, row, 0};
}

// The base is built first, so commands can bind to the opened model, the undo store and the ui it
// holds. operator-> lets tests write s->Command(...).
struct Session : DistributionSession {
  DistributionCommands commands;

  explicit Session(const TodFileBuilder& b = HandWorkedSchool())
      : DistributionSession(b), commands(*o.model, undo, o.ui) {}
  DistributionCommands* operator->() { return &commands; }
  // With after empty: nothing happened (entries as opened, no snapshot) and false. Otherwise
  // the command was done and left these entries.
  bool Changed(const CommandResult& r, const Triples& after) {
    // An empty expectation means a full no-op: outcome kNothing, entries equal to kOpened and no
    // undo snapshot.
    if (after.empty()) {
      EXPECT_EQ(r.outcome, CommandOutcome::kNothing);
      EXPECT_EQ(Entries(), kOpened);
      ExpectNoSnapshot();
      return false;
    }
    EXPECT_EQ(r.outcome, CommandOutcome::kDone);
    EXPECT_EQ(Entries(), after);
    return true;
  }
};

TEST(DistributionCommandsTest, CursorOccurrenceAndRunOfEachKindOfPlace) {
  Session s;
  struct Case {
    PanePlace place;
    int entry, runEnd;
  };
  // In the subjects pane, a cell's occurrence is its first unassigned entry in that department, so
  // s0 gives entry 0 and s3, all assigned, gives -1. In a teacher's row it is that teacher's
  // entry. RunEnd is one past the block of equal entries: ANA's two s0 at 4 and 5 end at 6.
  for (const Case& c : {
           Case{Subjects(1, 0), 0, 1},      // s0 unassigned in 0
           Case{Subjects(1, 1), -1, -1},    // s3: every occurrence in 0 has a teacher
           Case{Subjects(1, 2), -1, -1},    // past the last cell
           Case{Subjects(0, 0), -1, -1},    // heading
           Case{Subjects(3, 0), -1, -1},    // total
           Case{Teachers(1, 0), 4, 6},      // ANA's two s0
           Case{Teachers(1, 1), 6, 7},      // ANA's s1
           Case{Teachers(2, 0), 9, 10},     // EVA's s3
           Case{NoDepartment(1, 0), 3, 4},  // s3 in 63
           Case{Misplaced(1), -1, -1},
       }) {
    int entry = CursorOccurrence(*s.o.model, c.place);
    EXPECT_EQ(entry, c.entry) << c.place.pane << ' ' << c.place.row << ' ' << c.place.column;
    if (entry >= 0) {
      EXPECT_EQ(RunEnd(s.o.doc, entry), c.runEnd);
    }
  }
  // Follow takes the subject and teacher named by the item. A misplaced row only names a subject,
  // so teacher 3 from EVA's cell stays.
  ChooserStart start;
  start.Follow(CursorItemAt(*s.o.model, Teachers(2, 0)));
  EXPECT_EQ(start.subject, 3);
  EXPECT_EQ(start.teacher, 3);
  start.Follow(CursorItemAt(*s.o.model, Misplaced(1)));
  EXPECT_EQ(start.subject, 0);
  EXPECT_EQ(start.teacher, 3);  // a subject row names no teacher: the current one stays
}

TEST(DistributionCommandsTest, EnablingStateReadsTheCursorAndTheSelectedDepartments) {
  Session s;
  DistributionViewState state;
  // ANA's s1 cell is an assigned occurrence in selected department 0. distributionEntries counts
  // all 10 opened entries.
  FillDistributionState(*s.o.model, Teachers(1, 1), state);
  EXPECT_TRUE(state.cursorOccurrence);
  EXPECT_TRUE(state.cursorOccurrenceAssigned);
  EXPECT_TRUE(state.cursorNamesSubject);
  EXPECT_TRUE(state.selectedHaveEntries);
  EXPECT_TRUE(state.selectedHaveAssignedEntries);
  EXPECT_TRUE(state.noDepartmentHasEntries);
  EXPECT_EQ(state.distributionEntries, 10);
  EXPECT_TRUE(state.anyDepartmentSelected);
  EXPECT_FALSE(state.selectedHaveNotes);
  // A level-row cell with no unassigned entry still names its subject but has no occurrence.
  FillDistributionState(*s.o.model, Subjects(1, 1), state);
  EXPECT_FALSE(state.cursorOccurrence);
  EXPECT_TRUE(state.cursorNamesSubject);
  FillDistributionState(*s.o.model, Misplaced(2), state);
  EXPECT_FALSE(state.cursorOccurrence);
  EXPECT_TRUE(state.cursorNamesSubject);  // 2514 duplicates a misplaced row's subject
}

// The question depends on the subject's own department. ANA's s0 is owned by 0, where it sits, so
// only the plain question is asked. EVA's s3 is owned by none, so the second question asks whether
// it goes to 63 (Yes) or stays in 0 unassigned (No). Undo records the teacher that was removed.
TEST(DistributionCommandsTest, ClearTeacherAsksByTheSubjectsOwnDepartment) {
  struct Case {
    PanePlace place;
    int question;
    int answer;
    Triples after;  // empty: unchanged
    int teacher;
  };
  const std::vector<Case> cases = {
      // ANA's s0 belongs to her department: only 4900.
      {Teachers(1, 0),
       msg::kClearTeacherQuestion,
       kAnswerYes,
       {{0, 0, 0},
        {0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}},
       1},
      {Teachers(1, 0), msg::kClearTeacherQuestion, kAnswerNo, {}, 1},
      // EVA's s3 belongs to none (64, taken as 63): 4901; Yes sends it to 63, No keeps it in 0.
      {Teachers(2, 0),
       msg::kBackToDepartmentQuestion,
       kAnswerYes,
       {{0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0}},
       3},
      {Teachers(2, 0),
       msg::kBackToDepartmentQuestion,
       kAnswerNo,
       {{0, 0, 0},
        {0, 0, 3},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0}},
       3},
      {Teachers(2, 0), msg::kBackToDepartmentQuestion, kAnswerCancel, {}, 3},
  };
  for (const Case& c : cases) {
    Session s;
    CommandQuestion q = s->ClearTeacherQuestion(c.place);
    EXPECT_EQ(q.id, c.question);
    // Cancel is offered only by the back-to-department question, and neither question has a
    // default button.
    EXPECT_EQ(q.withCancel, c.question == msg::kBackToDepartmentQuestion);
    EXPECT_EQ(q.flags, static_cast<unsigned>(kBoxQuestionNoDefault));
    if (!s.Changed(s->ClearTeacher(c.place, c.answer), c.after)) continue;
    EXPECT_TRUE(s.o.doc.modified.IsDataModified());
    s.ExpectUndoable(kUndoActionRemoveTeacher, c.teacher);
  }
  Session s;
  EXPECT_EQ(s->ClearTeacherQuestion(Teachers(2, 0)).lead,
            std::string(LoadMessage(msg::kNoDepartmentHeading)));
  // An unassigned cell and a SIN DEPTO cell have no teacher to clear, so the question is empty and
  // tests false.
  EXPECT_FALSE(s->ClearTeacherQuestion(Subjects(1, 0)));  // unassigned
  EXPECT_FALSE(s->ClearTeacherQuestion(NoDepartment(1, 0)));
}

TEST(DistributionCommandsTest, TheCursorFollowsTheOccurrenceToItsNewPlace) {
  Session s;
  // Giving ANA's s0 to EVA returns the key of the moved occurrence, teacher 3 and subject 0. That
  // key is found in EVA's row but has no cell in the subjects pane.
  CommandResult r = s->ChangeTeacher(Teachers(1, 0), 3, false);
  ASSERT_TRUE(r.goTo.has_value());
  EXPECT_EQ(*r.goTo, (NoteKey{3, 0}));
  // EVA's row now shows s0 (level 1, position 2) before s3 (position 3).
  EXPECT_EQ(FindItem(*s.o.model, kPaneTeachers, *r.goTo), Teachers(2, 0));
  EXPECT_EQ(FindItem(*s.o.model, kPaneSubjects, *r.goTo), std::nullopt);
  // Back to department 0 without teacher: the level row's cell of s0.
  r = s->ChangeDepartment(Teachers(2, 0), 0);
  // After the move back to department 0 without a teacher, the same subject key is found in the
  // level row and in the misplaced list.
  EXPECT_EQ(FindItem(*s.o.model, kPaneSubjects, *r.goTo), Subjects(1, 0));
  EXPECT_EQ(FindItem(*s.o.model, kPaneMisplaced, *r.goTo), Misplaced(1));
  // Rows are found by their own key.
  EXPECT_EQ(FindItem(*s.o.model, kPaneTeachers, NoteKey{0, kTeachersTotalItem}), Teachers(3, 0));
  EXPECT_EQ(FindItem(*s.o.model, kPaneSubjects, NoteKey{2560, kHeadingItem}), Subjects(4, 0));
}

TEST(DistributionCommandsTest, ChangeTeacherOfOneOccurrenceOrOfTheWholeCell) {
  struct Case {
    int teacher;
    bool all;
    Triples after;
  };
  const Triples unassigned = {{0, 0, 0}, {0, 0, 4}, {0, 1, 2}, {0, 63, 3}};
  auto with = [&](Triples assigned) {
    Triples all = unassigned;
    all.insert(all.end(), assigned.begin(), assigned.end());
    return all;
  };
  // With all false, one of ANA's two s0 moves and the cell splits. With all true both move. A
  // teacher of department 1 moves it into 1. Teacher 0 makes it unassigned in the same department.
  // The same teacher, or -1, does nothing.
  const std::vector<Case> cases = {
      // The cell of two splits into one and one.
      {3, false, with({{1, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 1, 0}, {3, 0, 0}, {3, 0, 3}})},
      {3, true, with({{1, 0, 1}, {2, 1, 2}, {2, 1, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 3}})},
      // A teacher of another department takes it into his department.
      {2, false, with({{1, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 1, 0}, {2, 1, 0}, {3, 0, 3}})},
      // "Sin profesor": unassigned in the same department.
      {0,
       false,
       {{0, 0, 0},
        {0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      {1, true, {}},   // the same teacher
      {-1, true, {}},  // cancelled
  };
  for (const Case& c : cases) {
    Session s;
    SCOPED_TRACE(testing::Message() << c.teacher << ' ' << c.all);
    if (!s.Changed(s->ChangeTeacher(Teachers(1, 0), c.teacher, c.all), c.after)) continue;
    s.ExpectUndoable(kUndoActionChangeSubjects, 0);
  }
}

TEST(DistributionCommandsTest, ChangeDepartmentAlwaysRemovesTheTeacher) {
  struct Case {
    PanePlace place;
    int department;
    Triples after;
  };
  // Moving to the same department still turns ANA's entry into an unassigned (0,0,0). The
  // unassigned s0 sent to 5 becomes (0,5,0). An unassigned entry sent to its own department, or
  // -1, does nothing.
  const std::vector<Case> cases = {
      // ANA's s0 to her own department 0: it loses the teacher all the same.
      {Teachers(1, 0),
       0,
       {{0, 0, 0},
        {0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      {Subjects(1, 0),
       5,
       {{0, 0, 4},
        {0, 1, 2},
        {0, 5, 0},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      {Subjects(1, 0), 0, {}},  // unassigned and the same department
      {Subjects(1, 0), -1, {}},
  };
  for (const Case& c : cases) {
    Session s;
    EXPECT_EQ(s->OccurrenceDepartment(c.place), 0);
    if (!s.Changed(s->ChangeDepartment(c.place, c.department), c.after)) continue;
    s.ExpectUndoable(kUndoActionChangeSubjects, 0);
  }
}

TEST(DistributionCommandsTest, ClearingTeachersOfDepartmentsOrOfChosenTeachers) {
  struct Case {
    std::vector<int> teachers;  // empty: the selected departments (0 and 5)
    int answer;
    Triples after;
  };
  // With no chosen teachers, the teachers of selected departments 0 and 5 are cleared: ANA's s0,
  // s0 and s1 stay in 0 as unassigned, and EVA's s3 goes by the answer. For LUIS, s2 is owned by 1
  // and stays there. His s0 goes back to 0 on Yes and stays unassigned in 1 on No. Undo records
  // -1, as several teachers are involved.
  const std::vector<Case> cases = {
      // s3 belongs to none: with Yes it goes to 63; s0 and s1 stay in 0.
      {{},
       kAnswerYes,
       {{0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 1},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {0, 63, 3},
        {2, 1, 2},
        {2, 1, 0}}},
      {{},
       kAnswerNo,
       {{0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 3},
        {0, 0, 1},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {2, 1, 2},
        {2, 1, 0}}},
      {{}, kAnswerCancel, {}},
      // LUIS (1): his s0 goes back to 0, his s2 stays in 1.
      {{2},
       kAnswerYes,
       {{0, 0, 0},
        {0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {3, 0, 3}}},
      {{2},
       kAnswerNo,
       {{0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {0, 1, 2},
        {0, 1, 0},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {3, 0, 3}}},
  };
  for (const Case& c : cases) {
    Session s;
    EXPECT_EQ(s->ClearTeachersQuestion().id, msg::kClearedToOwnDepartmentQuestion);
    SCOPED_TRACE(testing::Message() << c.teachers.size() << ' ' << c.answer);
    CommandResult r = c.teachers.empty() ? s->ClearDepartmentTeachers(c.answer)
                                         : s->ClearChosenTeachers(c.teachers, c.answer);
    if (!s.Changed(r, c.after)) continue;
    s.ExpectUndoable(kUndoActionRemoveTeachers, -1);
  }
  Session none;
  // An empty teacher list clears nothing and reports nothing done.
  EXPECT_EQ(none->ClearChosenTeachers({}, kAnswerYes).outcome, CommandOutcome::kNothing);
}

TEST(DistributionCommandsTest, DeletingOccurrences) {
  enum Which { kCursor, kDepartments, kNoDepartment, kChosen };
  struct Case {
    Which which;
    int answer;
    Triples after;
  };
  // The cursor case removes the one unassigned s0 in 0. The departments case removes every entry,
  // assigned or not, of selected departments 0 and 5. The SIN DEPTO case removes only (0,63,3).
  // The chosen case deletes every s0 entry in any department without a question.
  const std::vector<Case> cases = {
      {kCursor,
       kAnswerYes,
       {{0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      {kCursor, kAnswerNo, {}},
      {kDepartments, kAnswerYes, {{0, 1, 2}, {0, 63, 3}, {2, 1, 2}, {2, 1, 0}}},
      {kDepartments, kAnswerNo, {}},
      {kNoDepartment,
       kAnswerYes,
       {{0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      {kChosen, kAnswerYes, {{0, 0, 4}, {0, 1, 2}, {0, 63, 3}, {1, 0, 1}, {2, 1, 2}, {3, 0, 3}}},
  };
  for (const Case& c : cases) {
    Session s;
    CommandResult r;
    int element = -1;
    switch (c.which) {
      case kCursor:
        EXPECT_EQ(s->DeleteCursorSubjectQuestion(Subjects(1, 0)).id,
                  msg::kDeleteCursorSubjectQuestion);
        EXPECT_EQ(s->DeleteCursorSubjectQuestion(Subjects(1, 0)).lead,
                  s.o.doc.DescribeElement(kSubjects, 0));
        r = s->DeleteCursorSubject(Subjects(1, 0), c.answer);
        element = 0;
        break;
      case kDepartments:
        EXPECT_EQ(s->DeleteDepartmentSubjectsQuestion().id, msg::kDeleteDepartmentSubjectsQuestion);
        r = s->DeleteDepartmentSubjects(c.answer);
        break;
      case kNoDepartment:
        EXPECT_EQ(s->DeleteNoDepartmentSubjectsQuestion().id,
                  msg::kDeleteNoDepartmentSubjectsQuestion);
        r = s->DeleteNoDepartmentSubjects(c.answer);
        break;
      case kChosen:
        r = s->DeleteChosenSubjects({0});
        break;
    }
    SCOPED_TRACE(c.which);
    if (!s.Changed(r, c.after)) continue;
    // Only the cursor case records a single subject for undo; the others record -1.
    s.ExpectUndoable(kUndoActionDeleteSubjects, element);
  }
}

TEST(DistributionCommandsTest, DuplicatingAddsAnUnassignedOccurrenceWhereTheCursorIs) {
  struct Case {
    PanePlace place;
    Triple added;
  };
  // The new occurrence is unassigned and goes to the department of the row under the cursor. For a
  // SIN DEPTO or misplaced place, it goes to 63, since s3's own department 64 is taken as 63.
  for (const Case& c : {Case{Teachers(1, 1), {0, 0, 1}},  // ANA's s1: her department
                        Case{Subjects(1, 1), {0, 0, 3}},  // s3's cell of department 0
                        Case{NoDepartment(1, 0), {0, 63, 3}},
                        Case{Misplaced(2), {0, 63, 3}}}) {  // s3's own department, 64 taken as 63
    Session s;
    int subject = std::get<2>(c.added);
    CommandQuestion q = s->DuplicateCursorSubjectQuestion(c.place);
    EXPECT_EQ(q.id, msg::kDuplicateCursorSubjectQuestion);
    EXPECT_EQ(q.lead, s.o.doc.DescribeElement(kSubjects, subject));
    CommandResult r = s->DuplicateCursorSubject(c.place, kAnswerYes);
    EXPECT_EQ(r.outcome, CommandOutcome::kDone);
    Triples entries = s.Entries();
    // Exactly one entry is added, and the count of that triple rises by one whether or not it
    // already existed.
    EXPECT_EQ(entries.size(), 11u);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), c.added),
              std::count(kOpened.begin(), kOpened.end(), c.added) + 1);
    s.ExpectUndoable(kUndoActionChangeSubjects, subject);
  }
  Session s;
  // A heading gives no question, and answering No adds nothing and takes no snapshot.
  EXPECT_FALSE(s->DuplicateCursorSubjectQuestion(Subjects(0, 0)));
  EXPECT_EQ(s->DuplicateCursorSubject(Subjects(1, 0), kAnswerNo).outcome, CommandOutcome::kNothing);
  s.ExpectNoSnapshot();
}

TEST(DistributionCommandsTest, OwnDepartmentOfASubjectChangesWithoutTouchingEntries) {
  Session s;
  EXPECT_EQ(s->CursorSubject(Misplaced(1)), 0);
  // s2 is already owned by 1, so nothing changes.
  EXPECT_EQ(s->ChangeOwnDepartment(2, 1).outcome, CommandOutcome::kNothing);
  CommandResult r = s->ChangeOwnDepartment(2, 0);
  EXPECT_EQ(r.outcome, CommandOutcome::kDone);
  // Only the subject's own department changes. The document is marked modified, but no undo
  // snapshot is taken, and the misplaced list is rebuilt from the new owner.
  EXPECT_EQ(s.o.doc.SubjectAt(2).Department(), 0);
  EXPECT_EQ(s.Entries(), kOpened);
  EXPECT_TRUE(s.o.doc.modified.IsDataModified());
  // LEN1 is now taught outside its department: misplaced, in display order before s0.
  EXPECT_EQ(s.o.model->MisplacedSubjects(), (std::vector<int>{2, 0, 3}));
  s.ExpectNoSnapshot();
}

TEST(DistributionCommandsTest, PutInOwnDepartmentAsksOnceForAssignedOccurrences) {
  TodFileBuilder b = HandWorkedSchool();
  b.AddEntry(0, 5, 1);  // s1 unassigned outside its department, before any assigned entry
  const Triples opened = {{0, 0, 0}, {0, 0, 4}, {0, 1, 2}, {0, 5, 1}, {0, 63, 3}, {1, 0, 0},
                          {1, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 1, 0}, {3, 0, 3}};
  struct Case {
    std::vector<int> subjects;
    bool asks;
    int answer;
    Triples after;  // empty: nothing moved
  };
  // Subjects are handled in entry order. Unassigned occurrences outside their own department move
  // without asking. Assigned ones need the one question: Yes moves them and drops their teachers,
  // No leaves them. Subjects with nothing out of place give no question and do nothing. kNoBox
  // stands for "no question was asked".
  const std::vector<Case> cases = {
      // Only unassigned ones: no question.
      {{1},
       false,
       kNoBox,
       {{0, 0, 0},
        {0, 0, 1},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      // LUIS's s0 back to 0 and EVA's s3 to 63, losing their teachers.
      {{0, 1, 3},
       true,
       kAnswerYes,
       {{0, 0, 0},
        {0, 0, 0},
        {0, 0, 1},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2}}},
      {{0, 1, 3},
       true,
       kAnswerNo,
       {{0, 0, 0},
        {0, 0, 1},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      // Cancel stops at LUIS's s0: s1, met before, stays moved.
      {{0, 1, 3},
       true,
       kAnswerCancel,
       {{0, 0, 0},
        {0, 0, 1},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      {{0, 3}, true, kAnswerCancel, {}},
      {{2}, false, kNoBox, {}},
  };
  for (const Case& c : cases) {
    Session s(b);
    ASSERT_EQ(s.Entries(), opened);
    CommandQuestion q = s->OwnDepartmentQuestion(c.subjects);
    EXPECT_EQ(static_cast<bool>(q), c.asks);
    if (c.asks) {
      EXPECT_EQ(q.id, msg::kMoveAssignedTooQuestion);
    }
    CommandResult r = s->PutInOwnDepartment(c.subjects, c.answer);
    // Cancel before anything moved leaves the entries exactly as opened, with outcome kNothing.
    if (c.after.empty()) {
      EXPECT_EQ(r.outcome, CommandOutcome::kNothing);
      EXPECT_EQ(s.Entries(), opened);
      continue;
    }
    EXPECT_EQ(s.Entries(), c.after) << c.subjects.size() << ' ' << c.answer;
    s.ExpectUndoable(kUndoActionChangeSubjects, -1);
  }
}

TEST(DistributionCommandsTest, MoveUnassignedToADepartmentAndMakeItTheirOwn) {
  // Only the unassigned entries of the chosen subjects move to 5; assigned s0 and s3 entries stay.
  // setOwn also makes 5 their own department. Without it, 0 and 64 stay, and unchosen s1 is
  // untouched either way.
  for (bool setOwn : {false, true}) {
    Session s;
    CommandResult r = s->MoveUnassigned({0, 3}, 5, setOwn);
    EXPECT_EQ(r.outcome, CommandOutcome::kDone);
    EXPECT_EQ(s.Entries(), (Triples{{0, 0, 4},
                                    {0, 1, 2},
                                    {0, 5, 0},
                                    {0, 5, 3},
                                    {1, 0, 0},
                                    {1, 0, 0},
                                    {1, 0, 1},
                                    {2, 1, 2},
                                    {2, 1, 0},
                                    {3, 0, 3}}));
    EXPECT_EQ(s.o.doc.SubjectAt(0).Department(), setOwn ? 5 : 0);
    EXPECT_EQ(s.o.doc.SubjectAt(3).Department(), setOwn ? 5 : 64);
    EXPECT_EQ(s.o.doc.SubjectAt(1).Department(), 0);  // not chosen
    s.ExpectUndoable(kUndoActionChangeSubjects, -1);
  }
  Session s;
  // A department of -1 cancels the move.
  EXPECT_EQ(s->MoveUnassigned({0}, -1, true).outcome, CommandOutcome::kNothing);
}

TEST(DistributionCommandsTest, AssignedHoursBecomeTheTeachersWeeklyHours) {
  Session s;
  EXPECT_EQ(s.o.model->StaffHours(0), 21);  // ANA's load 11 (no hours) + EVA's 10
  // Each chosen teacher's weekly hours become the hours of their assigned entries: ANA 11 and EVA
  // 1 (one s3 hour). LUIS, not chosen, keeps 18, and department 0's staff drops to 11 + 1 = 12.
  // The document is modified, but no undo snapshot is taken.
  CommandResult r = s->SetAssignedHours({1, 3});
  EXPECT_EQ(r.outcome, CommandOutcome::kDone);
  EXPECT_EQ(s.o.doc.TeacherAt(1).WeeklyHours(), 11);  // s0 4 + s0 4 + s1 3
  EXPECT_EQ(s.o.doc.TeacherAt(3).WeeklyHours(), 1);
  EXPECT_EQ(s.o.doc.TeacherAt(2).WeeklyHours(), 18);
  EXPECT_EQ(s.o.model->StaffHours(0), 12);
  EXPECT_TRUE(s.o.doc.modified.IsDataModified());
  s.ExpectNoSnapshot();
}

TEST(DistributionCommandsTest, DropTableOfTheMoveMode) {
  struct Case {
    PanePlace from;
    bool all;
    PanePlace target;
    Triples after;  // empty: no drop, MoveMode stays on
  };
  const Triples unassigned = {{0, 0, 0}, {0, 0, 4}, {0, 1, 2}, {0, 63, 3}};
  // Drop uses only the target's pane and row. A teacher row assigns to that teacher in its
  // department. A level row, at any column, makes the entry unassigned there. A heading or total
  // of a department puts the entry there unassigned. The teachers' total, the teachers pane
  // heading and misplaced rows refuse the drop.
  const std::vector<Case> cases = {
      {Teachers(1, 0),
       true,
       Teachers(2, 0),
       {{0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 0},
        {3, 0, 0},
        {3, 0, 3}}},
      {Teachers(1, 0),
       false,
       Teachers(2, 0),
       {{0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 0},
        {3, 0, 3}}},
      // Onto a level row: unassigned in its department.
      {Teachers(1, 0),
       false,
       Subjects(1, 5),
       {{0, 0, 0},
        {0, 0, 0},
        {0, 0, 4},
        {0, 1, 2},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      // Onto a heading and a total of the SIN DEPTO pane.
      {Subjects(1, 0),
       false,
       NoDepartment(3, 0),
       {{0, 0, 4},
        {0, 1, 2},
        {0, 5, 0},
        {0, 63, 3},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      {NoDepartment(1, 0),
       false,
       Subjects(3, 0),
       {{0, 0, 0},
        {0, 0, 3},
        {0, 0, 4},
        {0, 1, 2},
        {1, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {2, 1, 2},
        {2, 1, 0},
        {3, 0, 3}}},
      {Teachers(1, 0), true, Teachers(3, 0), {}},  // teachers' total
      {Teachers(1, 0), true, Teachers(0, 0), {}},  // the teachers pane's heading
      {Teachers(1, 0), true, Misplaced(1), {}},
  };
  for (const Case& c : cases) {
    Session s;
    // StartMove captures the occurrence at the place, or the whole cell when all is true. Undo
    // records the moving subject.
    std::optional<MoveState> move = s->StartMove(c.from, c.all);
    ASSERT_TRUE(move.has_value());
    const int subject = move->moving.Subject();
    SCOPED_TRACE(testing::Message() << c.target.pane << ' ' << c.target.row);
    if (!s.Changed(s->Drop(*move, c.target.pane, c.target.row), c.after)) continue;
    s.ExpectUndoable(kUndoActionMoveSubjects, subject);
  }
  Session s;
  // A subjects cell with no unassigned entry in its department, and any misplaced row, cannot
  // start a move.
  EXPECT_FALSE(s->StartMove(Subjects(1, 1), false).has_value());  // no unassigned s3 in 0
  EXPECT_FALSE(s->StartMove(Misplaced(1), false).has_value());
}

// Department 3 has no label, teacher or subject: it is not listed at opening. An unassigned
// MAT1 (4 hours) sent there joins it to the department list in its place, selected when the
// stored selection has it. Department 0 keeps 14 of its 18 hours and its staff gives 21 (ANA's
// load 11, EVA's weekly 10): the Total row of 0, 5 (and 3) reads 14 + 4 = 18 hours, surplus -3
// with 3 selected, 14 and -7 without it.
TEST(DistributionCommandsTest, ADepartmentGivenEntriesJoinsTheDepartmentList) {
  struct Case {
    bool selected;
    TotalRowFigures total;
  };
  for (const Case& c : {Case{true, {18, -3}}, Case{false, {14, -7}}}) {
    TodFileBuilder b = HandWorkedSchool();
    // The stored selection is set to include department 3 only in the first case. Without it, 3
    // still joins the list once it has entries, but it stays unselected and gets no heading in the
    // subjects pane.
    if (c.selected) SetDepartmentBits(b, tod::kDepartmentSelectionOffset, {0, 3, 5});
    Session s(b);
    auto listed = [&s] {
      std::vector<int> departments;
      for (const DepartmentListItem& item : s.o.model->DepartmentList())
        departments.push_back(item.department);
      return departments;
    };
    ASSERT_EQ(listed(), (std::vector<int>{0, 1, 5}));
    ASSERT_EQ(s->ChangeDepartment(Subjects(1, 0), 3).outcome, CommandOutcome::kDone);
    EXPECT_EQ(listed(), (std::vector<int>{0, 1, 3, 5}));
    EXPECT_EQ(s.o.model->IsDepartmentSelected(3), c.selected);
    EXPECT_EQ(s.o.model->DepartmentHours(3), 4);
    EXPECT_EQ(s.o.model->DepartmentHours(0), 14);
    TotalRowFigures total = s.o.model->TotalRow();
    EXPECT_EQ(total.hours, c.total.hours) << c.selected;
    EXPECT_EQ(total.surplus, c.total.surplus) << c.selected;
    int headings = 0;
    for (const DistributionRow& row : s.o.model->SubjectsList().rows)
      headings += row.kind == RowKind::kDepartmentHeading && row.department == 3;
    EXPECT_EQ(headings, c.selected ? 1 : 0);
  }
}

TEST(DistributionCommandsTest, FindingASubjectOrATeacherInThePane) {
  Session s;
  struct Case {
    PanePlace from;
    bool teacher;
    int element;
    bool backward;
    std::optional<PanePlace> found;
  };
  // The search starts after the current place and moves forward, or backward when asked. A hit
  // selects the place with outcome kNothing. A miss reports kNoDataFound and selects nothing.
  for (const Case& c : {
           Case{Teachers(0, 0), false, 0, false, Teachers(1, 0)},
           Case{Teachers(1, 0), false, 0, false, std::nullopt},  // no further s0
           Case{Subjects(0, 0), false, 3, false, Subjects(1, 1)},
           Case{Subjects(5, 0), false, 1, true, Subjects(2, 0)},
           Case{Misplaced(0), false, 3, false, Misplaced(2)},
           Case{Teachers(1, 0), true, 3, false, Teachers(2, 0)},
           Case{Teachers(2, 0), true, 1, false, std::nullopt},
           Case{Teachers(2, 0), true, 1, true, Teachers(1, 0)},
       }) {
    CommandResult r = c.teacher ? s->FindTeacher(c.from, c.element, c.backward)
                                : s->FindSubject(c.from, c.element, c.backward);
    EXPECT_EQ(r.select, c.found) << c.from.pane << ' ' << c.from.row << ' ' << c.element;
    EXPECT_EQ(r.outcome, c.found ? CommandOutcome::kNothing : CommandOutcome::kMessage);
    if (!c.found) {
      EXPECT_EQ(r.message, msg::kNoDataFound);
    }
  }
  // Searching never changes the document, so its fingerprint still equals the one taken at
  // opening.
  EXPECT_EQ(Fingerprint(s.o.doc), s.opened);
}

TEST(DistributionCommandsTest, EmptyDepartmentsAndHighlighting) {
  Session s;
  std::vector<EmptyDepartmentItem> items = s->EmptyDepartmentItems();
  auto item = [&](int d) {
    for (const EmptyDepartmentItem& i : items)
      if (i.department == d) return i;
    ADD_FAILURE() << d;
    return EmptyDepartmentItem{};
  };
  // A department with entries can't be chosen as empty. Department 1 has LUIS's entries, so it is
  // neither choosable nor selected, even though it is in the stored set.
  EXPECT_FALSE(item(0).choosable);
  EXPECT_FALSE(item(1).choosable);  // LUIS teaches in 1, though it is in the stored set
  EXPECT_FALSE(item(1).selected);
  EXPECT_TRUE(item(5).choosable);
  EXPECT_TRUE(item(5).selected);
  // Clearing the empty-department set leaves only 63's heading, level and total rows in the SIN
  // DEPTO pane. This does not count as a data change.
  s->SetEmptyDepartments(0);
  EXPECT_EQ(s.o.model->NoDepartmentList().rows.size(), 3u);  // only 63
  EXPECT_EQ(s.o.doc.EmptyDepartmentSelection(), 0u);
  EXPECT_FALSE(s.o.doc.modified.IsDataModified());

  struct Case {
    int department;
    bool first;
    int value;
  };
  // A first highlight adds 128 to the department: 5 gives 133, 63 gives 191 and 1 gives 129.
  // Otherwise the value is the plain department, and -1 stays -1. HighlightStart reverses this and
  // reports first only for values that are not negative.
  for (const Case& c :
       {Case{5, true, 133}, Case{5, false, 5}, Case{63, true, 191}, Case{-1, true, -1}}) {
    EXPECT_EQ(DistributionCommands::HighlightValue(c.department, c.first), c.value);
    HighlightChoice start = DistributionCommands::HighlightStart(c.value);
    EXPECT_EQ(start.department, c.department);
    EXPECT_EQ(start.first, c.value >= 0 && c.first);
  }
  // Highlighting department 1 first: s0 (an entry in 1) comes before s3.
  s->SetHighlight(DistributionCommands::HighlightValue(1, true));
  EXPECT_EQ(s.o.model->highlightDepartment, 129);
  EXPECT_EQ(s.o.model->MisplacedSubjects(), (std::vector<int>{0, 3}));
  s->SetHighlight(DistributionCommands::HighlightValue(63, true));
  EXPECT_EQ(s.o.model->MisplacedSubjects(), (std::vector<int>{3, 0}));
}

TEST(DistributionCommandsTest, DepartmentDialogsListTheDepartmentListAndSinDepto) {
  Session s;
  // Each item splits into the padded number and code, and the name. Passing true adds SIN DEPTO as
  // department 63 at the end; false leaves it out, giving one fewer item.
  std::vector<DepartmentDialogItem> items = DepartmentDialogItems(*s.o.model, true);
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[0].department, 0);
  EXPECT_EQ(items[0].first, " 1 MAT    ");
  EXPECT_EQ(items[0].rest, "Matematicas");
  EXPECT_EQ(items.back().department, 63);
  EXPECT_EQ(items.back().first, "SIN DEPTO");
  EXPECT_EQ(DepartmentDialogItems(*s.o.model, false).size(), items.size() - 1);
}

}  // namespace
}  // namespace zekodis
