/*
 * Checks the short text shown on a field's button for the level, type, teachers' level and post
 * fields. SetUp builds an empty document with one subject and one teacher, stores the level,
 * department and post labels those fields read, and gives the subject kind's sixteen type letters
 * 'a' to 'p'. Each test then sets bytes through the record accessors and compares
 * FieldButtonText's result.
 */
#include "datawin/field_button_text.h"

#include <gtest/gtest.h>

#include "database/name_table.h"
#include "database/records.h"
#include "database/timetable_document.h"
#include "database/tod_layout.h"
#include "datawin/data_layout.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

class FieldButtonTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc.ResetDocument(ui, true));
    subject = doc.AddRecord(ui, kSubjects);
    teacher = doc.AddRecord(ui, kTeachers);
    ASSERT_GE(subject, 0);
    ASSERT_GE(teacher, 0);
    // Each label starts with its five-character abbreviation; the button texts below take their
    // characters from that part, as "MATEMMatematicas" giving "MATEM" shows.
    SetLabel(LevelLabelIndex(kSubjects, 3), "1ESO Primero de ESO");
    SetLabel(LevelLabelIndex(kSubjects, 5), "BACH Bachillerato");
    SetLabel(LevelLabelIndex(kTeachers, 7), "MATEMMatematicas");
    SetLabel(kPostLabelBase + 2, "JEFE Jefe de estudios");
    SetLabel(kPostLabelBase + 4, "TUTORTutor");
    for (int t = 0; t < 16; ++t) {
      // Type bit t of a subject is shown as the letter in slot t of the subject kind's
      // sixteen-letter table in the general block.
      doc.general[tod::kTypeLettersOffset + 16 * kSubjects + t] = static_cast<uint8_t>('a' + t);
    }
  }

  void SetLabel(int index, std::string_view text) {
    int state = kLabelChangeMarked;
    ASSERT_TRUE(doc.labels.SetLabel(ui, index, text, state, doc.modified));
  }

  std::string Text(int kind, int record, int field) {
    return FieldButtonText(doc, kind, record, field);
  }

  ScriptedPrompter ui;
  TimetableDocument doc;
  int subject = -1;
  int teacher = -1;
};

TEST_F(FieldButtonTextTest, LevelShowsTheSecondLevelAfterADash) {
  SubjectRecord s = doc.SubjectAt(subject);
  s.SetLevel(3);
  EXPECT_EQ(Text(kSubjects, subject, kFieldLevel), "1ESO ");
  // The second level is stored one above its label index, so 6 names label 5; with both levels
  // set, each contributes two characters around a dash, giving 1E-BA.
  s.SetSecondLevel(5 + 1);
  EXPECT_EQ(Text(kSubjects, subject, kFieldLevel), "1E-BA");
}

TEST_F(FieldButtonTextTest, TypeLettersInBitOrderAtMostSix) {
  struct Case {
    uint16_t types;
    const char* shown;
  };
  // Set bits are shown lowest first, so 0x8001 gives bit 0 then bit 15, "ap"; a seventh set bit is
  // not spelled out but becomes one marker byte after the sixth letter.
  const Case cases[] = {
      {0, ""},
      {0b101, "ac"},
      {0x8001, "ap"},
      {0x003F, "abcdef"},
      {0x007F, "abcdef\xBB"},
      {0xFFFF, "abcdef\xBB"},
  };
  for (const Case& c : cases) {
    doc.SubjectAt(subject).SetTypes(c.types);
    EXPECT_EQ(Text(kSubjects, subject, kFieldType), c.shown) << c.types;
  }
}

TEST_F(FieldButtonTextTest, TeachersLevelShowsFiveCharactersOfTheDepartment) {
  SubjectRecord s = doc.SubjectAt(subject);
  s.SetDepartment(7);
  EXPECT_EQ(Text(kSubjects, subject, kFieldTeachersLevel), "MATEM");
  // Several departments and no department have fixed texts of their own instead of a label.
  s.SetDepartment(kSeveralDepartments);
  EXPECT_EQ(Text(kSubjects, subject, kFieldTeachersLevel), "VARIO");
  s.SetDepartment(kNoDepartment);
  EXPECT_EQ(Text(kSubjects, subject, kFieldTeachersLevel), "NINGU");
}

TEST_F(FieldButtonTextTest, PostShowsTheSecondPostAfterADash) {
  TeacherRecord t = doc.TeacherAt(teacher);
  t.SetPost(2);
  EXPECT_EQ(Text(kTeachers, teacher, kFieldPost), "JEFE ");
  // Unlike the level, the post keeps all five characters of the first abbreviation, then a dash
  // and two characters of the second: JEFE -TU.
  t.SetSecondPost(4 + 1);
  EXPECT_EQ(Text(kTeachers, teacher, kFieldPost), "JEFE -TU");
}

TEST_F(FieldButtonTextTest, NothingForTextFieldsOtherKindsOrNoRecord) {
  EXPECT_EQ(Text(kSubjects, subject, kFieldName), "");
  EXPECT_EQ(Text(kSubjects, subject, kFieldPost), "");
  EXPECT_EQ(Text(kTeachers, teacher, kFieldTeachersLevel), "");
  // A record of -1, or one equal to the count, is out of range and gives empty text.
  EXPECT_EQ(Text(kSubjects, -1, kFieldLevel), "");
  EXPECT_EQ(Text(kSubjects, doc.Count(kSubjects), kFieldLevel), "");
}

}  // namespace
}  // namespace zekodis
