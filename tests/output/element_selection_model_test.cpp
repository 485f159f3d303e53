/*
 * Exercises ElementSelectionModel, which is built over a document, a ChooserMarks vector, an
 * element kind and a marking, and keeps a chosen state for each record. Toggles, shift clicks,
 * inversion, choose all or none, equal abbreviations and conditions on levels, types and saved
 * selections all change that state. Greyed records are never chosen and forced records always are.
 * Accept writes the choice into the marks and returns how many records are chosen, while Cancel
 * leaves the marks exactly as they were. The fixture's subjects are shown in an order that differs
 * from their record order, so records and positions cannot be confused.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"
#include "output/element_selection_model.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Subjects, by record: abbreviation, level, second level, types, selection byte.
//   0 MAT1  level 3           types 1,2    saved selection 2
//   1 LEN1  level 1, second 3 type 1       selection 0
//   2 HIS1  level 2           type 2       selections 0 and 2
//   3 MAT1  level 3, second 2 no type
//   4 FIS1  level 5           types 1,2,3
// shown as HIS1 MAT1 FIS1 LEN1 MAT1 (position p shows record kOrder[p]).
// Teachers: 0 "Sin profesor", 1 ANA, 2 LUIS.
constexpr int kOrder[] = {2, 0, 4, 1, 3};

// Bit n of types stands for type n, so 0b0110 is types 1 and 2. Bit n of selections is saved
// selection n, so 0b101 is selections 0 and 2. A second of 4 stands for second level 3.
struct SubjectRow {
  const char* abbreviation;
  int level;
  int second;  // 0 none, else level + 1
  uint16_t types;
  uint8_t selections;
};
constexpr SubjectRow kSubjectRows[] = {
    {"MAT1", 3, 0, 0b0110, 0b100}, {"LEN1", 1, 4, 0b0010, 0b001}, {"HIS1", 2, 0, 0b0100, 0b101},
    {"MAT1", 3, 3, 0b0000, 0b000}, {"FIS1", 5, 0, 0b1110, 0b000},
};

class ElementSelectionModelTest : public ::testing::Test {
 protected:
  // Position p is given record kOrder[p], so the list shows HIS1 MAT1 FIS1 LEN1 MAT1. The modified
  // word is cleared so that SaveSelection's test sees only the flag it sets itself.
  void SetUp() override {
    TodFileBuilder b;
    for (int r = 0; r < 5; ++r) {
      const SubjectRow& s = kSubjectRows[r];
      b.AddSubject(s.abbreviation, s.abbreviation, s.level, 0);
      b.Subject(r).SetSecondLevel(s.second);
      b.Subject(r).SetTypes(s.types);
      b.Subject(r).SetSelectionBits(s.selections);
    }
    for (int p = 0; p < 5; ++p) b.Subject(p).SetOrderEntry(kOrder[p]);
    b.AddTeacher("ANA", "Ana", 0, 18);
    b.AddTeacher("LUIS", "Luis", 0, 18);
    ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
    doc.modified.set_word(0);
  }
  // Lists the chosen records in record order, not in shown order.
  static std::vector<int> Chosen(const ElementSelectionModel& m) {
    std::vector<int> records;
    for (int r = 0; r < m.Count(); ++r) {
      if (m.IsChosen(r)) records.push_back(r);
    }
    return records;
  }
  // Lists the record shown at each position, in shown order.
  std::vector<int> Shown() const {
    std::vector<int> records;
    for (int p = 0; p < doc.Count(kSubjects); ++p) {
      records.push_back(doc.RecordAtPosition(kSubjects, p));
    }
    return records;
  }

  ScriptedPrompter ui;
  TimetableDocument doc;
  ChooserMarks marks;
};

struct ConditionCase {
  const char* name;
  std::vector<int> levels;
  std::vector<int> types;
  bool exclusive;
  std::vector<int> selections;
  std::vector<int> chosen;
};

// Every case starts a fresh model with nothing chosen. Levels: ticking 3 catches records 0 and 3
// by level and record 1 by its second level, while ticking 3 and 2 together leaves only record 3,
// the one with both. Types: record 4 also has type 3, so it drops out of "exactly 1 and 2".
// Selections: record 2 alone holds both 0 and 2. Level 3 with type 1 removes record 3, which has
// no type. Applying the conditions clears the ticks, so they cannot be applied again.
TEST_F(ElementSelectionModelTest, SelectByLevelsTypesAndSavedSelections) {
  const ConditionCase cases[] = {
      {"level 3 or second level 3", {3}, {}, false, {}, {0, 1, 3}},
      {"every ticked level", {3, 2}, {}, false, {}, {3}},
      {"type 1 among others", {}, {1}, false, {}, {0, 1, 4}},
      {"exactly type 1", {}, {1}, true, {}, {1}},
      {"exactly types 1 and 2", {}, {1, 2}, true, {}, {0}},
      {"types 1 and 2 among others", {}, {1, 2}, false, {}, {0, 4}},
      {"saved selection 2", {}, {}, false, {2}, {0, 2}},
      {"selections 0 and 2", {}, {}, false, {0, 2}, {2}},
      {"level 3 with type 1", {3}, {1}, false, {}, {0, 1}},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ElementSelectionModel model(doc, marks, kSubjects, kChooseEvery);
    EXPECT_FALSE(model.CanApplyConditions());
    for (int l : c.levels) model.TickLevel(l, true);
    for (int t : c.types) model.TickType(t, true);
    for (int n : c.selections) model.TickSelection(n, true);
    model.SetExclusive(c.exclusive);
    EXPECT_TRUE(model.CanApplyConditions());
    model.ApplyConditions(true);
    EXPECT_EQ(Chosen(model), c.chosen);
    EXPECT_EQ(model.LevelCount(), 0);
    EXPECT_EQ(model.TypeCount(), 0);
    EXPECT_FALSE(model.CanApplyConditions());
  }
}

// With everything chosen, applying level 3 as a deselection unchooses records 0, 1 and 3, which
// leaves 2 and 4.
TEST_F(ElementSelectionModelTest, DeselectByLevel) {
  ElementSelectionModel model(doc, marks, kSubjects, kChooseEvery);
  model.ChooseAllOrNone();
  model.TickLevel(3, true);
  model.ApplyConditions(false);
  EXPECT_EQ(Chosen(model), (std::vector<int>{2, 4}));
  EXPECT_EQ(model.ChosenCount(), 2);
}

// Marks as a caller prepares them: 0 greyed, 1 forced, 2 and 4 chosen, 3 free.
TEST_F(ElementSelectionModelTest, GreyedAndForcedElementsKeepTheirState) {
  // Record 0 lacks kMarkChoosable, so its chosen bit is ignored and it is greyed. Record 1 is
  // forced without being preselected, which is why the caret goes to position 2 and not to record
  // 1's position 3.
  marks = {kMarkChosen, kMarkChoosable | kMarkForced, kMarkChoosable | kMarkChosen, kMarkChoosable,
           kMarkChoosable | kMarkChosen};
  const ChooserMarks before = marks;
  {
    ElementSelectionModel model(doc, marks, kSubjects, 2);
    EXPECT_EQ(Chosen(model), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(model.CaretPosition(), 2);  // record 4, the last preselected one shown
    // Toggling the greyed record or the forced one changes nothing. Inverting flips only the free
    // records: 2 and 4 go out, 3 comes in, and 1 stays.
    model.Toggle(0);
    model.Toggle(1);
    EXPECT_EQ(Chosen(model), (std::vector<int>{1, 2, 4}));
    model.Invert();
    EXPECT_EQ(Chosen(model), (std::vector<int>{1, 3}));
    // The first call chooses every choosable record because not all of them are chosen. The second
    // empties the choice, except for the forced record.
    model.ChooseAllOrNone();
    EXPECT_EQ(Chosen(model), (std::vector<int>{1, 2, 3, 4}));
    model.ChooseAllOrNone();
    EXPECT_EQ(Chosen(model), (std::vector<int>{1}));
    model.TickLevel(3, true);  // records 0 (greyed), 1 (forced) and 3
    model.ApplyConditions(true);
    EXPECT_EQ(Chosen(model), (std::vector<int>{1, 3}));
    // Cancel must leave every mark byte as it was before the model existed.
    EXPECT_EQ(model.Cancel(), kChooserCancelled);
  }
  EXPECT_EQ(marks, before);
  {
    // Toggling 2 out and 3 in gives records 1, 3 and 4, so Accept returns 3. Greyed record 0 loses
    // its stray chosen bit, and forced record 1 gains one.
    ElementSelectionModel model(doc, marks, kSubjects, 2);
    model.Toggle(2);
    model.Toggle(3);
    EXPECT_EQ(model.Accept(), 3);
  }
  EXPECT_EQ(marks, (ChooserMarks{0, kMarkChoosable | kMarkForced | kMarkChosen, kMarkChoosable,
                                 kMarkChoosable | kMarkChosen, kMarkChoosable | kMarkChosen}));
  EXPECT_EQ(ChosenRecords(marks), (std::vector<int>{1, 3, 4}));
}

// Record 0 is not choosable under either request, even after choosing all and toggling it
// directly. Accept returns 2 (ANA and LUIS) and clears record 0's mark. The second pass starts
// from the marks the first one wrote and gets the same result.
TEST_F(ElementSelectionModelTest, TeachersNeverOfferSinProfesor) {
  const SelectionRequest request = DistributionSelection(kSelectClearTeachers);
  EXPECT_EQ(request.caption, "Elija profesores");
  EXPECT_EQ(request.kind, kTeachers);
  const SelectionRequest levels = LevelsOrTypesSelection(kTeachers);
  EXPECT_EQ(levels.caption, "Elija Profesores");
  marks = {kMarkChosen, kMarkChosen, 0};
  for (const SelectionRequest& r : {request, levels}) {
    ElementSelectionModel model(doc, marks, kTeachers, r.marking);
    EXPECT_FALSE(model.IsChoosable(0));
    model.ChooseAllOrNone();
    model.Toggle(0);
    EXPECT_EQ(model.Accept(), 2);
    EXPECT_EQ(marks, (ChooserMarks{0, kMarkChoosable | kMarkChosen, kMarkChoosable | kMarkChosen}));
  }
  // With a subject request, record 0 is choosable again, and the chosen bits left over from the
  // teachers do not carry over.
  const SelectionRequest subjects = DistributionSelection(kSelectOwnDepartment);
  EXPECT_EQ(subjects.caption, "Elija asignaturas");
  EXPECT_EQ(subjects.kind, kSubjects);
  ElementSelectionModel model(doc, marks, kSubjects, subjects.marking);
  EXPECT_TRUE(model.IsChoosable(0));
  EXPECT_EQ(model.ChosenCount(), 0);  // the marks are prepared afresh
}

// Accepting needs at least one chosen record. Saving is also refused while nothing is chosen.
TEST_F(ElementSelectionModelTest, AcceptOnlyWithAChoice) {
  ElementSelectionModel model(doc, marks, kSubjects, kChooseEvery);
  EXPECT_FALSE(model.CanAccept());
  EXPECT_FALSE(model.CanSave());
  model.Toggle(4);
  EXPECT_TRUE(model.CanAccept());
  model.Toggle(4);
  EXPECT_FALSE(model.CanAccept());
}

// The argument is a record: record 3 is MAT1, so both MAT1 records are chosen. Position 3 would
// have been LEN1.
TEST_F(ElementSelectionModelTest, EqualAbbreviation) {
  ElementSelectionModel model(doc, marks, kSubjects, kChooseEvery);
  model.ChooseEqualAbbreviation(3);
  EXPECT_EQ(Chosen(model), (std::vector<int>{0, 3}));
}

// Shown: position 0 HIS1(2) 1 MAT1(0) 2 FIS1(4) 3 LEN1(1) 4 MAT1(3).
TEST_F(ElementSelectionModelTest, ShiftClickSpreadsTheClickedState) {
  // Click takes the previous and the clicked positions. A plain click on position 1 chooses record
  // 0. A shift click to position 3 chooses position 3 (record 1) and gives that state to positions
  // 1 to 3, which are records 0, 4 and 1. Shifting to position 0 then adds record 2.
  ElementSelectionModel model(doc, marks, kSubjects, kChooseEvery);
  model.Click(-1, 1, false);
  EXPECT_EQ(Chosen(model), (std::vector<int>{0}));
  model.Click(1, 3, true);
  EXPECT_EQ(Chosen(model), (std::vector<int>{0, 1, 4}));
  model.Click(3, 0, true);
  EXPECT_EQ(Chosen(model), (std::vector<int>{0, 1, 2, 4}));
  model.Click(0, 2, true);  // FIS1 becomes unchosen, and so do HIS1 and MAT1 before it
  EXPECT_EQ(Chosen(model), (std::vector<int>{1}));
  // The plain click chooses record 4 again, which gives records 1 and 4. Toggling positions 3 and
  // 4 (records 1 and 3) then leaves records 3 and 4.
  model.Click(2, 2, false);
  model.TogglePositions({3, 4});
  EXPECT_EQ(Chosen(model), (std::vector<int>{3, 4}));
}

// The choice is written to the marks before sorting by abbreviation. While the model is open, the
// shown order changes but the choice by record stays. After Accept, the shown order is the
// fixture's order again.
TEST_F(ElementSelectionModelTest, SortingInsideKeepsTheChoiceAndTheShownOrder) {
  {
    ElementSelectionModel model(doc, marks, kSubjects, kChooseEvery);
    model.Toggle(1);
    model.WriteMarks();
    SortKeys byAbbreviation;
    byAbbreviation.Append(kKeyAbbreviation, false);
    WriteSortKeys(doc, kSubjects, byAbbreviation);
    ASSERT_TRUE(SortByKeys(doc, kSubjects));
    EXPECT_NE(Shown(), (std::vector<int>{2, 0, 4, 1, 3}));
    EXPECT_EQ(Chosen(model), (std::vector<int>{1}));
    EXPECT_EQ(model.Accept(), 1);
  }
  EXPECT_EQ(Shown(), (std::vector<int>{2, 0, 4, 1, 3}));
}

// SaveSelection(2) sets bit 2 of byte 168 in chosen records 1 and 3 and clears it everywhere else.
// For example, record 0 goes from 0b100 to 0, and record 2 goes from 0b101 to 0b001. It also
// writes the choice into the marks and sets kEnvironment. Saving the same choice again returns
// false and flags nothing.
TEST_F(ElementSelectionModelTest, SaveSelectionWritesOneBit) {
  ElementSelectionModel model(doc, marks, kSubjects, kChooseEvery);
  model.Toggle(1);
  model.Toggle(3);
  EXPECT_TRUE(model.SaveSelection(2));
  EXPECT_TRUE(doc.modified.word() & ModifiedFlags::kEnvironment);
  const uint8_t expected[] = {0b000, 0b101, 0b001, 0b100, 0b000};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(doc.RecordAt(kSubjects, r)[168], expected[r]) << r;
  EXPECT_EQ(ChosenRecords(marks), (std::vector<int>{1, 3}));
  doc.modified.set_word(0);
  EXPECT_FALSE(model.SaveSelection(2));
  EXPECT_EQ(doc.modified.word(), 0u);
}

}  // namespace
}  // namespace zekodis
