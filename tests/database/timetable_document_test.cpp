/*
 * These tests cover TimetableDocument's record tables, display order, label table, element
 * descriptions and change flags, plus CodeList and ModifiedFlags on their own. A ScriptedPrompter
 * records which message ids were asked and answers with scripted replies, so each test can check
 * that prompts happened or did not. Reset builds the empty school, and AddRecord appends records
 * whose order entries follow their index. Record views write fields without touching neighbouring
 * bits. CheckDisplayOrder reports a broken order and resets it, and SetLabel moves later labels
 * and marks the document or asks on the first change.
 */
#include "database/timetable_document.h"

#include <gtest/gtest.h>

#include <cstring>

#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// Loads a message's text by id as a std::string.
std::string Msg(int id) {
  return std::string(LoadMessage(id));
}

TEST(TimetableDocumentTest, ResetGivesTheEmptySchool) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_TRUE(doc.ResetDocument(ui, true));
  EXPECT_EQ(doc.Count(kSubjects), 0);
  EXPECT_EQ(doc.Count(kGroups), 0);
  // Rooms and teachers each start with one record 0.
  EXPECT_EQ(doc.Count(kRooms), 1);
  EXPECT_EQ(doc.Count(kTeachers), 1);
  EXPECT_EQ(doc.Count(5), 4092);
  for (int kind = 0; kind < kElementKinds; ++kind) {
    EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kind, 62)), "FIC  FICTICIOS");
    EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kind, 79)), "Primeros a poner");
    EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kind, 61)), "");
    EXPECT_EQ(doc.TypeLetter(kind, 15), 'p');
  }
  EXPECT_EQ(doc.labels.Text(418), "");
  TeacherRecord t = doc.TeacherAt(0);
  EXPECT_EQ(t.Name().substr(0, 12), "Sin profesor");
  EXPECT_TRUE(t.IsBlank());
  // Record 0 of teachers has '?' at byte 144, while a newly added teacher has 0 there.
  EXPECT_EQ(t.bytes()[144], '?');
  // The 111 constraint bytes sit at 145..255.
  EXPECT_EQ(std::memcmp(t.bytes() + 145, kTeacherConstraintBlock.data(), 111), 0);
  EXPECT_EQ(RecordView(doc.RecordAt(kRooms, 0)).Name().substr(0, 22), "Sin asignar o sin aula");
  EXPECT_EQ(doc.DistributionEntryCount(), 0);
  EXPECT_EQ(doc.NoteCount(), 0);
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST(TimetableDocumentTest, OutOfRangeIndicesGiveRecordZero) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  // Index 1 is returned because record 0 already exists.
  ASSERT_EQ(doc.AddRecord(ui, kTeachers), 1);
  EXPECT_EQ(doc.RecordAt(kTeachers, -1), doc.RecordAt(kTeachers, 0));
  EXPECT_EQ(doc.RecordAt(kTeachers, doc.Count(kTeachers)), doc.RecordAt(kTeachers, 0));
  EXPECT_NE(doc.RecordAt(kTeachers, 1), doc.RecordAt(kTeachers, 0));
  // 7 modulo 4 is 3, which selects kTeachers.
  EXPECT_EQ(doc.RecordAt(7, 1), doc.RecordAt(kTeachers, 1));  // kind taken modulo 4
  // An empty subject table still has a record 0 in memory to read.
  EXPECT_EQ(doc.Count(kSubjects), 0);
  EXPECT_EQ(doc.SubjectAt(500).Department(), doc.SubjectAt(0).Department());
}

TEST(TimetableDocumentTest, NewRecordsFollowTheCreationRules) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  int s = doc.AddRecord(ui, kSubjects);
  int t = doc.AddRecord(ui, kTeachers);
  ASSERT_EQ(s, 0);
  // The first added teacher is index 1, after the reset's record 0.
  ASSERT_EQ(t, 1);
  SubjectRecord subject = doc.SubjectAt(s);
  EXPECT_TRUE(subject.IsBlank());
  EXPECT_EQ(subject.FormatNibble(0), 1);
  EXPECT_EQ(subject.ConstraintByte(), 7);
  EXPECT_EQ(subject.OrderEntry(), 0);
  TeacherRecord teacher = doc.TeacherAt(t);
  EXPECT_EQ(teacher.OrderEntry(), 1);
  EXPECT_EQ(std::memcmp(teacher.bytes() + 145, kTeacherConstraintBlock.data(), 111), 0);
  EXPECT_EQ(teacher.bytes()[144], 0);
  // The table grows past its first reservation.
  for (int i = 1; i < 300; ++i) ASSERT_EQ(doc.AddRecord(ui, kSubjects), i);
  EXPECT_EQ(doc.SubjectAt(299).OrderEntry(), 299);
}

