/*
 * Tests the note commands of the distribution window against a school whose nine notes are stored
 * in a known chain order. Session builds a DistributionSession plus a NoteCommands over its model,
 * undo stack and prompter, and forwards calls to the NoteCommands through operator->. Chain and
 * TextOf read the stored notes back after each command. The tests cover note lines and details,
 * deletions through questions answered yes or no, the notes list in pane order and its round
 * searches, the notes dialog, stepping and searching in the panes, and origin tags, checking the
 * undo record each change leaves.
 */
#include "distribution/note_commands.h"

#include <gtest/gtest.h>

#include "distribution/row_text.h"
#include "shell/messages.h"
#include "support/distribution_fixture.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// The hand-worked school's panes (see distribution_commands_test.cpp) with subject level 1
// labelled "PRI" and these notes, in this chain order:
constexpr NoteKey kAnaRow{1, kTeacherRowItem};    // "fila ana"
constexpr NoteKey kTotal0{0, kTotalItem};         // "total depto"
constexpr NoteKey kTutCell{0, 3};                 // level 1 of 0, cell s3
// Owner 2560 is department 5, the second selected department in these tests.
constexpr NoteKey kTotal5{2560, kTotalItem};      // "total emp"
constexpr NoteKey kHeading0{0, kHeadingItem};     // "cabecera"
constexpr NoteKey kEvaTut{3, 3};                  // EVA's cell s3
constexpr NoteKey kLevel1{0, kLevelRowItem + 1};  // "nivel uno"
constexpr NoteKey kTeachersTotal0{0, kTeachersTotalItem};
constexpr NoteKey kHeading1{512, kHeadingItem};  // department 1, not selected

// The order of these AddNote calls is the chain order that Chain returns.
// AddingEditingAndDeletingInTheNotesDialog relies on it when it expects kLevel1 at index 6.
TodFileBuilder NotedSchool() {
  TodFileBuilder b = HandWorkedSchool();
  b.SetLabel(LevelLabelIndex(kSubjects, 1), "PRI  Primero");
  b.AddNote(kAnaRow.owner, kAnaRow.item, "fila ana");
  b.AddNote(kTotal0.owner, kTotal0.item, "total depto");
  b.AddNote(kTutCell.owner, kTutCell.item, "celda tut\r\nsegunda");
  b.AddNote(kTotal5.owner, kTotal5.item, "total emp");
  b.AddNote(kHeading0.owner, kHeading0.item, "cabecera");
  b.AddNote(kEvaTut.owner, kEvaTut.item, "eva tut");
  b.AddNote(kLevel1.owner, kLevel1.item, "nivel uno");
  b.AddNote(kTeachersTotal0.owner, kTeachersTotal0.item, "profes");
  b.AddNote(kHeading1.owner, kHeading1.item, "lengua");
  return b;
}

constexpr PanePlace Subjects(int row, int column = 0) {
  return {kPaneSubjects, row, column};
}
constexpr PanePlace Teachers(int row, int column = 0) {
  return {kPaneTeachers, row, column};
}

struct Session : DistributionSession {
  NoteCommands notes;

  explicit Session(const TodFileBuilder& b = NotedSchool(), DistributionViewOptions options = {})
      : DistributionSession(b, options), notes(*o.model, undo, o.ui) {
    // Opening must show no notice, so no test starts after a warning.
    EXPECT_TRUE(o.notice.shown.empty());
  }
  NoteCommands* operator->() { return &notes; }
  // Lists the notes in stored order as packed key and text, so a test can compare the whole chain
  // at once.
  std::vector<std::pair<uint32_t, std::string>> Chain() const {
    std::vector<std::pair<uint32_t, std::string>> out;
    for (const NoteRecord& r : NoteList(o.doc.notes).Records())
      out.emplace_back(r.key.Packed(), r.text);
    return out;
  }
  std::string TextOf(NoteKey key) const {
    std::optional<NoteRecord> r = NoteList(o.doc.notes).FindNote(key);
    // "(none)" marks an absent note, which is different from a note whose text is empty.
    return r ? std::string(r->text) : "(none)";
  }
};

SearchPattern Pattern(std::string_view text) {
  return SearchPattern(text, SearchOptions{});
}

