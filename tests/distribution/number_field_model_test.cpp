/*
 * Tests the number-field editor model for two fields: teachers' weekly hours and the wanted
 * occurrences of subjects. Typed text is clamped into the field's range and stored into the caret
 * element. When other elements are selected, a question decides whether the value goes to all of
 * them. Finish keeps accepted edits as one undoable action; a cancel after changes asks first and
 * can restore the document. The Hours and Wanted fixtures each open the school in a session and
 * build the model over its document, UI and undo history.
 */
#include "distribution/number_field_model.h"

#include <gtest/gtest.h>

#include <string>

#include "output/print_fakes.h"
#include "shell/messages.h"
#include "support/distribution_fixture.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// The hand-worked school (subjects: s2 LEN1 shown first, s0 MAT1 third; teachers ANA 0 h,
// LUIS 18 h, EVA 10 h) with nine more teachers T4..T12 of 5 hours each.
TodFileBuilder School() {
  // Records 4..12 get 5 hours each, so the selection tests can tell changed teachers from
  // untouched ones, as HoursOf(11) == 5 shows.
  TodFileBuilder b = HandWorkedSchool();
  for (int t = 4; t <= 12; ++t) b.AddTeacher("T" + std::to_string(t), "Profesor", 1, 5);
  return b;
}

// Records 2 and 3 start at 18 and 10 hours, which several tests read back. The initial value is
// passed to the model as given.
struct Hours : DistributionSession {
  NumberFieldModel model;
  explicit Hours(int initial = 1)
      : DistributionSession(School()),
        model(o.doc, o.ui, undo, NumberField::kWeeklyHours, initial) {}
  int HoursOf(int t) const { return o.doc.TeacherAt(t).WeeklyHours(); }
};

// The counts are filled before the model is built because the model receives a pointer to them and
// reads and writes them. The unique_ptr lets construction wait until then.
struct Wanted : DistributionSession {
  SubjectOccurrences counts;
  std::unique_ptr<NumberFieldModel> model;
  explicit Wanted(int initial = 0) : DistributionSession(School()) {
    counts = CountSubjectOccurrences(o.doc);
    model = std::make_unique<NumberFieldModel>(o.doc, o.ui, undo, NumberField::kWantedOccurrences,
                                               initial, &counts);
  }
};

// Out-of-range text is clamped, never refused. Empty or non-numeric text gives 0, a leading space
// is skipped, reading stops at the first non-digit ("12a" gives 12), and an overflowing number
// still gives the maximum.
TEST(NumberFieldModelTest, TypedValuesAreClampedNotRefused) {
  struct Case {
    const char* typed;
    int maximum;
    int stored;
  } cases[] = {
      {"12000", 9999, 9999}, {"300", 252, 252}, {"252", 252, 252}, {"18", 252, 18},
      {"", 9999, 0},         {"x", 252, 0},     {"0", 252, 0},     {"99999999999", 9999, 9999},
      {" 7", 252, 7},        {"12a", 252, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ClampedTypedValue(c.typed, c.maximum), c.stored);
  }
}

// The hours field clamps at 252 and the wanted field at 9999. Storing asks no question when
// nothing besides the caret element is selected.
TEST(NumberFieldModelTest, TypingStoresIntoTheCaretElement) {
  Hours h;
  h.model.StoreTyped(3, "300");
  EXPECT_EQ(h.HoursOf(3), 252);
  EXPECT_EQ(h.HoursOf(2), 18);
  Wanted w;
  w.model->StoreTyped(0, "12000");
  EXPECT_EQ(w.counts.wanted[0], 9999);
  EXPECT_TRUE(w.o.ui.AskedIds().empty());
}

// Record 0 is refused with one message. A later BeginEdit on record 1 succeeds and adds no
// message.
TEST(NumberFieldModelTest, TeacherRecord0CannotBeEdited) {
  Hours h;
  EXPECT_FALSE(h.model.BeginEdit(0));
  EXPECT_EQ(h.o.ui.AskedIds(), std::vector<int>{msg::kFixedRecordsNotEditable});
  EXPECT_TRUE(h.model.BeginEdit(1));
  EXPECT_EQ(h.o.ui.AskedIds().size(), 1u);
}

// Caret teacher 4 is one of the ten chosen. A Yes answer writes 18 into all ten and clears the
// selection; records 0 and 11 keep their hours. The box is asked with no default button.
TEST(NumberFieldModelTest, OneValueForTenSelectedTeachersAsks129Once) {
  Hours h;
  for (int t = 1; t <= 10; ++t) h.model.selection().SetChosen(t, true);
  h.o.ui.Answer(kAnswerYes);
  h.model.StoreTyped(4, "18");
  EXPECT_EQ(h.o.ui.AskedIds(), std::vector<int>{msg::kSameValueToSelection});
  EXPECT_EQ(h.o.ui.Boxes()[0].style & kBoxQuestionNoDefault, kBoxQuestionNoDefault);
  for (int t = 1; t <= 10; ++t) EXPECT_EQ(h.HoursOf(t), 18) << t;
  EXPECT_EQ(h.HoursOf(11), 5);
  EXPECT_EQ(h.HoursOf(0), 0);
  EXPECT_EQ(h.model.selection().ChosenCount(), 0);
}