TEST(TimetableDocumentTest, FieldWritesKeepTheBitsTheyDoNotOwn) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  SubjectRecord s = doc.SubjectAt(doc.AddRecord(ui, kSubjects));
  // High bits are preset so the setters below must keep them.
  PutWord(s.bytes() + 56, 0xA000);
  s.bytes()[144] = 0xC0;
  s.bytes()[162] = 0x80;
  // SetOrderEntry returns true only when the value changes. The entry fills the low bits of word
  // 56, so 0xA000 with 0x123 gives 0xA123.
  EXPECT_TRUE(s.SetOrderEntry(0x123));
  EXPECT_FALSE(s.SetOrderEntry(0x123));
  EXPECT_EQ(GetWord(s.bytes() + 56), 0xA123);
  s.SetLevel(5);
  // The level goes into the low bits: 0xC0 | 5 = 0xC5.
  EXPECT_EQ(s.bytes()[144], 0xC5);
  s.SetDepartment(64);
  // Department 64 is 0x40, and bit 7 of byte 162 is kept, giving 0xC0.
  EXPECT_EQ(s.bytes()[162], 0xC0);
  EXPECT_EQ(s.Department(), 64);
  s.SetName("Nombre");
  EXPECT_EQ(s.Name(), "Nombre" + std::string(29, ' '));
  // 'A' is stored as a format digit. FormatText(3) cuts to three characters and FormatText(6) pads
  // with '0'.
  s.SetFormatText("12A0");
  EXPECT_EQ(s.FormatText(3), "12A");
  EXPECT_EQ(s.FormatText(6), "12A000");
  s.SetFormatText("");
  EXPECT_EQ(s.FormatText(5), "00000");
}

TEST(TimetableDocumentTest, DisplayOrderReadsAndSearchesTheOrderWords) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  for (int i = 0; i < 3; ++i) doc.AddRecord(ui, kSubjects);
  // The arguments are kind, position and record: position 0 shows record 2.
  doc.SetOrderEntry(kSubjects, 0, 2);
  doc.SetOrderEntry(kSubjects, 1, 0);
  doc.SetOrderEntry(kSubjects, 2, 1);
  EXPECT_EQ(doc.RecordAtPosition(kSubjects, 0), 2);
  EXPECT_EQ(doc.PositionOf(kSubjects, 2), 0);
  EXPECT_EQ(doc.PositionOf(kSubjects, 0), 1);
  // Positions past the count, and kind 5, return the position itself.
  EXPECT_EQ(doc.RecordAtPosition(kSubjects, 3), 3);
  EXPECT_EQ(doc.RecordAtPosition(5, 1), 1);
  EXPECT_EQ(doc.PositionOf(kSubjects, -1), -1);
  // Position 3 equals the count and is refused.
  EXPECT_FALSE(doc.SetOrderEntry(kSubjects, 3, 0));
  // A valid order raises no prompt.
  doc.CheckDisplayOrder(ui);
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST(TimetableDocumentTest, BrokenOrderIsReportedAndReset) {
  struct Case {
    int kind;
    std::vector<int> entries;
  };
  // Teachers and rooms need record 0 at position 0.
  const Case cases[] = {
      {kSubjects, {0, 0, 1}},  // repeated
      {kSubjects, {0, 3, 1}},  // beyond the count
      {kTeachers, {1, 0, 2}},  // teacher record 0 not first
      {kRooms, {2, 1, 0}},
  };
  for (const Case& c : cases) {
    TimetableDocument doc;
    ScriptedPrompter ui;
    while (doc.Count(c.kind) < 3) doc.AddRecord(ui, c.kind);
    for (int i = 0; i < 3; ++i) doc.SetOrderEntry(c.kind, i, c.entries[i]);
    doc.CheckDisplayOrder(ui);
    // The message id is kSubjectOrderError plus the kind, and the order is then reset to the
    // identity.
    EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kSubjectOrderError + c.kind});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(doc.RecordAtPosition(c.kind, i), i);
  }
  EXPECT_EQ(Msg(msg::kSubjectOrderError + kTeachers), "Error en orden de profesores");
}

