/*
 * Tests the commands that move elements within a kind's display order: MoveElementTo, with and
 * without a shown selection, and GatherSelection. The fixture builds a document whose records are
 * named by single letters and reads the display order back as a letter string, showing teacher 1,
 * whose first byte is blank, as "*". A move is expected to cancel the sorted order, set the
 * to-save and environment flags, and leave teacher 1 at position 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datawin/element_moves.h"
#include "datawin/sort_keys.h"
#include "shell/messages.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// Elements named by letters in record order: "abcdef...".
class SortMovesTest : public ::testing::Test {
 protected:
  void Make(int kind, const std::string& letters) {
    ASSERT_TRUE(doc.ResetDocument(ui, true));
    for (char c : letters) {
      int r = doc.AddRecord(ui, kind);
      RecordView(doc.RecordAt(kind, r)).SetAbbreviation(std::string(1, c));
    }
    // Flags are cleared after the build, so a test sees only what the command itself sets.
    doc.modified.set_word(0);
  }
  // The list as letters; teacher 1 shows as "*".
  std::string Shown(int kind) {
    std::string s;
    for (int p = 0; p < doc.Count(kind); ++p) {
      char c = static_cast<char>(doc.RecordAt(kind, doc.RecordAtPosition(kind, p))[0]);
      s += c == ' ' ? '*' : c;
    }
    return s;
  }
  int RecordOf(int kind, char letter) {
    for (int r = 0; r < doc.Count(kind); ++r) {
      if (doc.RecordAt(kind, r)[0] == letter) return r;
    }
    return -1;
  }
  void Select(int kind, const std::string& letters) {
    // Sets bit 0 of byte 168, the mark of selection 0, on each named record.
    for (char c : letters) doc.RecordAt(kind, RecordOf(kind, c))[168] |= 1;
  }

  ScriptedPrompter ui;
  TimetableDocument doc;
};

TEST_F(SortMovesTest, MovingOneElementShiftsThoseBetween) {
  struct Case {
    char moving;
    int destination;
    const char* expected;
  } cases[] = {{'b', 4, "acdebf"}, {'e', 1, "aebcdf"}, {'a', 5, "bcdefa"}, {'f', -3, "fabcde"}};
  for (const Case& c : cases) {
    Make(kSubjects, "abcdef");
    RecordSelection none(doc, kSubjects, false);
    int cursor =
        MoveElementTo(doc, ui, kSubjects, RecordOf(kSubjects, c.moving), c.destination, none);
    EXPECT_EQ(Shown(kSubjects), c.expected);
    EXPECT_EQ(cursor, std::max(c.destination, 0));
    EXPECT_TRUE(IsOrderCancelled(doc, kSubjects));
    EXPECT_EQ(doc.modified.word(), ModifiedFlags::kToSave | ModifiedFlags::kEnvironment);
  }
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST_F(SortMovesTest, MovingOntoItselfStillCancelsTheOrder) {
  Make(kSubjects, "abc");
  RecordSelection none(doc, kSubjects, false);
  EXPECT_EQ(MoveElementTo(doc, ui, kSubjects, 1, 1, none), 1);
  EXPECT_EQ(Shown(kSubjects), "abc");
  EXPECT_TRUE(IsOrderCancelled(doc, kSubjects));
  EXPECT_EQ(doc.modified.word(), ModifiedFlags::kToSave | ModifiedFlags::kEnvironment);
}

TEST_F(SortMovesTest, TeacherOneNeitherMovesNorIsDisplaced) {
  Make(kTeachers, "abc");
  RecordSelection none(doc, kTeachers, false);
  // A move to position 0 lands at 1, because teacher 1 keeps position 0. Moving teacher 1 itself
  // returns -1 and changes nothing.
  EXPECT_EQ(MoveElementTo(doc, ui, kTeachers, RecordOf(kTeachers, 'c'), 0, none), 1);
  EXPECT_EQ(Shown(kTeachers), "*cab");
  EXPECT_EQ(MoveElementTo(doc, ui, kTeachers, 0, 3, none), -1);
  EXPECT_EQ(Shown(kTeachers), "*cab");
}

TEST_F(SortMovesTest, SelectionMovesWithTheElementOnYes) {
  Make(kSubjects, "abcdefgh");
  Select(kSubjects, "bg");
  RecordSelection shown(doc, kSubjects, true);
  ui.Answer(kAnswerYes);
  // 'c' is carried to 'e' (position 4): b and c gather after e, then g joins them.
  EXPECT_EQ(MoveElementTo(doc, ui, kSubjects, RecordOf(kSubjects, 'c'), 4, shown), 4);
  // The returned cursor 4 is where c ends, and after moving the selection it is no longer shown.
  EXPECT_EQ(Shown(kSubjects), "adebcgfh");
  EXPECT_FALSE(shown.IsShown());
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{msg::kMoveSelectionQuestion}));
  EXPECT_EQ(ui.Boxes()[0].style, kBoxYesNo | kBoxQuestionNoDefault);
}

TEST_F(SortMovesTest, SelectionStaysBehindOnNoOrOntoASelectedElement) {
  Make(kSubjects, "abcdef");
  Select(kSubjects, "be");
  RecordSelection shown(doc, kSubjects, true);
  ui.Answer(kAnswerNo);
  // Answering No moves only a. The second move targets position 0, which holds selected b, so no
  // question is asked and only one id is ever asked.
  MoveElementTo(doc, ui, kSubjects, RecordOf(kSubjects, 'a'), 3, shown);
  EXPECT_EQ(Shown(kSubjects), "bcdaef");
  EXPECT_TRUE(shown.IsShown());
  MoveElementTo(doc, ui, kSubjects, RecordOf(kSubjects, 'f'), 0, shown);
  EXPECT_EQ(Shown(kSubjects), "fbcdae");
  EXPECT_EQ(ui.AskedIds().size(), 1u);
}

TEST_F(SortMovesTest, GatheringTheSelectionFirstOrLast) {
  Make(kTeachers, "abcdef");
  Select(kTeachers, "be");
  RecordSelection shown(doc, kTeachers, true);
  int current = RecordOf(kTeachers, 'd');
  // The selected b and e gather with the current d in display order, b d e, after teacher 1: first
  // when the flag is false, last when it is true.
  EXPECT_TRUE(GatherSelection(doc, kTeachers, false, shown, current));
  EXPECT_EQ(Shown(kTeachers), "*bdeacf");
  EXPECT_TRUE(IsOrderCancelled(doc, kTeachers));
  EXPECT_TRUE(GatherSelection(doc, kTeachers, true, shown, current));
  EXPECT_EQ(Shown(kTeachers), "*acfbde");

  doc.modified.set_word(0);
  // The group is already last, so nothing moves, false is returned and no flag is set.
  EXPECT_FALSE(GatherSelection(doc, kTeachers, true, shown, current));
  EXPECT_EQ(doc.modified.word(), 0u);
}

}  // namespace
}  // namespace zekodis