// With No, teachers 3 and 5 keep 10 and 5 hours and all ten stay chosen.
TEST(NumberFieldModelTest, NoToTheQuestionChangesOnlyTheCaretElementAndKeepsTheSelection) {
  Hours h;
  for (int t = 1; t <= 10; ++t) h.model.selection().SetChosen(t, true);
  h.o.ui.Answer(kAnswerNo);
  h.model.StoreTyped(4, "18");
  EXPECT_EQ(h.HoursOf(4), 18);
  EXPECT_EQ(h.HoursOf(3), 10);
  EXPECT_EQ(h.HoursOf(5), 5);
  EXPECT_EQ(h.model.selection().ChosenCount(), 10);
}

// Selecting only the caret element asks nothing. Without a queued answer the question gets its
// default, No, so teacher 4 keeps 7.
TEST(NumberFieldModelTest, TheQuestionComesOnlyWhenOtherElementsThanTheCaretAreSelected) {
  Hours h;
  h.model.selection().SetChosen(4, true);
  h.model.StoreTyped(4, "7");
  EXPECT_TRUE(h.o.ui.AskedIds().empty());
  h.model.StoreTyped(5, "8");  // teacher 4 is selected besides the caret teacher 5
  EXPECT_EQ(h.o.ui.AskedIds(), std::vector<int>{msg::kSameValueToSelection});
  EXPECT_EQ(h.HoursOf(4), 7);  // the default answer, No
  EXPECT_EQ(h.HoursOf(5), 8);
}

TEST(NumberFieldModelTest, AllSelectsTeachersFromRecord1) {
  Hours h;
  h.model.selection().ChooseAllOrNone();
  EXPECT_EQ(h.model.selection().ChosenCount(), 12);
  EXPECT_FALSE(h.model.selection().IsChosen(0));
}

// A cancel after changes asks first. Yes restores 18 and leaves the data unmarked; No keeps 9 and
// marks the data modified. Accepting asks nothing and keeps the change.
TEST(NumberFieldModelTest, CancelledHoursWithChangesAsk6) {
  struct Case {
    int result;
    int answer;
    bool asked;
    int hoursAfter;
    bool modified;
  } cases[] = {
      {kNumberFieldCancelled, kAnswerYes, true, 18, false},
      {kNumberFieldCancelled, kAnswerNo, true, 9, true},
      {kNumberFieldAccepted, kAnswerYes, false, 9, true},
  };
  for (const Case& c : cases) {
    Hours h;
    h.model.StoreTyped(2, "9");
    h.o.ui.Answer(c.answer);
    EXPECT_EQ(h.model.Finish(c.result), c.result);
    EXPECT_EQ(h.o.ui.AskedIds(),
              c.asked ? std::vector<int>{msg::kAbandonChanges} : std::vector<int>{});
    EXPECT_EQ(h.HoursOf(2), c.hoursAfter);
    EXPECT_EQ(h.o.doc.modified.IsDataModified(), c.modified);
  }
}

// Storing the value already held counts as no change, so a cancel neither asks nor marks.
TEST(NumberFieldModelTest, UnchangedHoursAskNothingAndMarkNothing) {
  Hours h;
  h.model.StoreTyped(2, "18");
  EXPECT_EQ(h.model.Finish(kNumberFieldCancelled), kNumberFieldCancelled);
  EXPECT_TRUE(h.o.ui.AskedIds().empty());
  EXPECT_FALSE(h.o.doc.modified.IsDataModified());
}

// An accepted hours edit is recorded as one undo action with element 140. Wanted occurrences only
// reach the document through AddSubjectsCommand, after which record 0 occurs 5 times.
TEST(NumberFieldModelTest, TheSnapshotTakenAtOpeningRestoresTheDocument) {
  {
    Hours h;
    h.model.StoreTyped(2, "30");
    h.model.Finish(kNumberFieldAccepted);
    h.ExpectUndoable(kUndoActionEditNumberField, 140);
  }
  {
    Wanted w;
    w.model->StoreTyped(0, "5");
    w.model->Finish(kNumberFieldAccepted);
    AddSubjectsCommand command(*w.o.model, w.undo, w.o.ui);
    ASSERT_EQ(command.Finish(w.counts, kNumberFieldAccepted).outcome, CommandOutcome::kDone);
    EXPECT_EQ(CountSubjectOccurrences(w.o.doc).here[0], 5);
    w.ExpectUndoable(kUndoActionEditNumberField, kWantedOccurrencesUndoElement);
  }
}