TEST(NoteCommandsTest, NoteLinesOfEveryKindOfKey) {
  Session s;
  struct Case {
    NoteKey key;
    std::string first;
    int firstDepartment;
    std::string second;
    int secondDepartment;
  };
  for (const Case& c :
       {Case{kHeading0, "", -1, "", -1}, Case{kTotal0, "Total", -1, "Depto", -1},
        Case{kTeachersTotal0, "Total", -1, "Profe", -1}, Case{kAnaRow, "ANA  ", 0, "", -1},
        Case{kEvaTut, "EVA  ", 0, "TUT  ", 63}, Case{kLevel1, "PRI  ", 0, "", -1},
        Case{kTutCell, "PRI  ", 0, "TUT  ", 63}}) {
    // Each key kind fills different parts of the line. A heading fills none, a total fills two
    // fixed words, a row fills its owner's label and department, and a cell adds the subject's
    // label and department. The CR LF in the text becomes a backslash.
    NoteLine line = NoteLineOf(s.o.doc, c.key, "a\r\nb");
    EXPECT_EQ(line.first, c.first) << c.key.owner << ' ' << c.key.item;
    EXPECT_EQ(line.firstDepartment, c.firstDepartment);
    EXPECT_EQ(line.second, c.second);
    EXPECT_EQ(line.secondDepartment, c.secondDepartment);
    EXPECT_EQ(line.text, "a\\b");
  }
  // Joined puts a space after each label, so the line reads "PRI  " + " " + "TUT  " + " " + text.
  EXPECT_EQ(NoteLineOf(s.o.doc, kTutCell, "celda tut\r\nsegunda").Joined(),
            "PRI   TUT   celda tut\\segunda");
  RemovedNoteItem removed = RemovedNoteItemOf(s.o.doc, {kHeading1, 1, "lengua"});
  // A removed note is described by its department's heading, here department 1's.
  EXPECT_EQ(removed.heading, " 2 LEN    ");
  EXPECT_EQ(removed.line.text, "lengua");
}

TEST(NoteCommandsTest, DeletingTheCursorsNote) {
  Session s;
  // Column 2 lies past ANA's cells, where the row's own note is shown. The question carries the
  // note text as its lead and has no default button.
  CommandQuestion q = s->DeleteCursorNoteQuestion(Teachers(1, 2));  // ANA's row, past her cells
  EXPECT_EQ(q.id, msg::kDeleteNoteQuestion);
  EXPECT_EQ(q.lead, "fila ana");
  EXPECT_EQ(q.flags, static_cast<unsigned>(kBoxQuestionNoDefault));
  EXPECT_FALSE(s->DeleteCursorNoteQuestion(Teachers(0, 0)));  // the teachers pane's heading
  EXPECT_FALSE(s->DeleteCursorNoteQuestion(Teachers(1, 0)));  // ANA's s0: no note
  EXPECT_EQ(s->DeleteCursorNoteQuestion(Subjects(0, 0)).lead, "cabecera");

  // Answering no changes nothing and leaves no undo snapshot. Only yes deletes the note, taking
  // the chain from nine notes to eight and marking the data modified.
  EXPECT_EQ(s->DeleteCursorNote(Teachers(1, 2), kAnswerNo).outcome, CommandOutcome::kNothing);
  s.ExpectNoSnapshot();
  EXPECT_EQ(s->DeleteCursorNote(Teachers(1, 2), kAnswerYes).outcome, CommandOutcome::kDone);
  EXPECT_EQ(s.TextOf(kAnaRow), "(none)");
  EXPECT_EQ(s.Chain().size(), 8u);
  EXPECT_TRUE(s.o.doc.modified.IsDataModified());
  s.ExpectUndoable(kUndoActionDeleteNotes, -1);
}

TEST(NoteCommandsTest, DeletingTheNotesOfTheSelectedDepartments) {
  Session s;
  EXPECT_EQ(s->DeleteDepartmentNotesQuestion().id, msg::kDeleteDepartmentNotesQuestion);
  EXPECT_EQ(s->DeleteDepartmentNotesQuestion().flags,
            static_cast<unsigned>(kBoxExclamationNoDefault));
  EXPECT_EQ(s->DeleteDepartmentNotes(kAnswerNo).outcome, CommandOutcome::kNothing);
  EXPECT_EQ(s->DeleteDepartmentNotes(kAnswerYes).outcome, CommandOutcome::kDone);
  // Departments 0 and 5 are selected; the teachers' notes go with their department.
  EXPECT_EQ(s.Chain(),
            (std::vector<std::pair<uint32_t, std::string>>{{kHeading1.Packed(), "lengua"}}));
  s.ExpectUndoable(kUndoActionDeleteNotes, -1);
}

