// Copying a field change to the shown selection: PrefeSelec's "Valor" and "Cambios" on names
// and abbreviations, the questions 389 and 129 of the other fields, the elements it changes and
// the ones it leaves, and undo bringing back the document byte for byte.
#include "datawin/selection_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/tod_writer.h"
#include "database/undo.h"
#include "datawin/data_layout.h"
#include "field_edit_fixture.h"
#include "shell/messages.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Subjects by position: HIS1 MAT1 FIS1 LEN1 QUI1 MAT2 (records 2 0 4 1 5 3).
class SelectionCopyTest : public FieldEditFixture {
 protected:
  // The dialog PrefeSelec answering mode, remembering whether "Cambios" was enabled.
  PrefeSelecDialog Answer(SelectionCopyMode mode) {
    return [this, mode](bool changesEnabled) {
      ++dialogs;
      changesWereEnabled = changesEnabled;
      return mode;
    };
  }
  std::string Name(int kind, int record) const {
    return TrimmedText(doc.RecordAt(kind, record) + 5, 35);
  }
  std::string Names(int kind) const {
    std::string text;
    for (int p = 0; p < doc.Count(kind); ++p) {
      if (!text.empty()) text += ' ';
      text += Name(kind, doc.RecordAtPosition(kind, p));
    }
    return text;
  }
  // Commits a typed name of record and copies it to the selection of count elements.
  bool EditNameAndCopy(int record, const char* typed, int count, SelectionCopyMode mode) {
    FieldCommit commit = CommitFieldText(Context(kSubjects, record), kFieldName, typed);
    return CopyChangeToSelection(Context(kSubjects, record), count, {kFieldName, commit.oldText, 0},
                                 Answer(mode));
  }

  int dialogs = 0;
  bool changesWereEnabled = false;
};

TEST_F(SelectionCopyTest, ValueCopiesTheWholeNameToTheOtherSelected) {
  SetMarks(kSubjects, "x.x.x.");  // HIS1, FIS1, QUI1; the cursor on MAT1 (record 0)
  // MAT1 becomes MATE: the whole value goes, not only the changed last character.
  EXPECT_TRUE(EditNameAndCopy(0, "MATE", 4, SelectionCopyMode::kValue));
  EXPECT_EQ(Names(kSubjects), "MATE MATE MATE LEN1 MATE MAT2");
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(changesWereEnabled);
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST_F(SelectionCopyTest, ChangesCopiesOnlyTheEditedCharacterPositions) {
  SetMarks(kSubjects, "x..x.x");  // HIS1, LEN1, MAT2
  EXPECT_TRUE(EditNameAndCopy(0, "MAX1 bis", 4, SelectionCopyMode::kChanges));
  EXPECT_EQ(Names(kSubjects), "HIX1 bis MAX1 bis FIS1 LEX1 bis QUI1 MAX2 bis");
}

TEST_F(SelectionCopyTest, ChangesIsDisabledForAnUnchangedValue) {
  SetMarks(kSubjects, "x.....");
  EXPECT_FALSE(EditNameAndCopy(0, "MAT1", 2, SelectionCopyMode::kCancel));
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(changesWereEnabled);
  EXPECT_EQ(Names(kSubjects), "HIS1 MAT1 FIS1 LEN1 QUI1 MAT2");
  EXPECT_FALSE(undo.HasSnapshot());
}

TEST_F(SelectionCopyTest, AbbreviationValueCopiesTheAbbreviation) {
  SetMarks(kSubjects, ".....x");
  FieldCommit commit = CommitFieldText(Context(kSubjects, 0), kFieldAbbreviation, "ALG");
  EXPECT_TRUE(CopyChangeToSelection(Context(kSubjects, 0), 2,
                                    {kFieldAbbreviation, commit.oldText, 0},
                                    Answer(SelectionCopyMode::kValue)));
  EXPECT_EQ(TrimmedText(doc.RecordAt(kSubjects, 3), 5), "ALG");
  EXPECT_EQ(Name(kSubjects, 3), "MAT2");
}

TEST_F(SelectionCopyTest, NoSelectionOfTwoAsksNothing) {
  SetMarks(kSubjects, "x.....");
  CommitFieldChoice(Context(kSubjects, 2), kFieldType, 3);
  // A type change with only the cursor's element selected: a count of 1.
  EXPECT_FALSE(CopyChangeToSelection(Context(kSubjects, 2), 1, {kFieldType, {}, 3}, {}));
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST_F(SelectionCopyTest, TypeAsks389AndCarriesTheSameAction) {
  SetMarks(kSubjects, "xx....");  // HIS1 and MAT1; the cursor on FIS1 (record 4)
  doc.SubjectAt(2).SetTypes(0x0010);
  doc.SubjectAt(0).SetTypes(0x0003);
  const int choice = kTypesAdd | 0x0001;
  CommitFieldChoice(Context(kSubjects, 4), kFieldType, choice);
  ui.Answer(kAnswerYes);
  EXPECT_TRUE(CopyChangeToSelection(Context(kSubjects, 4), 3, {kFieldType, {}, choice}, {}));
  ASSERT_EQ(ui.AskedIds(), std::vector<int>{msg::kSameActionToSelection});
  EXPECT_EQ(ui.Boxes()[0].style, static_cast<unsigned>(kBoxYesNo | kBoxQuestionNoDefault));
  EXPECT_EQ(doc.SubjectAt(2).Types(), 0x0011);
  EXPECT_EQ(doc.SubjectAt(0).Types(), 0x0003);
  EXPECT_EQ(doc.SubjectAt(1).Types(), 0x0000);
}

TEST_F(SelectionCopyTest, NoToQuestion129ChangesNothingElse) {
  SetMarks(kSubjects, "xx....");
  CommitFieldChoice(Context(kSubjects, 4), kFieldLevel, 7);
  const std::vector<uint8_t> afterCommit = TimetableFileBytes(doc, "");
  ui.Answer(kAnswerNo);
  EXPECT_FALSE(CopyChangeToSelection(Context(kSubjects, 4), 3, {kFieldLevel, {}, 7}, {}));
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kSameValueToSelection});
  EXPECT_EQ(TimetableFileBytes(doc, ""), afterCommit);
}

