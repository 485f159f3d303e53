// Deleting subjects and teachers: which elements are in use, the records and display order after
// a deletion, every reference renumbered (checked again after saving and reading back), the
// questions of "Borrar" and its undo.
#include <gtest/gtest.h>

#include "datawin/element_references.h"
#include "datawin/element_removal.h"
#include "element_school_fixture.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

class ElementRemovalTest : public ElementSchoolFixture {};

TEST_F(ElementRemovalTest, FindElementUseSeesEntriesAndNotesOfTheRightKind) {
  struct Case {
    int kind;
    int record;
    int use;
  };
  for (const Case& c : {Case{kSubjects, 0, kUsedInDistribution},  // an entry's subject
                        Case{kSubjects, 5, kUsedInDistribution},  // a note's subject only
                        Case{kSubjects, 3, 0},                    // nowhere
                        Case{kTeachers, 4, kUsedInDistribution},  // an entry's teacher
                        Case{kTeachers, 5, kUsedInDistribution},  // a note's owner only
                        Case{kTeachers, 2, 0}}) {  // subject 2 is used, teacher 2 not
    EXPECT_EQ(FindElementUse(doc, c.kind, c.record), c.use) << c.kind << " " << c.record;
  }
}

TEST_F(ElementRemovalTest, TheUseTextHasALinePerPlace) {
  EXPECT_EQ(ElementUseText(kUsedInDistribution),
            "Figura en\nReparto de asignaturas por departamentos");
  EXPECT_EQ(ElementUseText(kUsedInBlocks | kUsedInUnits), "Figura en\nBloques\nUnidades");
}

TEST_F(ElementRemovalTest, RemovingASubjectRenumbersEveryReferenceAboveIt) {
  ASSERT_TRUE(RemoveElement(doc, kSubjects, 3));  // ING1
  auto check = [](const TimetableDocument& d) {
    EXPECT_EQ(d.Count(kSubjects), 5);
    EXPECT_EQ(AbbreviationsOf(d, kSubjects),
              (std::vector<std::string>{"MAT1", "LEN1", "TUT1", "FIS1", "DIB1"}));
    // 4 3 0 5 2 1 without 3, the records above it one lower.
    EXPECT_EQ(OrderOf(d, kSubjects), (std::vector<int>{3, 0, 4, 2, 1}));
    EXPECT_EQ(EntriesOf(d),
              (std::vector<EntryTriple>{{1, 0, 0}, {3, 0, 3}, {0, 63, 2}, {4, 1, 1}, {0, 1, 3}}));
    EXPECT_EQ(NotesOf(d),
              (std::vector<NoteKeyPair>{{3, 3}, {512, 4097}, {5, 4202}, {0, 3}, {512, 4}}));
    // MAT1 -> FIS1 follows it; LEN1 -> MAT1 stays; FIS1 -> ING1 is gone.
    EXPECT_EQ(d.SubjectAt(0).LinkedSubject(), 4);
    EXPECT_EQ(d.SubjectAt(1).LinkedSubject(), 1);
    EXPECT_EQ(d.SubjectAt(3).LinkedSubject(), 0);
    // The teachers are untouched.
    EXPECT_EQ(OrderOf(d, kTeachers), (std::vector<int>{0, 4, 2, 5, 1, 3}));
  };
  check(doc);
  EXPECT_TRUE(doc.modified.IsDataModified());
  TimetableDocument reread;
  ASSERT_NO_FATAL_FAILURE(SaveAndReadBack(reread));
  check(reread);
}

TEST_F(ElementRemovalTest, RemovingATeacherRenumbersEntriesNotesAndLinks) {
  ASSERT_TRUE(RemoveElement(doc, kTeachers, 2));  // LUIS
  auto check = [](const TimetableDocument& d) {
    EXPECT_EQ(AbbreviationsOf(d, kTeachers),
              (std::vector<std::string>{"", "ANA", "EVA", "PEP", "SOL"}));
    EXPECT_EQ(OrderOf(d, kTeachers), (std::vector<int>{0, 3, 4, 1, 2}));
    // Departments stay with their entries.
    EXPECT_EQ(EntriesOf(d),
              (std::vector<EntryTriple>{{1, 0, 0}, {2, 0, 4}, {0, 63, 2}, {3, 1, 1}, {0, 1, 4}}));
    EXPECT_EQ(NotesOf(d),
              (std::vector<NoteKeyPair>{{2, 4}, {512, 4097}, {4, 4202}, {0, 4}, {512, 5}}));
    EXPECT_EQ(d.TeacherAt(1).LinkedTeacher1(), 2);  // ANA -> EVA
    EXPECT_EQ(d.TeacherAt(2).LinkedTeacher2(), 0);  // EVA -> LUIS, gone
    EXPECT_EQ(d.TeacherAt(3).LinkedTeacher1(), 1);  // PEP -> ANA
    EXPECT_EQ(d.TeacherAt(4).LinkedTeacher2(), 4);  // SOL -> SOL
    EXPECT_EQ(OrderOf(d, kSubjects), (std::vector<int>{4, 3, 0, 5, 2, 1}));
  };
  check(doc);
  TimetableDocument reread;
  ASSERT_NO_FATAL_FAILURE(SaveAndReadBack(reread));
  check(reread);
}