TEST(NoteCommandsTest, NotesListInPaneOrderWhereverTheTeachersAreShown) {
  for (bool under : {false, true}) {
    Session s(NotedSchool(), {.teachersUnderSubjects = under});
    std::vector<NotesListItem> items = s->NotesListItems();
    std::vector<std::pair<int, std::optional<uint32_t>>> got;
    // An item without a note is the department's own line. Each department opens with one, then
    // its notes follow in pane order: subjects pane first, then teachers pane. The order is the
    // same whether the teachers are shown under the subjects or in their own pane.
    for (const NotesListItem& i : items)
      got.emplace_back(i.department, i.note ? std::optional(i.note->Packed()) : std::nullopt);
    EXPECT_EQ(got,
              (std::vector<std::pair<int, std::optional<uint32_t>>>{{0, std::nullopt},
                                                                    {0, kHeading0.Packed()},
                                                                    {0, kLevel1.Packed()},
                                                                    {0, kTutCell.Packed()},
                                                                    {0, kTotal0.Packed()},
                                                                    {0, kAnaRow.Packed()},
                                                                    {0, kEvaTut.Packed()},
                                                                    {0, kTeachersTotal0.Packed()},
                                                                    {5, std::nullopt},
                                                                    {5, kTotal5.Packed()}}))
        << under;
  }
}

// ANA (t1) moves from Mathematics to Lengua in the data window: when the window opens her
// entries follow her, so her row's and cells' notes are no orphans and now belong to Lengua.
TEST(NoteCommandsTest, ATeachersNotesFollowHimToHisNewDepartment) {
  TodFileBuilder b = NotedSchool();
  // Owner 1 is ANA, so these two cell notes are hers, like her row note.
  b.AddNote(1, 0, "ana mat1");
  b.AddNote(1, 1, "ana mat2");
  // Moving her to level 1 is what places her in Lengua when the session opens.
  b.Teacher(1).SetLevel(1);
  Session s(b);
  EXPECT_EQ(s.TextOf(kAnaRow), "fila ana");
  EXPECT_EQ(s.TextOf({1, 0}), "ana mat1");
  EXPECT_EQ(s.TextOf({1, 1}), "ana mat2");
  // Only department 1 stays selected, and the lists are rebuilt so that the notes list follows the
  // new selection.
  for (int d : {0, 1, 5}) s.o.model->SetDepartmentSelected(d, d == 1);
  s.o.model->RebuildLists();
  std::vector<std::optional<uint32_t>> listed;
  for (const NotesListItem& i : s->NotesListItems()) {
    EXPECT_EQ(i.department, 1);
    listed.push_back(i.note ? std::optional(i.note->Packed()) : std::nullopt);
  }
  // Lengua's heading and its note, then ANA's row (before LUIS) and her cells MAT1 and MAT2 in
  // the order of the subjects' levels (1 and 2).
  EXPECT_EQ(listed, (std::vector<std::optional<uint32_t>>{std::nullopt, kHeading1.Packed(),
                                                          kAnaRow.Packed(), NoteKey{1, 0}.Packed(),
                                                          NoteKey{1, 1}.Packed()}));
  EXPECT_TRUE(s->SelectedHaveNotes());
  // Deleting department 1's notes removes ANA's row note, which shows it now belongs there, while
  // department 0's level note stays.
  EXPECT_EQ(s->DeleteDepartmentNotes(kAnswerYes).outcome, CommandOutcome::kDone);
  EXPECT_FALSE(s->SelectedHaveNotes());
  EXPECT_EQ(s.TextOf(kAnaRow), "(none)");
  EXPECT_EQ(s.TextOf(kLevel1), "nivel uno");  // Mathematics keeps its own
}