struct CopiedCase {
  int kind;
  int field;
  int choice;        // button fields
  const char* text;  // edit fields: what is typed
  size_t offset;
  size_t width;
};

TEST_F(SelectionCopyTest, EveryOtherFieldCopiesTheCurrentElementsBytes) {
  const CopiedCase cases[] = {
      {kSubjects, kFieldCode, 0, "C-7", 40, 16},
      {kSubjects, kFieldFormat, 0, "2302", 148, 8},
      {kSubjects, kFieldLevel, 9, nullptr, 144, 1},
      {kSubjects, kFieldLevel, 0x80 | 4, nullptr, 169, 1},
      {kSubjects, kFieldTeachersLevel, 12, nullptr, 162, 1},
      {kTeachers, kFieldPost, 6, nullptr, 216, 1},
      {kTeachers, kFieldWeeklyHours, 0, "21", 218, 1},
  };
  for (const CopiedCase& c : cases) {
    SCOPED_TRACE(c.field);
    SetUp();
    // Subjects: HIS1 MAT1 selected, the cursor on FIS1 (4); teachers: ANA and EVA selected,
    // the cursor on LUIS (2); "sin profesor" marked too, and never changed.
    SetMarks(kSubjects, "xx....");
    SetMarks(kTeachers, "xx.x.");
    const int current = c.kind == kSubjects ? 4 : 2;
    const std::vector<int> others =
        c.kind == kSubjects ? std::vector<int>{2, 0} : std::vector<int>{1, 3};
    const int untouched = c.kind == kSubjects ? 1 : 4;
    if (c.text != nullptr) {
      CommitFieldText(Context(c.kind, current), c.field, c.text);
    } else {
      CommitFieldChoice(Context(c.kind, current), c.field, c.choice);
    }
    const std::string want(reinterpret_cast<const char*>(doc.RecordAt(c.kind, current) + c.offset),
                           c.width);
    const std::string before(
        reinterpret_cast<const char*>(doc.RecordAt(c.kind, untouched) + c.offset), c.width);
    const std::vector<uint8_t> teacherOne(doc.RecordAt(kTeachers, 0),
                                          doc.RecordAt(kTeachers, 0) + 256);
    const size_t asked = ui.AskedIds().size();
    ui.Answer(kAnswerYes);
    EXPECT_TRUE(CopyChangeToSelection(Context(c.kind, current), 3, {c.field, {}, c.choice}, {}));
    ASSERT_EQ(ui.AskedIds().size(), asked + 1);
    EXPECT_EQ(ui.AskedIds().back(), msg::kSameValueToSelection);
    for (int r : others) {
      EXPECT_EQ(
          std::string(reinterpret_cast<const char*>(doc.RecordAt(c.kind, r) + c.offset), c.width),
          want)
          << "record " << r;
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(doc.RecordAt(c.kind, untouched) + c.offset),
                          c.width),
              before);
    EXPECT_EQ(std::vector<uint8_t>(doc.RecordAt(kTeachers, 0), doc.RecordAt(kTeachers, 0) + 256),
              teacherOne);
  }
}

TEST_F(SelectionCopyTest, UndoBringsBackTheDocumentByteForByteInBothModes) {
  for (SelectionCopyMode mode : {SelectionCopyMode::kValue, SelectionCopyMode::kChanges}) {
    SetUp();
    SetMarks(kSubjects, "x.xx.x");
    const std::vector<uint8_t> original = TimetableFileBytes(doc, "");
    ASSERT_TRUE(EditNameAndCopy(0, "MAT1 Algebra", 5, mode));
    const std::vector<uint8_t> copied = TimetableFileBytes(doc, "");
    EXPECT_NE(Name(kSubjects, 4).find("Algebra"), std::string::npos);
    // Age 0: before the copy ("Cambio datos selección", the field); age 1: before the edit.
    ASSERT_EQ(undo.SlotOfAge(0)->action, kUndoActionFieldChange);
    EXPECT_EQ(undo.SlotOfAge(0)->element, kFieldName);
    ASSERT_EQ(undo.SlotOfAge(1)->action, kUndoActionEditNumberField);
    ASSERT_EQ(undo.RestoreSnapshot(doc, ui, 0), 1);
    EXPECT_EQ(Names(kSubjects), "HIS1 MAT1 Algebra FIS1 LEN1 QUI1 MAT2");
    ASSERT_EQ(undo.RestoreSnapshot(doc, ui, 1), 1);
    EXPECT_EQ(TimetableFileBytes(doc, ""), original);
    EXPECT_NE(copied, original);
  }
}

}  // namespace
}  // namespace zekodis
