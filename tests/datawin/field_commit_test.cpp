// The storage rules of the field panel: what a typed text leaves in the record's bytes, the keys
// of the format box, the teachers' abbreviation warnings, the choosers' results, teacher 1
// refused, and the undo snapshot before every change (none when nothing changes).
#include "datawin/field_commit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/tod_writer.h"
#include "database/undo.h"
#include "datawin/data_layout.h"
#include "field_edit_fixture.h"
#include "shell/messages.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Adds raw-byte and format-digit views of a record to the shared field-edit fixture.
class FieldCommitTest : public FieldEditFixture {
 protected:
  std::string Bytes(int kind, int record, size_t offset, size_t width) const {
    // The bytes come back as stored, padding included, so each comparison also checks the blank
    // fill.
    return {reinterpret_cast<const char*>(doc.RecordAt(kind, record) + offset), width};
  }
  std::string FormatDigits(int record) const {
    std::string text;
    // Each of the sixteen format nibbles becomes one hex digit, giving a 16-character string such
    // as 1000000000000000.
    for (int i = 0; i < 16; ++i) text += "0123456789ABCDEF"[doc.SubjectAt(record).FormatNibble(i)];
    return text;
  }
};

// Cuts or blank-pads to width, matching how a stored text field is filled.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// Subject record 1 (LEN1, name LEN1); record 2 gets a blank name where blankName is set.
struct TextCase {
  int field;
  const char* typed;
  bool blankName;
  const char* abbreviation;  // bytes 0..4 after the commit
  const char* name;          // bytes 5..39, trailing blanks left out
  const char* code;          // bytes 40..55, trailing blanks left out
  // changed also predicts whether an undo snapshot exists and whether bit 0 of the modified word
  // is set.
  bool changed;
};

TEST_F(FieldCommitTest, TypedTextsLeaveTheseBytes) {
  // Texts are cut to the field's width (5, 35 or 16 bytes) and blank-filled, and retyping the
  // stored text is no change. With a blank name, the typed abbreviation is copied into the name
  // too, so even retyping LEN1 then counts as a change.
  const TextCase cases[] = {
      {kFieldAbbreviation, "ALG", false, "ALG  ", "LEN1", "", true},
      {kFieldAbbreviation, "ALGEBRA", false, "ALGEB", "LEN1", "", true},
      {kFieldAbbreviation, "LEN1", false, "LEN1 ", "LEN1", "", false},
      {kFieldAbbreviation, "GEO", true, "GEO  ", "GEO", "", true},
      {kFieldAbbreviation, "LEN1", true, "LEN1 ", "LEN1", "", true},
      {kFieldAbbreviation, "", true, "     ", "", "", true},
      {kFieldName, "Lengua castellana", false, "LEN1 ", "Lengua castellana", "", true},
      {kFieldName, "Una asignatura con un nombre larguisimo", false, "LEN1 ",
       "Una asignatura con un nombre largui", "", true},
      {kFieldName, "LEN1", false, "LEN1 ", "LEN1", "", false},
      {kFieldCode, "C-101", false, "LEN1 ", "LEN1", "C-101", true},
      {kFieldCode, "", false, "LEN1 ", "LEN1", "", false},
      {kFieldCode, "12345678901234567890", false, "LEN1 ", "LEN1", "1234567890123456", true},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " into field " + std::to_string(c.field));
    // SetUp runs again so each case starts from the fixture's document, with no snapshot and a
    // clear modified word.
    SetUp();
    // Record 1's name is cleared to show the abbreviation being copied into an empty name.
    if (c.blankName) doc.SubjectAt(1).SetName("");
    FieldCommit result = CommitFieldText(Context(kSubjects, 1), c.field, c.typed);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_EQ(Bytes(kSubjects, 1, 0, 5), c.abbreviation);
    EXPECT_EQ(Bytes(kSubjects, 1, 5, 35), Padded(c.name, 35));
    EXPECT_EQ(Bytes(kSubjects, 1, 40, 16), Padded(c.code, 16));
    EXPECT_EQ(undo.HasSnapshot(), c.changed);
    EXPECT_EQ((doc.modified.word() & 1) != 0, c.changed);
    EXPECT_TRUE(ui.AskedIds().empty());
  }
}