TEST(NameTableTest, SetLabelMovesTheFollowingLabels) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  int state = kLabelChangeMarkFirst;
  doc.modified.set_word(0);
  // In the mark-first state a change marks the document without asking and moves the state to
  // kLabelChangeMarked.
  ASSERT_TRUE(doc.labels.SetLabel(ui, 10, "ABC  Abecedario", state, doc.modified));
  EXPECT_EQ(state, kLabelChangeMarked);
  EXPECT_EQ(doc.modified.word(), 0x1EBu);
  EXPECT_EQ(doc.labels.Text(10), "ABC  Abecedario");
  EXPECT_EQ(doc.labels.Text(62), "FIC  FICTICIOS");
  ASSERT_TRUE(doc.labels.SetLabel(ui, 10, "X", state, doc.modified));
  EXPECT_EQ(doc.labels.Text(10), "X");
  // Label 62 keeps its text while label 10 grows or shrinks.
  EXPECT_EQ(doc.labels.Text(62), "FIC  FICTICIOS");
  std::string longLabel(200, 'L');
  for (int i = 0; i < 10; ++i) doc.labels.SetLabel(ui, 100 + i, longLabel, state, doc.modified);
  EXPECT_EQ(doc.labels.Text(109), longLabel);
  // After ten 200-character labels grow the table, the label at 79 + 84 * 2 still reads the reset
  // text.
  EXPECT_EQ(doc.labels.Text(79 + 84 * 2), "Primeros a poner");
}

TEST(NameTableTest, FirstChangeMarksOrAsks) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  doc.modified.set_word(0);
  int state = kLabelChangeMarkFirst;
  EXPECT_TRUE(doc.labels.SetLabel(ui, 62, "FIC  FICTICIOS", state, doc.modified));
  // Writing the same text changes nothing and leaves the state as it was.
  EXPECT_EQ(doc.modified.word(), 0u);  // same text: no change
  EXPECT_EQ(state, kLabelChangeMarkFirst);

  state = kLabelChangeAskFirst;
  ui.Answer(kAnswerYes);
  // Answering yes to kAbandonChanges refuses the change: false is returned and nothing is written
  // or marked.
  EXPECT_FALSE(doc.labels.SetLabel(ui, 3, "NUEVO", state, doc.modified));
  EXPECT_EQ(doc.labels.Text(3), "");
  EXPECT_EQ(doc.modified.word(), 0u);
  ui.Answer(kAnswerNo);
  // Answering no applies the change and marks the data modified.
  EXPECT_TRUE(doc.labels.SetLabel(ui, 3, "NUEVO", state, doc.modified));
  EXPECT_EQ(doc.labels.Text(3), "NUEVO");
  EXPECT_TRUE(doc.modified.IsDataModified());
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{msg::kAbandonChanges, msg::kAbandonChanges}));
  EXPECT_EQ(ui.Boxes()[0].style & kBoxDefaultButton2, kBoxDefaultButton2);
}

TEST(NameTableTest, IndicesFrom419AreTakenAs356) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  int state = kLabelChangeMarked;
  doc.labels.SetLabel(ui, 356, "JD   Jefe de departamento", state, doc.modified);
  EXPECT_EQ(doc.labels.Text(419), doc.labels.Text(356));
  EXPECT_EQ(doc.labels.Text(5000), doc.labels.Text(356));
  EXPECT_EQ(doc.labels.Text(-1), doc.labels.Text(356));
  // PostLabel(n) reads label 356 + n, so 63 gives 419, which is taken as 356.
  EXPECT_EQ(doc.PostLabel(63), "JD   :Jefe de departamento");
}

