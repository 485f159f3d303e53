// Read-only record views read what the writable ones wrote, at the same bytes, and cannot write.
#include <gtest/gtest.h>

#include "database/timetable_document.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// Each concept holds only if the setter call compiles for the view type. The static_asserts then
// prove at compile time that writable views have the setters and read-only views lack them.
template <typename View>
concept SetsDepartment = requires(View r) {
  r.SetDepartment(1);
};
template <typename View>
concept SetsFormat = requires(View r) {
  r.SetFormatText("1");
};
template <typename View>
concept SetsPost = requires(View r) {
  r.SetPost(1);
};
template <typename View>
concept SetsNameAndOrder = requires(View r) {
  r.SetName("x");
  r.SetOrderEntry(1);
};

static_assert(SetsDepartment<SubjectRecord> && SetsFormat<SubjectRecord> &&
              SetsPost<TeacherRecord> && SetsNameAndOrder<RecordView>);
static_assert(!SetsDepartment<ConstSubjectRecord>);
static_assert(!SetsFormat<ConstSubjectRecord>);
static_assert(!SetsPost<ConstTeacherRecord>);
static_assert(!SetsNameAndOrder<ConstRecordView>);
static_assert(!SetsNameAndOrder<ConstTeacherRecord>);

// Fields are written through writable views and read back through a const reference to the same
// document.
TEST(RecordViewsTest, AConstDocumentReadsItsRecordsThroughReadOnlyViews) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  const int s = doc.AddRecord(ui, kSubjects);
  const int t = doc.AddRecord(ui, kTeachers);
  SubjectRecord subject = doc.SubjectAt(s);
  subject.SetAbbreviation("MAT1");
  subject.SetName("Matematicas");
  subject.SetFormatText("1203");
  subject.SetDepartment(12);
  subject.SetColourGroup(40);
  TeacherRecord teacher = doc.TeacherAt(t);
  teacher.SetPost(9);
  teacher.SetWeeklyHours(18);

  // Through the const reference, SubjectAt and TeacherAt return the read-only view types.
  const TimetableDocument& read = doc;
  ConstSubjectRecord s2 = read.SubjectAt(s);
  EXPECT_EQ(s2.bytes(), doc.RecordAt(kSubjects, s));
  // Text fields come back padded with spaces: the abbreviation to five characters, the name beyond
  // its text.
  EXPECT_EQ(s2.Abbreviation(), "MAT1 ");
  EXPECT_EQ(s2.Name().substr(0, 12), "Matematicas ");
  EXPECT_EQ(s2.FormatText(3), "1203");
  // Digits beyond the stored text read as '0'.
  EXPECT_EQ(s2.FormatText(6), "120300");
  EXPECT_EQ(s2.ShownFormatLength(2), 4);
  EXPECT_EQ(s2.Department(), 12);
  EXPECT_EQ(s2.ColourGroup(), 40);
  EXPECT_EQ(s2.bytes()[148], 0x21);  // nibbles 1 and 2, low nibble first
  // "1203" packs two digits per byte, low nibble first, so 0 then 3 give 0x30.
  EXPECT_EQ(s2.bytes()[149], 0x30);
  ConstTeacherRecord t2 = read.TeacherAt(t);
  EXPECT_EQ(t2.Post(), 9);
  EXPECT_EQ(t2.WeeklyHours(), 18);
  // Post is byte 216 and weekly hours byte 218.
  EXPECT_EQ(t2.bytes()[216], 9);
  EXPECT_EQ(t2.bytes()[218], 18);
  // A new record's order entry equals its index.
  EXPECT_EQ(ConstRecordView(read.RecordAt(kTeachers, t)).OrderEntry(), t);
}

}  // namespace
}  // namespace zekodis