TEST_F(ElementRemovalTest, RemovingTheLastShownSubjectKeepsAPermutation) {
  // Record 1 (LEN1) is shown last; it is in use, so its entry goes first.
  DistributionTable(doc.distribution).Remove(3);
  ASSERT_TRUE(RemoveElement(doc, kSubjects, 1));
  EXPECT_EQ(OrderOf(doc, kSubjects), (std::vector<int>{3, 2, 0, 4, 1}));
  EXPECT_TRUE(doc.DisplayOrderValid(kSubjects));
}

TEST_F(ElementRemovalTest, ElementsInUseAndTheFixedTeacherAreNeverRemoved) {
  for (auto [kind, record] :
       {std::pair{kSubjects, 0}, std::pair{kSubjects, 5}, std::pair{kTeachers, 5},
        std::pair{kTeachers, 0}, std::pair{kSubjects, 6}, std::pair{kSubjects, -1}}) {
    EXPECT_FALSE(RemoveElement(doc, kind, record)) << kind << " " << record;
  }
  EXPECT_EQ(Fingerprint(doc), before);
}

TEST_F(ElementRemovalTest, DeletingAUsedElementShowsWhereItIsUsed) {
  EXPECT_FALSE(DeleteElementCommand(doc, ui, undo, kTeachers, 4));
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kCannotBeDeleted});
  EXPECT_EQ(ui.Boxes()[0].text,
            "No puede borrarse. Figura en\nReparto de asignaturas por departamentos");
  EXPECT_EQ(Fingerprint(doc), before);
  EXPECT_EQ(undo.SlotOfAge(0), nullptr);
}

TEST_F(ElementRemovalTest, DeletingAnUnusedElementAsksAndCanBeUndone) {
  struct Case {
    int kind;
    int record;
    int question;
  };
  for (const Case& c : {Case{kSubjects, 3, msg::kDeleteCursorSubjectQuestion},
                        Case{kTeachers, 2, msg::kDeleteTeacherQuestion}}) {
    ScriptedPrompter no;
    EXPECT_FALSE(DeleteElementCommand(doc, no, undo, c.kind, c.record));
    EXPECT_EQ(no.AskedIds(), std::vector<int>{c.question});
    EXPECT_EQ(no.Boxes()[0].style, static_cast<unsigned>(kBoxYesNo | kBoxQuestionNoDefault));
    EXPECT_EQ(Fingerprint(doc), before);

    ui.Answer(kAnswerYes);
    EXPECT_TRUE(DeleteElementCommand(doc, ui, undo, c.kind, c.record));
    EXPECT_EQ(doc.Count(c.kind), 5);
    ExpectUndoable(kUndoActionDelete, c.record);
    doc.modified.set_word(ModifiedFlags::kSinceSnapshot);  // as set up, for the next case
  }
}

TEST_F(ElementRemovalTest, DeletingASelectionTakesOnlyTheUnusedAfterTwoQuestions) {
  ScriptedPrompter once;
  once.Answer(kAnswerYes).Answer(kAnswerNo);
  EXPECT_EQ(DeleteSelectionCommand(doc, once, undo, kTeachers, {0, 2, 4, 5}), 0);
  EXPECT_EQ(once.AskedIds(),
            (std::vector<int>{msg::kDeleteSelectedTeachersQuestion, msg::kAreYouSure}));
  EXPECT_EQ(Fingerprint(doc), before);

  // Teacher 0 is fixed and PEP and SOL are in use: only LUIS goes.
  ui.Answer(kAnswerYes).Answer(kAnswerYes);
  EXPECT_EQ(DeleteSelectionCommand(doc, ui, undo, kTeachers, {0, 2, 4, 5}), 1);
  EXPECT_EQ(AbbreviationsOf(doc, kTeachers),
            (std::vector<std::string>{"", "ANA", "EVA", "PEP", "SOL"}));
  ExpectUndoable(kUndoActionDelete, -1);
}

TEST_F(ElementRemovalTest, DeletingASelectionOfSeveralUnusedSubjects) {
  // Free ING1's neighbours: LEN1 (its entry) and DIB1 (its note) go out of use.
  DistributionTable(doc.distribution).Remove(3);
  NoteTable notes(doc.notes, doc.modified);
  notes.DeleteNote(notes.FindNote({512, 5})->offset);
  ui.Answer(kAnswerYes).Answer(kAnswerYes);
  EXPECT_EQ(DeleteSelectionCommand(doc, ui, undo, kSubjects, {1, 3, 5, 0}), 3);
  EXPECT_EQ(AbbreviationsOf(doc, kSubjects), (std::vector<std::string>{"MAT1", "TUT1", "FIS1"}));
  EXPECT_EQ(OrderOf(doc, kSubjects), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(EntriesOf(doc),
            (std::vector<EntryTriple>{{1, 0, 0}, {3, 0, 2}, {0, 63, 1}, {0, 1, 2}}));
  EXPECT_EQ(NotesOf(doc), (std::vector<NoteKeyPair>{{3, 2}, {512, 4097}, {5, 4202}, {0, 2}}));
  EXPECT_EQ(doc.SubjectAt(0).LinkedSubject(), 3);  // MAT1 -> FIS1
  EXPECT_EQ(doc.SubjectAt(2).LinkedSubject(), 0);  // FIS1 -> ING1, gone
}

}  // namespace
}  // namespace zekodis
