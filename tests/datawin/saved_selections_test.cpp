/*
 * Checks saving the shown selection of a data window into a numbered mark bit, recovering a saved
 * bit combined with the shown one, the number dialog's columns, and the selection names kept in
 * document labels. A DataViewState from the fixture's Window is changed by ToggleAtPosition,
 * IncludeCurrentInSelection and SetCursorToPosition. SaveSelectionAs copies it into bit n of each
 * record's mark byte, and RecoverSelection merges bit n back into bit 0. Recovering runs after
 * PrepareRecoverSelection, or after RecoverCurrentSelection and RecountSelection.
 * SelectionNumberDialogSetup gives the dialog's title and five columns of records, counts, enabled
 * flags and names. StoreSelectionNames writes up to four names back to labels, asking question 6
 * when a cancelled dialog leaves changes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "datawin/element_sort.h"
#include "datawin/saved_selections.h"
#include "selection_fixture.h"
#include "shell/codepage.h"

namespace zekodis {
namespace {

class SavedSelectionsTest : public SelectionFixture {
 protected:
  void SetUp() override {
    // Label 80 names selection 1 of subjects, and label 3*84+83 = 335 names selection 4 of
    // teachers. Each kind has its own block of 84 labels.
    TodFileBuilder b = School();
    b.SetLabel(80, "Primeros");
    b.SetLabel(3 * 84 + 83, "Tutores");
    Load(b);
  }
};

TEST_F(SavedSelectionsTest, SavedIntoTwoAndRecoveredWithOrItJoinsTheShownSelection) {
  DataViewState s = Window(kSubjects, 1);
  // The cursor is on position 1 (record 0, MAT1). Positions 0 and 4 are toggled, and the include
  // step adds the cursor's own element.
  ToggleAtPosition(s, doc, 0);
  ToggleAtPosition(s, doc, 4);
  ASSERT_TRUE(CanSaveSelection(s));
  IncludeCurrentInSelection(s, doc);
  EXPECT_TRUE(SaveSelectionAs(s, doc, 2));
  EXPECT_EQ(Marks(kSubjects, 2), "xx..x.");
  EXPECT_EQ(doc.modified.word(), ModifiedFlags::kToSave | ModifiedFlags::kEnvironment);
  // 0x05 sets bits 0 and 2, the two mark bits that now hold marks.
  EXPECT_EQ(SelectionSummary(doc, kSubjects), 0x05);

  EndSelection(s, doc);
  SetCursorToPosition(s, doc, 3);
  ToggleAtPosition(s, doc, 3);
  EXPECT_EQ(Marks(kSubjects), "...x..");
  PrepareRecoverSelection(s, doc);
  // OR joins saved bit 2 (positions 0, 1, 4) with the shown position 3. The cursor moves to 4, the
  // last marked position, and bit 2 itself is left alone.
  SelectionOutcome out = RecoverSelection(s, doc, 2, kCombineOr);
  EXPECT_EQ(Marks(kSubjects), "xx.xx.");
  EXPECT_EQ(s.currentPosition, 4);
  EXPECT_EQ(out.countText, "S:4");
  EXPECT_EQ(Marks(kSubjects, 2), "xx..x.");
}

TEST_F(SavedSelectionsTest, SavingLeavesTeacherOneAsItWasAndMarksOnlyChanges) {
  // Teacher 1 ("Sin profesor") at position 0 already holds bit 1. The save keeps that bit even
  // though the shown selection leaves it clear.
  SetMarks(kTeachers, "x.x..", 1);
  DataViewState s = Window(kTeachers, 2);
  ToggleAtPosition(s, doc, 3);
  IncludeCurrentInSelection(s, doc);
  EXPECT_EQ(Marks(kTeachers), "..xx.");
  EXPECT_TRUE(SaveSelectionAs(s, doc, 1));
  EXPECT_EQ(Marks(kTeachers, 1), "x.xx.");
  doc.modified.set_word(0);
  // With the modified word cleared, a second save of the same marks reports no change and sets no
  // flag. Numbers 0 and 5 are refused too, so only 1 to 4 can be saved into.
  EXPECT_FALSE(SaveSelectionAs(s, doc, 1));
  EXPECT_FALSE(SaveSelectionAs(s, doc, 0));
  EXPECT_FALSE(SaveSelectionAs(s, doc, 5));
  EXPECT_EQ(Marks(kTeachers, 1), "x.xx.");
  EXPECT_EQ(doc.modified.word(), 0u);
}

TEST_F(SavedSelectionsTest, SavingWantsAShownSelectionAndNoMove) {
  DataViewState s = Window(kSubjects, 0);
  EXPECT_FALSE(CanSaveSelection(s));
  ToggleAtPosition(s, doc, 2);
  EXPECT_TRUE(CanSaveSelection(s));
  // A pending move (moveSource not 0) blocks saving even with a shown selection.
  s.moveSource = 1;
  EXPECT_FALSE(CanSaveSelection(s));
}

TEST_F(SavedSelectionsTest, RecoveringNarrowsStartsOrShowsTheCurrentMarks) {
  struct Case {
    int number;
    int combination;
    const char* after;
    const char* count;
  } cases[] = {
      {3, kCombineAnd, ".x....", "S:1"},
      {3, kCombineStart, ".x.x.x", "S:3"},
      {3, kCombineStart | kCombineNegated, "x.x.x.", "S:3"},
      {0, kCombineCancel, "xx....", "S:2"},
      {kSelectionNumberCancel, kCombineOr, "xx....", "S:3"},
  };
  for (const Case& c : cases) {
    // SetUp reloads the school, so each case starts from unchanged marks.
    SetUp();
    SetMarks(kSubjects, ".x.x.x", 3);
    SetMarks(kSubjects, "xx....");
    DataViewState s = Window(kSubjects, 4);
    RecoverCurrentSelection(s, doc);
    SetCursorToPosition(s, doc, 4);
    RecountSelection(s, doc);
    SelectionOutcome out = RecoverSelection(s, doc, c.number, c.combination);
    EXPECT_EQ(Marks(kSubjects), c.after) << c.number << " " << c.combination;
    EXPECT_EQ(SelectionCountText(s.selectionCount), c.count) << c.number;
    EXPECT_EQ(out.repaint, c.number != kSelectionNumberCancel);
  }
}

TEST_F(SavedSelectionsTest, RecoveringNumberZeroShowsStoredMarksWhenNoneIsShown) {
  SetMarks(kSubjects, "..x.x.");
  DataViewState s = Window(kSubjects, 0);
  // With no selection shown, preparing to recover shows the stored bit 0. Recovering number 0 then
  // puts the cursor on 4, the last marked position.
  PrepareRecoverSelection(s, doc);
  EXPECT_EQ(Marks(kSubjects), "..x.x.");
  RecoverSelection(s, doc, 0, kCombineCancel);
  EXPECT_EQ(s.currentPosition, 4);
  EXPECT_EQ(SelectionCountText(s.selectionCount), "S:2");
}

TEST_F(SavedSelectionsTest, NumberDialogListsEachSelectionInDisplayOrder) {
  SetMarks(kSubjects, "x.x...", 0);
  SetMarks(kSubjects, ".x...x", 2);
  SetMarks(kSubjects, "xxxxxx", 3);
  SelectionNumberDialogSetup saving =
      PrepareSelectionNumberDialog(doc, kSubjects, {true, false, false});
  EXPECT_EQ(saving.title, Cp1252("Elija número selección de Asignatura"));
  EXPECT_EQ(saving.caption, Cp1252("Guardar selección"));
  EXPECT_FALSE(saving.newShown);
  const std::vector<int> records[] = {{2, 4}, {}, {0, 3}, {2, 0, 4, 1, 5, 3}, {}};
  const char* counts[] = {"S:2", "S:0", "S:2", "S:6", "S:0"};
  const bool savingEnabled[] = {false, true, true, true, true};
  const char* names[] = {"", "Primeros", "", "", ""};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(saving.columns[n].records, records[n]) << n;
    EXPECT_EQ(saving.columns[n].countText, counts[n]) << n;
    EXPECT_EQ(saving.columns[n].enabled, savingEnabled[n]) << n;
    EXPECT_EQ(saving.columns[n].name, names[n]) << n;
  }

  SelectionNumberDialogSetup recovering =
      PrepareSelectionNumberDialog(doc, kSubjects, {false, true, true});
  EXPECT_EQ(recovering.title,
            Cp1252("Elija número selección de Asignatura a la que asignar la selección efectuada"));
  EXPECT_EQ(recovering.caption, Cp1252("Recuperar selección"));
  EXPECT_TRUE(recovering.newShown);
  const bool recoveringEnabled[] = {true, false, true, true, false};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(recovering.columns[n].enabled, recoveringEnabled[n]) << n;

  EXPECT_EQ(PrepareSelectionNumberDialog(doc, kTeachers, {}).columns[4].name, "Tutores");
}

TEST_F(SavedSelectionsTest, NamesAreTheKindsSelectionLabels) {
  // Selection n of subjects uses label 79+n. Teachers use the same place three blocks later, so
  // 252+79+4 = 335.
  EXPECT_EQ(SelectionNameLabel(kSubjects, 1), 80);
  EXPECT_EQ(SelectionNameLabel(kTeachers, 4), 335);
  EXPECT_EQ(SelectionName(doc, kSubjects, 1), "Primeros");
  EXPECT_EQ(SelectionName(doc, kTeachers, 4), "Tutores");
  // An unset label gives an empty name.
  EXPECT_EQ(SelectionName(doc, kTeachers, 1), "");
}

TEST_F(SavedSelectionsTest, ClosingStoresTheNamesAskingOnlyAfterCancelWithAChange) {
  const std::array<std::string, 4> changed = {"Primeros", Cp1252("Mañana"), "", "Tarde"};
  const std::array<std::string, 4> same = {"Primeros", "", "", ""};
  struct Case {
    const std::array<std::string, 4>* names;
    bool cancelled;
    int answer;  // to question 6, when asked
    bool stored;
    std::vector<int> asked;
    bool dataMarked;
    const char* label81;
  } cases[] = {
      {&changed, false, kNoBox, true, {}, true, "Mañana"},
      {&changed, true, kAnswerYes, false, {6}, false, ""},
      {&changed, true, kAnswerNo, true, {6}, true, "Mañana"},
      {&same, true, kNoBox, true, {}, false, ""},
      {&same, false, kNoBox, true, {}, false, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptedPrompter prompter;
    if (c.answer != kNoBox) prompter.Answer(c.answer);
    // The modified word is cleared so that the data-modified check reflects only this call.
    doc.modified.set_word(0);
    EXPECT_EQ(StoreSelectionNames(doc, prompter, kSubjects, *c.names, c.cancelled), c.stored);
    EXPECT_EQ(prompter.AskedIds(), c.asked);
    EXPECT_EQ(doc.modified.IsDataModified(), c.dataMarked);
    EXPECT_EQ(doc.labels.Text(81), Cp1252(c.label81));
    EXPECT_EQ(doc.labels.Text(83), c.stored && c.names == &changed ? "Tarde" : "");
    EXPECT_EQ(doc.labels.Text(80), "Primeros");
    EXPECT_EQ(doc.labels.Text(84 + 81), "");  // the groups' block is not touched
  }
}

TEST_F(SavedSelectionsTest, NamesKeepThirtyTwoCharacters) {
  const std::array<std::string, 4> names = {"Primeros", "", "", std::string(40, 'n')};
  EXPECT_TRUE(StoreSelectionNames(doc, ui, kTeachers, names, false));
  // A 40-character name is cut to 32 characters in label 335. Label 332, teachers' selection 1,
  // takes "Primeros".
  EXPECT_EQ(doc.labels.Text(335), std::string(32, 'n'));
  EXPECT_EQ(doc.labels.Text(332), "Primeros");
}

}  // namespace
}  // namespace zekodis