TEST_F(FieldCommitTest, OldTextIsTheStoredFieldAtFullWidth) {
  FieldCommit result = CommitFieldText(Context(kSubjects, 1), kFieldName, "Lengua");
  // oldText is the whole stored field, blanks included: 35 bytes for the name and 5 for the
  // abbreviation.
  EXPECT_EQ(result.oldText, Padded("LEN1", 35));
  result = CommitFieldText(Context(kSubjects, 1), kFieldAbbreviation, "LC");
  EXPECT_EQ(result.oldText, "LEN1 ");
}

struct FormatCase {
  const char* typed;
  const char* digits;
};

TEST_F(FieldCommitTest, TypedFormatsStoreTheseDigits) {
  // Typed hex digits fill the 16 nibbles in order, any case, and input after sixteen digits is
  // dropped; empty or all-zero input stores 1 in the first nibble, so "", "0" and "0000" store the
  // same format.
  const FormatCase cases[] = {
      {"", "1000000000000000"},
      {"0", "1000000000000000"},
      {"0000", "1000000000000000"},
      {"0102", "0102000000000000"},
      {"2", "2000000000000000"},
      {"a3F", "A3F0000000000000"},
      {"G", "0000000000000000"},
      {"H", "1000000000000000"},
      {"2222222222222222", "2222222222222222"},
      {"12345678901234567", "1234567890123456"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.typed);
    CommitFieldText(Context(kSubjects, 0), kFieldFormat, c.typed);
    EXPECT_EQ(FormatDigits(0), c.digits);
  }
}

TEST_F(FieldCommitTest, AnUnchangedFormatStoresNothing) {
  // The builder's subjects have format "1".
  FieldCommit result = CommitFieldText(Context(kSubjects, 0), kFieldFormat, "00");
  EXPECT_FALSE(result.changed);
  EXPECT_FALSE(undo.HasSnapshot());
  EXPECT_FALSE(doc.modified.IsDataModified());
  result = CommitFieldText(Context(kSubjects, 0), kFieldFormat, "10");
  EXPECT_FALSE(result.changed);
}

TEST_F(FieldCommitTest, FormatBoxRefusesPunctuationAndBlanks) {
  // Only these characters are checked: blanks and this punctuation are refused, while the tested
  // digits, letters, backspace and '[' pass the key filter even where they are not hex digits.
  for (char c : std::string(" !/.,:;<=>?@")) {
    EXPECT_TRUE(FormatKeyRefused(c)) << c;
  }
  for (char c : std::string("0189AFafGz\b[")) {
    EXPECT_FALSE(FormatKeyRefused(c)) << c;
  }
}

struct HoursCase {
  const char* typed;
  int stored;
  bool changed;
};

TEST_F(FieldCommitTest, TypedWeeklyHoursStoreTheseNumbers) {
  // The teachers start with 18 hours.
  const HoursCase cases[] = {
      {"18", 18, false}, {"20", 20, true}, {"300", 252, true}, {"252", 252, true},
      {"-5", 0, true},   {"", 0, true},    {"12x", 12, true},  {"0", 0, true},
  };
  // Each case first resets the hours to 18; the stored number is kept within 0 to 252, a trailing
  // non-digit is ignored (12x gives 12) and an empty box stores 0.
  for (const HoursCase& c : cases) {
    SCOPED_TRACE(c.typed);
    doc.TeacherAt(2).SetWeeklyHours(18);
    FieldCommit result = CommitFieldText(Context(kTeachers, 2), kFieldWeeklyHours, c.typed);
    EXPECT_EQ(doc.TeacherAt(2).WeeklyHours(), c.stored);
    EXPECT_EQ(result.changed, c.changed);
  }
}

