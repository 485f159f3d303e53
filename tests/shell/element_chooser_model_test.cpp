/*
 * Tests ElementChooserModel, which picks one element of a kind from a TimetableDocument. The model
 * shows the document's display order, lets the caller's ChooserMarks (indexed by record) decide
 * what can be chosen, and writes the accepted position into a DataViewMemory. The fixture loads a
 * small document whose display order differs from record order, so positions and records can be
 * told apart. PrepareChooserMarks and the backward-search bits of the settings file are checked as
 * well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"
#include "shell/codepage.h"
#include "shell/element_chooser_model.h"
#include "shell/settings_file.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Subjects by record: 0 MAT1, 1 LEN1, 2 HIS1, 3 FIS1, shown as HIS1 MAT1 FIS1 LEN1; the high
// bits of record 1's order word are set. Teachers: 0 "Sin profesor", 1 ANA, 2 LUIS.
class ElementChooserModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TodFileBuilder b;
    b.AddSubject("MAT1", Cp1252("Matemáticas"), 1, 0, "22");
    b.AddSubject("LEN1", "Lengua", 1, 0);
    b.AddSubject("HIS1", "Historia", 1, 0);
    b.AddSubject("FIS1", Cp1252("Física"), 1, 0);
    const int order[] = {2, 0, 3, 1};
    for (int p = 0; p < 4; ++p) b.Subject(p).SetOrderEntry(order[p]);
    b.Subject(1).bytes()[57] |= 0xA0;
    b.AddTeacher("ANA", "Ana", 0, 18);
    b.AddTeacher("LUIS", "Luis", 0, 18);
    ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  }
  std::vector<int> Shown(int kind) const {
    std::vector<int> records;
    for (int p = 0; p < doc.Count(kind); ++p) records.push_back(doc.RecordAtPosition(kind, p));
    return records;
  }
  // Every element is choosable unless a test passes another marking.
  ChooserSetup Setup(int kind, int position, int marking = kChooseEvery) const {
    ChooserSetup setup;
    setup.kind = kind;
    setup.initialPosition = position;
    setup.marking = marking;
    return setup;
  }

  ScriptedPrompter ui;
  TimetableDocument doc;
  ChooserMarks marks;
  DataViewMemory memory;
};

// kChooseEvery fills n ones, and kChooseEveryButFirst a zero then ones. Any other marking, here 2,
// leaves the caller's marks unchanged.
TEST_F(ElementChooserModelTest, MarkingModes) {
  PrepareChooserMarks(marks, 3, kChooseEvery);
  EXPECT_EQ(marks, (ChooserMarks{1, 1, 1}));
  PrepareChooserMarks(marks, 4, kChooseEveryButFirst);
  EXPECT_EQ(marks, (ChooserMarks{0, 1, 1, 1}));
  marks = {0, 9, 0};
  PrepareChooserMarks(marks, 3, 2);
  EXPECT_EQ(marks, (ChooserMarks{0, 9, 0}));
}

// Position 1 holds record 0 (MAT1). After sorting by abbreviation, OrderChanged moves the
// selection with that record to position 3, and Accept stores 3. When the model goes out of scope,
// the document's order is back to HIS1 MAT1 FIS1 LEN1. The high bits 0xA0 of record 1's order word
// survive.
TEST_F(ElementChooserModelTest, SortingInsideNeverChangesTheDataWindowsOrder) {
  {
    ElementChooserModel model(doc, marks, memory, Setup(kSubjects, 1));
    SortKeys byAbbreviation;
    byAbbreviation.Append(kKeyAbbreviation, false);
    WriteSortKeys(doc, kSubjects, byAbbreviation);
    ASSERT_TRUE(SortByKeys(doc, kSubjects));
    EXPECT_EQ(Shown(kSubjects), (std::vector<int>{3, 2, 1, 0}));  // FIS1 HIS1 LEN1 MAT1
    model.OrderChanged();
    EXPECT_EQ(model.SelectedRecord(), 0);
    EXPECT_EQ(model.SelectedPosition(), 3);
    EXPECT_EQ(model.PositionText(), "4/4");
    EXPECT_EQ(model.Accept(), 0);
  }
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{2, 0, 3, 1}));
  EXPECT_EQ(doc.RecordAt(kSubjects, 1)[57] & 0xF0, 0xA0);
  EXPECT_EQ(memory.currentPosition[kSubjects], 3);
}

// Close restores the order right away, undoing entries changed directly on the document while the
// model was open.
TEST_F(ElementChooserModelTest, CloseWritesTheOrderBackAtOnce) {
  ElementChooserModel model(doc, marks, memory, Setup(kSubjects, 0));
  doc.SetOrderEntry(kSubjects, 0, 1);
  doc.SetOrderEntry(kSubjects, 1, 2);
  model.Close();
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{2, 0, 3, 1}));
}

// Positions below 0 or past 3 are held at the ends of the list. The label is position + 1 over the
// count.
TEST_F(ElementChooserModelTest, InitialPositionIsClampedToTheList) {
  struct Case {
    int initial;
    int position;
    int record;
    const char* label;
  } cases[] = {{-5, 0, 2, "1/4"}, {2, 2, 3, "3/4"}, {99, 3, 1, "4/4"}};
  for (const Case& c : cases) {
    ElementChooserModel model(doc, marks, memory, Setup(kSubjects, c.initial));
    EXPECT_EQ(model.SelectedPosition(), c.position) << c.initial;
    EXPECT_EQ(model.SelectedRecord(), c.record) << c.initial;
    EXPECT_EQ(model.PositionText(), c.label) << c.initial;
  }
}

// Only the first four characters count: "00003" reads as zero and "00024" as 2, both as one-based
// numbers. "2x" gives position 1, and "999" is held at 3. With three teachers, GoToUpper answers
// 3.
TEST_F(ElementChooserModelTest, GoToTakesFourCharactersClampedToTheList) {
  struct Case {
    const char* typed;
    int position;
  } cases[] = {{"3", 2}, {"0", 0}, {"", 0}, {"999", 3}, {"2x", 1}, {"00003", 0}, {"00024", 1}};
  for (const Case& c : cases) {
    ElementChooserModel model(doc, marks, memory, Setup(kSubjects, 1));
    model.GoToTyped(c.typed);
    EXPECT_EQ(model.SelectedPosition(), c.position) << c.typed;
  }
  ElementChooserModel model(doc, marks, memory, Setup(kTeachers, 0));
  EXPECT_EQ(model.GoToUpper(), 3);
}

// Greying the first teacher makes accepting it answer kChooserNoChoice and leave the remembered 7
// in memory. Accepting position 2 returns its record and stores the position.
TEST_F(ElementChooserModelTest, AcceptingAGreyedElementGivesNoChoice) {
  memory.currentPosition[kTeachers] = 7;
  ElementChooserModel model(doc, marks, memory, Setup(kTeachers, 0, kChooseEveryButFirst));
  EXPECT_FALSE(model.IsChoosable(0));
  EXPECT_TRUE(model.IsChoosable(2));
  EXPECT_EQ(model.Accept(), kChooserNoChoice);
  EXPECT_EQ(memory.currentPosition[kTeachers], 7);
  model.Select(2);
  EXPECT_EQ(model.Accept(), 2);
  EXPECT_EQ(memory.currentPosition[kTeachers], 2);
  EXPECT_EQ(ElementChooserModel::Cancel(), -1);
}

// Marks index records, not positions. Position 3 shows record 1, whose mark is 0, so Accept
// answers -2. Position 0 shows record 2, which is marked, so it is accepted and position 0 is
// remembered.
TEST_F(ElementChooserModelTest, CallersMarksDecide) {
  marks = {1, 0, 1, 1};
  memory.currentPosition[kSubjects] = 5;
  ElementChooserModel model(doc, marks, memory, Setup(kSubjects, 3, 2));
  EXPECT_EQ(model.SelectedRecord(), 1);
  EXPECT_EQ(model.Accept(), -2);
  model.Select(0);
  EXPECT_EQ(model.Accept(), 2);
  EXPECT_EQ(memory.currentPosition[kSubjects], 0);
}

// The replacement caption names record 3. The description is that of the selected subject, record
// 0 at position 1.
TEST_F(ElementChooserModelTest, CaptionTitleAndDescription) {
  ElementChooserModel plain(doc, marks, memory, Setup(kTeachers, 1));
  EXPECT_EQ(plain.Caption(), "Elija Profesor");
  EXPECT_EQ(plain.ListTitle(), "Profesores");
  EXPECT_FALSE(plain.BackwardSearchShown());

  ChooserSetup replacing = Setup(kSubjects, 1);
  replacing.mode = ChooserMode::kReplacement;
  replacing.replacedRecord = 3;
  ElementChooserModel model(doc, marks, memory, replacing);
  EXPECT_EQ(model.Caption(), Cp1252("Elija Asignatura para sustituir por Física"));
  EXPECT_EQ(model.ListTitle(), "Asignaturas");
  EXPECT_EQ(model.Description(), Cp1252("A2       Matemáticas - 22000 "));

  ChooserSetup backward = Setup(kSubjects, 0);
  backward.mode = ChooserMode::kBackwardSearch;
  EXPECT_TRUE(ElementChooserModel(doc, marks, memory, backward).BackwardSearchShown());
}

// In byte 2623, 0x02 is the subjects' bit and 0x04 is shared by every other kind, so setting it
// for teachers also turns it on for groups. Other bits, here 0x81, are kept.
TEST_F(ElementChooserModelTest, BackwardSearchHasABitForSubjectsAndOneForTheRest) {
  SettingsFile settings;
  settings.SetByte(2623, 0x81);
  SetBackwardSearch(settings, kSubjects, true);
  EXPECT_EQ(settings.Byte(2623), 0x83);
  EXPECT_TRUE(BackwardSearch(settings, kSubjects));
  EXPECT_FALSE(BackwardSearch(settings, kTeachers));
  SetBackwardSearch(settings, kTeachers, true);
  EXPECT_EQ(settings.Byte(2623), 0x87);
  SetBackwardSearch(settings, kSubjects, false);
  EXPECT_EQ(settings.Byte(2623), 0x85);
  EXPECT_TRUE(BackwardSearch(settings, kGroups));
}

// An empty list has no selected position (-1) and reads 0/0. Typing a number and accepting still
// gives no choice.
TEST_F(ElementChooserModelTest, EmptyListAnswersNoChoice) {
  TimetableDocument empty;
  ASSERT_TRUE(empty.ResetDocument(ui, true));
  ElementChooserModel model(empty, marks, memory, Setup(kSubjects, 0));
  EXPECT_EQ(model.SelectedPosition(), -1);
  EXPECT_EQ(model.PositionText(), "0/0");
  model.GoToTyped("1");
  EXPECT_EQ(model.Accept(), kChooserNoChoice);
}

}  // namespace
}  // namespace zekodis
