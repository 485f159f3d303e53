/*
 * Tests TimetableDocument::CheckDisplayOrder. It checks each kind's display order and shows that
 * kind's error message for each broken one. It resets a broken order to the identity and returns a
 * mask of the kinds repaired, with bit 0 for subjects and bit 3 for teachers in these cases. The
 * repair leaves the modified flags cleared. The fixture adds four subjects and two teachers to a
 * reset document that already holds the fixed teacher, so the teachers have three order entries.
 */
#include <gtest/gtest.h>

#include "data_window_fixture.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

class DisplayOrderCheckTest : public DataWindowFixture {
 protected:
  void SetUp() override {
    DataWindowFixture::SetUp();
    AddSubjects(4);
    Add(kTeachers, "ANA");
    Add(kTeachers, "LUIS");
  }
  // Reads the display order back, position by position, as record numbers.
  std::vector<int> Order(int kind) {
    std::vector<int> order;
    for (int p = 0; p < doc.Count(kind); ++p) order.push_back(doc.RecordAtPosition(kind, p));
    return order;
  }
};

TEST_F(DisplayOrderCheckTest, BrokenOrdersShowTheirMessageAndBecomeTheIdentityUnmarked) {
  struct Case {
    std::vector<int> subjects, teachers;
    std::vector<int> messages;
    int repaired;
  };
  // The broken subject orders repeat record 1 or name record 4, which is out of range. The teacher
  // orders break when a record repeats or when position 0 is not record 0. The last case breaks
  // both, so both messages appear in subjects-then-teachers order.
  const Case cases[] = {
      {{3, 1, 0, 2}, {0, 2, 1}, {}, 0},
      {{3, 1, 1, 2}, {0, 2, 1}, {msg::kSubjectOrderError}, 0b0001},
      {{3, 1, 0, 4}, {0, 2, 1}, {msg::kSubjectOrderError}, 0b0001},
      {{3, 1, 0, 2}, {1, 0, 2}, {msg::kTeacherOrderError}, 0b1000},  // position 0 not record 0
      {{0, 0, 0, 0}, {0, 1, 1}, {msg::kSubjectOrderError, msg::kTeacherOrderError}, 0b1001},
  };
  for (const Case& c : cases) {
    SetOrder(kSubjects, c.subjects);
    SetOrder(kTeachers, c.teachers);
    // Clearing the flags first lets the check below show that the repair marks nothing as
    // modified.
    doc.modified.set_word(0);
    // A fresh prompter for each case keeps AskedIds limited to that case's messages.
    ScriptedPrompter prompter;
    EXPECT_EQ(doc.CheckDisplayOrder(prompter), c.repaired);
    EXPECT_EQ(prompter.AskedIds(), c.messages);
    EXPECT_EQ(doc.modified.word(), 0u);
    EXPECT_EQ(Order(kSubjects), (c.repaired & 1) ? std::vector<int>({0, 1, 2, 3}) : c.subjects);
    EXPECT_EQ(Order(kTeachers), (c.repaired & 8) ? std::vector<int>({0, 1, 2}) : c.teachers);
  }
}

TEST_F(DisplayOrderCheckTest, RepairKeepsTheUpperBitsOfTheOrderWords) {
  // Sets the upper bits of record 1's order word, then breaks the order. The repair must rewrite
  // only the entry and keep those bits.
  doc.RecordAt(kSubjects, 1)[57] = 0xF0;  // upper 4 bits set, entry 0
  SetOrder(kSubjects, {0, 0, 2, 3});
  EXPECT_FALSE(doc.DisplayOrderValid(kSubjects));
  doc.CheckDisplayOrder(ui);
  EXPECT_EQ(doc.RecordAt(kSubjects, 1)[57] & 0xF0, 0xF0);
  EXPECT_EQ(doc.RecordAtPosition(kSubjects, 1), 1);
  EXPECT_TRUE(doc.DisplayOrderValid(kSubjects));
}

}  // namespace
}  // namespace zekodis