TEST_F(FieldCommitTest, TeacherOneIsRefusedWithMessage260) {
  // The whole file image is compared, so any byte written to the refused record would show.
  const std::vector<uint8_t> before = TimetableFileBytes(doc, "");
  // Record 0 is the fixed first teacher, shown as teacher 1; the text commit reports refused and
  // shows the fixed-records message, and the chooser commit just returns false.
  FieldCommit result = CommitFieldText(Context(kTeachers, 0), kFieldName, "Otro");
  EXPECT_TRUE(result.refused);
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFixedRecordsNotEditable});
  EXPECT_EQ(TimetableFileBytes(doc, ""), before);
  EXPECT_FALSE(CommitFieldChoice(Context(kTeachers, 0), kFieldLevel, 5));
  EXPECT_EQ(TimetableFileBytes(doc, ""), before);
}

TEST_F(FieldCommitTest, TheSnapshotHoldsTheRecordAsItWasBefore) {
  const std::vector<uint8_t> before = TimetableFileBytes(doc, "");
  // The snapshot is tagged with the field-edit action and record 3, and restoring age 0 gives back
  // the file image taken before the edit.
  CommitFieldText(Context(kSubjects, 3), kFieldName, "Matematicas II");
  ASSERT_TRUE(undo.HasSnapshot());
  EXPECT_EQ(undo.SlotOfAge(0)->action, kUndoActionEditNumberField);
  EXPECT_EQ(undo.SlotOfAge(0)->element, 3);
  ASSERT_EQ(undo.RestoreSnapshot(doc, ui, 0), 1);
  EXPECT_EQ(TimetableFileBytes(doc, ""), before);
}

// Teachers by position: 1 "Sin profesor", 2 ANA, 3 LUIS, 4 EVA, 5 PIO.
TEST_F(FieldCommitTest, ARepeatedTeacherAbbreviationWarnsWithThePosition) {
  // Record 3 (EVA) becomes a lower-case copy of ANA, so committing ANA to record 4 meets an exact
  // repeat at position 2 and a case-insensitive one at position 4; each box text ends with that
  // position.
  doc.TeacherAt(3).SetAbbreviation("ana");
  CommitFieldText(Context(kTeachers, 4), kFieldAbbreviation, "ANA");
  ASSERT_EQ(ui.AskedIds(),
            (std::vector<int>{msg::kAbbreviationRepeatExact, msg::kAbbreviationRepeatAlphabetic}));
  EXPECT_EQ(ui.Boxes()[0].text, std::string(LoadMessage(msg::kAbbreviationRepeatExact)) + "2");
  EXPECT_EQ(ui.Boxes()[1].text, std::string(LoadMessage(msg::kAbbreviationRepeatAlphabetic)) + "4");
  // Only the low nibble of the style holds the button set; the warnings offer OK and Cancel, and
  // the abbreviation is stored either way.
  EXPECT_EQ(ui.Boxes()[0].style & 0x0F, static_cast<unsigned>(kBoxOkCancel));
  EXPECT_EQ(Bytes(kTeachers, 4, 0, 5), "ANA  ");
}

TEST_F(FieldCommitTest, CancelOnARepeatWarningEndsTheCheckAndKeepsTheChange) {
  doc.TeacherAt(3).SetAbbreviation("ana");
  // Cancel on the first warning skips the alphabetic check, yet the new abbreviation is already
  // stored.
  ui.Answer(kAnswerCancel);
  CommitFieldText(Context(kTeachers, 4), kFieldAbbreviation, "ANA");
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kAbbreviationRepeatExact});
  EXPECT_EQ(Bytes(kTeachers, 4, 0, 5), "ANA  ");
}