TEST(NoteCommandsTest, FindingInTheNotesListGoesRound) {
  Session s;
  // By index the items are: 0 department 0, 1 heading, 2 level 1, 3 cell s3, 4 total, 5 ANA's row,
  // 6 EVA's cell, 7 teachers' total, 8 department 5 and 9 its total.
  std::vector<NotesListItem> items = s->NotesListItems();  // 4 and 9 hold "total"
  struct Case {
    std::string text;
    int from;
    bool backward;
    int found;
  };
  // The search starts after the given index and goes round. Backward from 4 it checks 3, 2, 1 and
  // 0, then wraps and finds 9; from -1 it starts at the end. Matching ignores case and reaches
  // later lines of a note. Department 1's "lengua" is not in the list, so that search gives -1.
  for (const Case& c :
       {Case{"TOTAL", 0, false, 4}, Case{"total", 4, false, 9}, Case{"total", 9, false, 4},
        Case{"total", 4, true, 9}, Case{"total", -1, true, 9}, Case{"SEGUNDA", -1, false, 3},
        Case{"lengua", 0, false, -1}}) {
    EXPECT_EQ(s->FindInNotesList(items, c.from, Pattern(c.text), c.backward), c.found)
        << c.text << ' ' << c.from;
  }
  // A cell's details give the department heading, the level label as owner, the subject's
  // description and the raw text with its CR LF kept. A teacher row's owner is the teacher, and a
  // department line has no text.
  NoteDetails details = s->DetailsOf(items[3]);
  EXPECT_EQ(details.heading, DepartmentHeadingText(s.o.doc, 0));
  EXPECT_EQ(details.owner, s.o.doc.LevelLabel(kSubjects, 1));
  EXPECT_EQ(details.subject, s.o.doc.DescribeElement(kSubjects, 3));
  EXPECT_EQ(details.text, "celda tut\r\nsegunda");
  EXPECT_EQ(s->DetailsOf(items[5]).owner, s.o.doc.DescribeElement(kTeachers, 1));
  EXPECT_TRUE(s->DetailsOf(items[0]).text.empty());
}

TEST(NoteCommandsTest, AddingEditingAndDeletingInTheNotesDialog) {
  Session s;
  s->BeginEditNotes();
  std::vector<NoteKey> candidates;
  // Only items still without a note are offered, which is why department 5's noted total is
  // missing.
  for (const NoteItemChoice& c : s->NoteCandidates(5)) candidates.push_back(c.key);
  // Department 5: heading, total (noted) and the teachers' total.
  EXPECT_EQ(candidates, (std::vector<NoteKey>{{2560, kHeadingItem}, {2560, kTeachersTotalItem}}));

  // A blank note is stored as a single space. Editing it to spaces alone removes it, and
  // EditNoteText reports true for that removal.
  ASSERT_TRUE(s->AddBlankNote({2560, kHeadingItem}));
  EXPECT_EQ(s.TextOf({2560, kHeadingItem}), " ");
  EXPECT_TRUE(s->EditNoteText({2560, kHeadingItem}, "   "));  // left empty: removed
  EXPECT_EQ(s.TextOf({2560, kHeadingItem}), "(none)");

  // Resized in place: the note keeps its place in the chain, the others are intact.
  std::vector<std::pair<uint32_t, std::string>> before = s.Chain();
  // Trailing spaces are trimmed and the note stays at index 6, kLevel1's place in the chain.
  // EditNoteText returns false for such in-place edits, whether the text gets shorter or longer.
  EXPECT_FALSE(s->EditNoteText(kLevel1, "nivel 1 cambiado  "));
  std::vector<std::pair<uint32_t, std::string>> after = before;
  after[6].second = "nivel 1 cambiado";
  EXPECT_EQ(s.Chain(), after);
  EXPECT_FALSE(s->EditNoteText(kLevel1, "x"));
  after[6].second = "x";
  EXPECT_EQ(s.Chain(), after);
  // 251 characters are over the limit, so the text is refused and the chain stays as it was.
  EXPECT_FALSE(s->EditNoteText(kLevel1, std::string(251, 'y')));  // too long: nothing
  EXPECT_EQ(s.Chain(), after);

  EXPECT_EQ(s->DeleteNoteQuestion().id, msg::kDeleteCursorNoteQuestion);
  // DeleteNote deletes only on yes, and afterwards the last undo record is the edit-notes action.
  EXPECT_FALSE(s->DeleteNote(kEvaTut, kAnswerNo));
  EXPECT_TRUE(s->DeleteNote(kEvaTut, kAnswerYes));
  EXPECT_EQ(s.TextOf(kEvaTut), "(none)");
  s.ExpectUndoable(kUndoActionEditNotes, -1);
}

TEST(NoteCommandsTest, StepsToThePreviousAndNextNote) {
  Session s;
  struct Case {
    PanePlace from;
    bool forward;
    std::optional<PanePlace> found;
  };
  // Steps follow pane order: a level's cell notes come before the level's own note, which sits
  // past its cells at column 2. Past the last note, or before the first, nothing is selected and
  // kNoDataFound is reported.
  for (const Case& c : {
           Case{Subjects(0, 0), true, Subjects(1, 1)},  // the s3 cell of level 1
           Case{Subjects(1, 1), true, Subjects(1, 2)},  // level 1's own note, after its cells
           Case{Subjects(1, 2), true, Subjects(3, 0)},  // the total
           Case{Subjects(3, 0), true, Subjects(5, 0)},  // department 5's total
           Case{Subjects(5, 0), true, std::nullopt},
           Case{Subjects(1, 0), false, Subjects(0, 0)},  // the heading
           Case{Subjects(0, 0), false, std::nullopt},
           Case{Teachers(0, 0), true, Teachers(1, 2)},  // the teachers' heading carries none
           Case{Teachers(1, 2), true, Teachers(2, 0)},
       }) {
    CommandResult r = s->StepToNote(c.from, c.forward);
    EXPECT_EQ(r.select, c.found) << c.from.pane << ' ' << c.from.row << ' ' << c.from.column;
    if (!c.found) {
      EXPECT_EQ(r.message, msg::kNoDataFound);
    }
  }
}