// The wanted field takes 4 digits and the hours field 3, matching their maximums 9999 and 252.
// PositionText shows positions counted from 1.
TEST(NumberFieldModelTest, TextsOfTheTwoFields) {
  Wanted w;
  Hours h;
  EXPECT_EQ(w.model->Caption(),
            "Asignaturas: " + std::string(LoadMessage(msg::kChooseWantedOccurrences)));
  EXPECT_EQ(w.model->ColumnCaption(), LoadMessage(msg::kWantedOccurrencesColumns));
  EXPECT_EQ(h.model.Caption(), "Profesores: Horas semanales");
  EXPECT_EQ(h.model.ColumnCaption(), "Horas semanales:");
  EXPECT_EQ(w.model->HelpContext(), 31161);
  EXPECT_EQ(h.model.HelpContext(), 31162);
  EXPECT_EQ(w.model->EditLimit(), 4);
  EXPECT_EQ(h.model.EditLimit(), 3);
  EXPECT_TRUE(w.model->ShowsEqualAbbreviation());
  EXPECT_FALSE(h.model.ShowsEqualAbbreviation());
  EXPECT_EQ(NumberFieldModel::PositionText(0), "1");
  // MAT1 (record 0) is shown third.
  EXPECT_EQ(w.model->InitialPosition(), 2);
}

// Record 0 starts with a wanted value of 1 and 3 occurrences elsewhere. The cell is highlighted
// once its value differs from the opening one. Hours cells have no extra text.
TEST(NumberFieldModelTest, CellsShowWantedHighlightedWhenChangedAndTheOccurrencesElsewhere) {
  Wanted w;
  // MAT1: one unassigned in department 0, three others (two of ANA, one of LUIS).
  NumberFieldCell cell = w.model->Cell(0);
  EXPECT_EQ(cell.value, "1");
  EXPECT_EQ(cell.extra, "3");
  EXPECT_FALSE(cell.highlighted);
  w.model->StoreTyped(0, "4");
  cell = w.model->Cell(0);
  EXPECT_EQ(cell.value, "4");
  EXPECT_TRUE(cell.highlighted);
  Hours h;
  cell = h.model.Cell(2);
  EXPECT_EQ(cell.value, "18");
  EXPECT_EQ(cell.extra, "");
  EXPECT_FALSE(cell.highlighted);
}

// Record 3 gets a space rather than a letter.
TEST(NumberFieldModelTest, LevelInitials) {
  Hours h;
  EXPECT_EQ(h.model.LevelInitial(0), "M");
  EXPECT_EQ(h.model.LevelInitial(1), "L");
  EXPECT_EQ(h.model.LevelInitial(3), " ");
}

// Keeps only single-line texts that are not centred, from every recorded page, so centred header
// texts are left out.
std::vector<TextOp> BodyTexts(const PrintLayout& layout) {
  std::vector<TextOp> texts;
  for (const RecordedPage& page : layout.pages()) {
    for (const PageOp& op : page.ops) {
      const auto* t = std::get_if<TextOp>(&op);
      if (t != nullptr && (t->format & kDrawSingleLine) && !(t->format & kDrawCentre)) {
        texts.push_back(*t);
      }
    }
  }
  return texts;
}

// Expected output: the bold column caption, then five texts per subject in display order
// (position, abbreviation, name, wanted, occurrences elsewhere). Only a changed wanted number is
// bold, and it is drawn to the right of the name.
TEST(NumberFieldModelTest, PrintedLinesInDisplayOrder) {
  Wanted w;
  w.model->StoreTyped(2, "3");  // LEN1, shown first: 1 -> 3, printed bold
  testing::FakeMeasurer measurer;
  testing::FakeSink sink;
  PrintLayout layout;
  layout.SetChoices({});
  layout.SetRequiredColumns(w.model->PrintColumns());
  layout.Prepare({1000, 1000, 200, 200, 1100, 1050, 50, 25}, measurer, 1, "", {});
  ASSERT_TRUE(layout.BeginPrintJob(sink));
  ASSERT_TRUE(layout.BeginFirstPage());
  ASSERT_TRUE(w.model->PrintLines(layout));
  layout.FinishDocument(1);
  std::vector<TextOp> texts = BodyTexts(layout);
  ASSERT_GE(texts.size(), 11u);
  EXPECT_EQ(texts[0].text, LoadMessage(msg::kWantedOccurrencesColumns));
  EXPECT_TRUE(texts[0].font.bold);
  const char* first[] = {"1", "LEN1", "Lengua 1", "3", "1"};
  const char* second[] = {"2", "MAT2", "Matematicas 2", "0", "1"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(texts[1 + i].text, first[i]) << i;
    EXPECT_EQ(texts[6 + i].text, second[i]) << i;
  }
  EXPECT_TRUE(texts[4].font.bold);    // LEN1's changed wanted number
  EXPECT_FALSE(texts[9].font.bold);   // MAT2's unchanged one
  EXPECT_FALSE(texts[10].font.bold);  // the occurrences elsewhere
  EXPECT_GT(texts[4].rect.left, texts[3].rect.left);
}

}  // namespace
}  // namespace zekodis