TEST_F(FieldCommitTest, NoWarningWithoutRepeatsNorForSubjectsNorWhenUnchanged) {
  CommitFieldText(Context(kTeachers, 4), kFieldAbbreviation, "ANAS");
  CommitFieldText(Context(kSubjects, 1), kFieldAbbreviation, "MAT1");
  // Record 1 already holds ANA, so this commit changes nothing and raises no check; the subject
  // commit raises no warning either.
  CommitFieldText(Context(kTeachers, 1), kFieldAbbreviation, "ANA");
  EXPECT_TRUE(ui.AskedIds().empty());
}

struct ChoiceCase {
  int kind;
  int field;
  int choice;
  size_t offset;  // the byte checked
  int before;     // its value before
  int after;      // and after
  bool changed;
};

TEST_F(FieldCommitTest, ChooserResultsLeaveTheseBytes) {
  // Worked cases: level choice 5 into 0xC1 keeps 0xC0 and gives 0xC5; a choice with bit 7 set
  // picks the second level or post, stored one above (7 becomes 8), and 255 clears it; type
  // choices replace, add (0x12 | 0x05 = 0x17) or remove bits (0x13 without 0x12 leaves 0x01).
  const ChoiceCase cases[] = {
      // Level: the top two bits of byte 144 stay.
      {kSubjects, kFieldLevel, 5, 144, 0xC1, 0xC5, true},
      {kSubjects, kFieldLevel, 1, 144, 0x41, 0x41, false},
      // Second level: one above the level, 255 clears it.
      {kSubjects, kFieldLevel, 0x80 | 7, 169, 0, 8, true},
      {kSubjects, kFieldLevel, 255, 169, 8, 0, true},
      {kTeachers, kFieldLevel, 0x80 | 2, 207, 0, 3, true},
      // Types: replace, add, remove.
      {kSubjects, kFieldType, 0x0005, 142, 0x12, 0x05, true},
      {kSubjects, kFieldType, kTypesAdd | 0x0005, 142, 0x12, 0x17, true},
      {kSubjects, kFieldType, kTypesRemove | 0x0012, 142, 0x13, 0x01, true},
      {kSubjects, kFieldType, kTypesAdd | 0x0002, 142, 0x12, 0x12, false},
      // The teachers' level keeps bit 7.
      {kSubjects, kFieldTeachersLevel, 9, 162, 0x80, 0x89, true},
      {kSubjects, kFieldTeachersLevel, 64, 162, 3, 64, true},
      // Post and second post.
      {kTeachers, kFieldPost, 4, 216, 0, 4, true},
      {kTeachers, kFieldPost, 0x80 | 4, 217, 0, 5, true},
      {kTeachers, kFieldPost, 255, 217, 5, 0, true},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " choice " + std::to_string(c.choice));
    SetUp();
    // The checked byte is preset on record 2 after SetUp, so the before value is exactly what the
    // commit sees.
    doc.RecordAt(c.kind, 2)[c.offset] = static_cast<uint8_t>(c.before);
    EXPECT_EQ(CommitFieldChoice(Context(c.kind, 2), c.field, c.choice), c.changed);
    EXPECT_EQ(doc.RecordAt(c.kind, 2)[c.offset], c.after);
    EXPECT_EQ(undo.HasSnapshot(), c.changed);
    EXPECT_EQ((doc.modified.word() & 1) != 0, c.changed);
  }
}

TEST_F(FieldCommitTest, ACancelledChooserChangesNothing) {
  const std::vector<uint8_t> before = TimetableFileBytes(doc, "");
  // -1 is the chooser's cancel result; it leaves the file image and the undo history untouched.
  EXPECT_FALSE(CommitFieldChoice(Context(kSubjects, 2), kFieldLevel, -1));
  EXPECT_EQ(TimetableFileBytes(doc, ""), before);
  EXPECT_FALSE(undo.HasSnapshot());
}

}  // namespace
}  // namespace zekodis