TEST(NameTableTest, LabelsFormatForLists) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  int state = kLabelChangeMarked;
  doc.labels.SetLabel(ui, LevelLabelIndex(kTeachers, 4), "MAT  Matematicas", state, doc.modified);
  doc.labels.SetLabel(ui, TypeLabelIndex(kSubjects, 2), std::string(40, 't'), state, doc.modified);
  doc.labels.SetLabel(ui, LevelLabelIndex(kSubjects, 3), "AB", state, doc.modified);
  doc.labels.SetLabel(ui, 356 + 2, "TUT  " + std::string(60, 'n'), state, doc.modified);
  // A level label shows its first five characters, padded, then ':' and the rest.
  EXPECT_EQ(doc.LevelLabel(kSubjects, 0), "     :");
  EXPECT_EQ(doc.LevelLabel(kSubjects, 3), "AB   :");
  EXPECT_EQ(doc.LevelLabel(kSubjects, 62), "FIC  :FICTICIOS");
  EXPECT_EQ(doc.LevelLabel(kTeachers, 4), "MAT  :Matematicas");
  EXPECT_EQ(doc.LevelLabel(kTeachers, 63), Cp1252("SinDP: Sin departamento"));
  EXPECT_EQ(doc.TypeLabel(kSubjects, 15), "p: Primeros a poner");
  // A type label is its letter, ": " and at most 32 characters of text.
  EXPECT_EQ(doc.TypeLabel(kSubjects, 2), "c: " + std::string(32, 't'));
  // A post label keeps at most 50 characters after the colon.
  EXPECT_EQ(doc.PostLabel(2), "TUT  :" + std::string(50, 'n'));
  EXPECT_EQ(doc.DepartmentText(4), "MAT  :Matematicas");
  // Departments 63 and 64 cut their name to five characters for the abbreviation.
  EXPECT_EQ(doc.DepartmentText(63), "VARIO:VARIOS");
  EXPECT_EQ(doc.DepartmentText(64), "NINGU:NINGUNO");
}

TEST(TimetableDocumentTest, DescribeElementAndShortLabel) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  int state = kLabelChangeMarked;
  // With five days, the format shows as five digits.
  doc.SetParameterWord(tod::kDaysWord, 5);
  doc.labels.SetLabel(ui, LevelLabelIndex(kSubjects, 1), "1ESO Primero", state, doc.modified);
  doc.labels.SetLabel(ui, LevelLabelIndex(kSubjects, 2), "2ESO Segundo", state, doc.modified);
  SubjectRecord s = doc.SubjectAt(doc.AddRecord(ui, kSubjects));
  s.SetAbbreviation("MAT1");
  s.SetName("Matematicas");
  s.SetLevel(1);
  s.SetFormatText("");
  EXPECT_EQ(doc.DescribeElement(kSubjects, 0), "A1 1ESO  Matematicas - 00000 ");
  EXPECT_EQ(doc.ShortLabel(kSubjects, 0), "MAT1 1ESO   ");
  s.SetSecondLevel(3);
  s.SetCode("M-001");
  EXPECT_EQ(doc.DescribeElement(kSubjects, 0),
            Cp1252("A1 1E-2E Matematicas - 00000 \nCódigo: M-001           "));
  // The short label stays 12 characters long even with two levels.
  EXPECT_EQ(doc.ShortLabel(kSubjects, 0).size(), 12u);
  // An index past the count describes as empty.
  EXPECT_EQ(doc.DescribeElement(kSubjects, 1), "");
  EXPECT_EQ(doc.DescribeElement(kTeachers, 0), "P1 SinDP Sin profesor");
}

TEST(CodeListTest, SortedAndDistinct) {
  CodeList list;
  EXPECT_TRUE(list.Insert("B2"));
  EXPECT_TRUE(list.Insert("A1"));
  EXPECT_TRUE(list.Insert("B10"));
  EXPECT_FALSE(list.Insert("A1"));
  // Trailing spaces do not make a code distinct, so this is a duplicate.
  EXPECT_FALSE(list.Insert("A1              "));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.codes()[0], CodeList::MakeCode("A1"));
  // Codes compare as text, so "B10" sorts before "B2".
  EXPECT_EQ(list.codes()[1], CodeList::MakeCode("B10"));
  EXPECT_TRUE(list.Contains("B2"));
}

TEST(ModifiedFlagsTest, DataAndEnvironmentChanges) {
  ModifiedFlags flags;
  EXPECT_FALSE(flags.IsSaveDue());
  flags.MarkEnvironment();
  // Marking the environment alone already makes a save due.
  EXPECT_EQ(flags.word(), 0x1E6u);
  EXPECT_TRUE(flags.IsSaveDue());
  EXPECT_EQ(flags.SavePromptText(), Cp1252("Se han modificado:\n Datos: No    Entorno: Sí "));
  flags.MarkData();
  EXPECT_EQ(flags.SavePromptText(), Cp1252("Se han modificado:\n Datos: Sí    Entorno: Sí "));
  flags.SetLoadedOrSaved();
  // Loading or saving leaves only the kind marks set.
  EXPECT_EQ(flags.word(), ModifiedFlags::kKindMarksAll);
  flags.ClearKindMarks(kTeachers);
  EXPECT_EQ(flags.word(), 0xE0u);
}

}  // namespace
}  // namespace zekodis
