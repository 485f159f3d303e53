/*
 * Tests SearchElements, which looks for a Windows-1252 text in the elements of one kind in display
 * order, and AskGoToPosition, which asks for a position number. The search starts at the position
 * after the cursor, wraps around, and checks the cursor's own element last. It reads each record's
 * abbreviation, name and code as one run of bytes, blank padding included, and ignores bytes past
 * the code. A fixture fills a reset document with subjects whose names are converted from UTF-8.
 * Each case checks the position found and whether the not-found message was asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/timetable_document.h"
#include "datawin/element_find.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// One subject to add. Only the name is converted to Windows-1252 by AddSubjects; the abbreviation
// and code are stored as written.
struct Element {
  const char* abbreviation;
  const char* name;  // UTF-8
  const char* code;
};

class ElementFindTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc_.ResetDocument(ui_, true)); }

  void AddSubjects(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
      // A negative index means the record could not be added, and ASSERT_GE stops the test.
      // Records are appended, so kSchool's entries become records 0 to 4.
      int index = doc_.AddRecord(ui_, kSubjects);
      ASSERT_GE(index, 0);
      SubjectRecord r = doc_.SubjectAt(index);
      r.SetAbbreviation(e.abbreviation);
      r.SetName(Cp1252(e.name));
      r.SetCode(e.code);
    }
  }
  // Uses the fixture's prompter, so messages asked by successive calls pile up in ui_.
  int Search(int cursor, const char* text, SearchOptions options = {}) {
    return SearchElements(ui_, doc_, kSubjects, cursor, Cp1252(text), options);
  }

  ScriptedPrompter ui_;
  TimetableDocument doc_;
};

// With no reordering, position equals record index. MAT and MAT2 both contain "mat", so the search
// order decides which of them is found.
const std::vector<Element> kSchool = {
    {"MAT", "Matemáticas", "M01"},      {"LEN", "Lengua castellana", "L01"},
    {"EDU", "Educación física", "EF1"}, {"HIS", "Historia", "H01"},
    {"MAT2", "Matemáticas II", "M02"},
};

TEST_F(ElementFindTest, EdgeCases) {
  AddSubjects(kSchool);
  // "Lengua castellana" is blank-padded to 35 characters; the code follows.
  const std::string kSpanning = "castellana" + std::string(18, ' ') + "L0";
  struct Case {
    const char* what;
    int cursor;
    const char* text;
    SearchOptions options;
    int position;  // -1: message 258
  };
  // "mat" forward from 0 starts at position 1 and meets MAT2 at 4 before MAT at 0. "HIS  hist"
  // shows that the abbreviation HIS is followed by two blanks before the name. "EF1" from cursor 2
  // is found only after a full wrap. Thirty-one characters exceed the 30-character limit.
  const Case cases[] = {
      {"forward from the cursor", 0, "mat", {}, 4},
      {"upwards from 0 wraps to the last", 0, "mat", {true, false, false}, 4},
      {"upwards skips to the previous", 4, "a", {true, false, false}, 3},
      {"O-N finds o-acute with accents ignored", 0, "ON F", {false, false, true}, 2},
      {"O-N does not find o-acute otherwise", 0, "ON F", {}, -1},
      {"a text spanning the end of the name and the code", 0, kSpanning.c_str(), {}, 1},
      {"the abbreviation runs into the name", 0, "HIS  hist", {}, 3},
      {"only the current element holds it: found last", 2, "EF1", {}, 2},
      {"only the current element holds it, upwards", 2, "EF1", {true, false, false}, 2},
      {"case-sensitive", 0, "matem", {false, true, false}, -1},
      {"no match", 1, "zzz", {}, -1},
      {"empty text", 1, "", {}, -1},
      {"31 characters", 1, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", {}, -1},
  };
  // Each case gets its own prompter, so AskedIds holds only that case's messages.
  for (const Case& c : cases) {
    ScriptedPrompter ui;
    int found = SearchElements(ui, doc_, kSubjects, c.cursor, Cp1252(c.text), c.options);
    EXPECT_EQ(found, c.position) << c.what;
    // A miss asks exactly the not-found message; a hit asks nothing.
    EXPECT_EQ(ui.AskedIds(), c.position < 0 ? std::vector<int>{msg::kNotFound} : std::vector<int>{})
        << c.what;
  }
}

TEST_F(ElementFindTest, SearchesInDisplayOrderAndOnlyTheFirst56Bytes) {
  AddSubjects(kSchool);
  // Show the records in reverse: position p shows record 4 - p.
  for (int p = 0; p < 5; ++p) doc_.SetOrderEntry(kSubjects, p, 4 - p);
  // From position 4 the search wraps to position 0 first. From position 0 it reaches position 4,
  // record 0, before coming back to MAT2.
  EXPECT_EQ(Search(4, "mat"), 0);  // record 4 "MAT2" at position 0
  EXPECT_EQ(Search(0, "mat"), 4);  // record 0 "MAT" at position 4

  // Bytes after the code are not searched.
  uint8_t* record = doc_.RecordAt(kSubjects, 3);
  // Record 3 (HIS) is shown at position 4 - 3 = 1. Offsets 58 and 59 lie past the searched 56
  // bytes, so "QQ" there is never found.
  record[58] = 'Q';
  record[59] = 'Q';
  EXPECT_EQ(Search(0, "QQ"), -1);
  EXPECT_EQ(Search(0, "H01 "), 1);  // the code's trailing blanks are searched
}

TEST_F(ElementFindTest, TeachersIncludeTheFixedFirstRecord) {
  int t = doc_.AddRecord(ui_, kTeachers);
  doc_.TeacherAt(t).SetName("Ana Sin");
  // A reset teacher list already holds a fixed record at index 0 containing "sin prof" without
  // regard to case. Ana Sin is added as record 1.
  EXPECT_EQ(SearchElements(ui_, doc_, kTeachers, 1, Cp1252("sin prof"), {}), 0);
  EXPECT_EQ(SearchElements(ui_, doc_, kTeachers, 0, Cp1252("sin"), {}), 1);
}

// AskGoToPosition asks for a number from 1 to the count, preset to 1, and returns it minus one.
// With "3", a cancel and "99" scripted, the calls give 2, then -1, then 99 clamped to 7, which
// gives 6.
TEST_F(ElementFindTest, GoToAsksANumberInTheRange) {
  ScriptedPrompter ui;
  ui.Type("3").CancelNumber().Type("99");
  EXPECT_EQ(AskGoToPosition(ui, 7), 2);
  EXPECT_EQ(AskGoToPosition(ui, 7), -1);
  EXPECT_EQ(AskGoToPosition(ui, 7), 6);  // clamped to the count
  ASSERT_EQ(ui.NumberDialogs().size(), 3u);
  const NumberRequest& r = ui.NumberDialogs()[0];
  EXPECT_EQ(r.initial, 1);
  EXPECT_EQ(r.lower, 1);
  EXPECT_EQ(r.upper, 7);
  EXPECT_EQ(r.prompt, "Ir a...");
  // A count of 0 returns -1 without opening a dialog.
  EXPECT_EQ(AskGoToPosition(ui, 0), -1);
  EXPECT_EQ(ui.NumberDialogs().size(), 3u);
}

}  // namespace
}  // namespace zekodis