TEST(NoteCommandsTest, FindingATextInTheNotesOfAPane) {
  Session s;
  struct Case {
    PanePlace from;
    std::string text;
    bool backward;
    std::optional<NoteKey> found;
  };
  // Search stays in the pane it starts in and goes round at either end. So "tut" from the
  // teachers' heading finds EVA's cell, not the subjects pane's "celda tut". An unmatched text
  // gives no target, kNotFound and the error flag.
  for (const Case& c : {Case{Subjects(1, 0), "TOTAL", false, kTotal0},
                        Case{Subjects(3, 0), "total", false, kTotal5},
                        Case{Subjects(3, 0), "total", true, kTotal5},  // round from the top
                        Case{Subjects(4, 0), "total", true, kTotal0},
                        Case{Subjects(5, 0), "segunda", false, kTutCell},
                        Case{Teachers(0, 0), "tut", false, kEvaTut},
                        Case{Subjects(0, 0), "lengua", false, std::nullopt}}) {
    CommandResult r = s->FindInNotes(c.from, Pattern(c.text), c.backward);
    EXPECT_EQ(r.goTo, c.found) << c.text << ' ' << c.from.row;
    if (!c.found) {
      EXPECT_EQ(r.message, msg::kNotFound);
      EXPECT_TRUE(r.error);
    }
  }
  // Going to a row's own note puts the cursor past the row's cells, where the note edit shows it.
  EXPECT_EQ(FindItem(*s.o.model, kPaneSubjects, kLevel1), Subjects(1, 2));
  EXPECT_EQ(FindItem(*s.o.model, kPaneTeachers, kAnaRow), Teachers(1, 2));
  EXPECT_EQ(FindItem(*s.o.model, kPaneTeachers, kEvaTut), Teachers(2, 0));
}

TEST(NoteCommandsTest, OriginTagsAreAddedOnce) {
  TodFileBuilder b = NotedSchool();
  // 245 characters plus CR LF leave room for only three more within the 250-character limit, so
  // the tag is cut to "{Vi".
  const std::string nearlyFull(245, 'n');
  b.AddNote(512, 2, nearlyFull);  // LEN1 in 1: its own department, no tag
  b.AddNote(512, 0, nearlyFull);  // MAT1 in 1: tagged, cut at 250
  Session s(b);
  // An empty list tags nothing.
  EXPECT_EQ(s->AddOriginNotes({}).outcome, CommandOutcome::kNothing);
  CommandResult r = s->AddOriginNotes({0, 2, 3});
  EXPECT_EQ(r.outcome, CommandOutcome::kDone);
  EXPECT_EQ(s.TextOf({512, 0}), nearlyFull + "\r\n{Vi");
  EXPECT_EQ(s.TextOf({512, 2}), nearlyFull);
  // EVA's s3 is in 0 while TUT belongs to none; the owner is the department.
  EXPECT_EQ(s.TextOf(kTutCell), "celda tut\r\nsegunda\r\n{Viene de SinDP: Sin departamento}");
  EXPECT_EQ(s.TextOf(kEvaTut), "eva tut");
  s.ExpectUndoable(kUndoActionNoteOrigins, -1);

  // A fresh session gets the full tag. A second call with the same list adds nothing and leaves
  // every note in the chain unchanged.
  Session fresh;
  EXPECT_EQ(fresh->AddOriginNotes({0}).outcome, CommandOutcome::kDone);
  EXPECT_EQ(fresh.TextOf({512, 0}), "{Viene de MAT  :Matematicas}");
  std::vector<std::pair<uint32_t, std::string>> tagged = fresh.Chain();
  EXPECT_EQ(fresh->AddOriginNotes({0}).outcome, CommandOutcome::kNothing);
  EXPECT_EQ(fresh.Chain(), tagged);
}

}  // namespace
}  // namespace zekodis
