// Dragging a row in the reorder dialogs: when a press becomes a drag, and what a drop does, on
// short lists whose outcome is worked out by hand.
#include "datawin/code_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/messages.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// Rows named by the letters of `names` (one letter each) at the first positions, blanks after,
// and the fixed last row.
CodeArrangement Letters(LabelListKind list, const std::string& names) {
  // Type lists have kTypeRows rows and level lists kLevelRows; either way the last row is fixed.
  const int count = list == LabelListKind::kTypes ? kTypeRows : kLevelRows;
  std::vector<LabelRow> rows(count);
  for (size_t i = 0; i < names.size(); ++i) rows[i] = {std::string(1, names[i]), "x"};
  rows.back() = {"FIC", "FICTICIOS"};
  return CodeArrangement(list, rows);
}

// Concatenates the first n abbreviations, so an order reads at a glance as a string like
// "ACDBEFG".
std::string Order(const CodeArrangement& a, int n) {
  std::string text;
  for (int p = 0; p < n; ++p) text += a.rows()[p].abbreviation;
  return text;
}

// map()[p] is the original position of the row now at p.
std::vector<int> Map(const CodeArrangement& a, int n) {
  return std::vector<int>(a.map().begin(), a.map().begin() + n);
}

// A selection over all level rows, with only the given positions set.
std::vector<bool> Selecting(std::initializer_list<int> positions) {
  std::vector<bool> selected(kLevelRows, false);
  for (int p : positions) selected[p] = true;
  return selected;
}

struct DropCase {
  const char* name;
  std::vector<bool> selected;
  int dragged;
  int target;
  std::vector<int> answers;  // scripted answers to the boxes
  DropOutcome outcome;
  std::vector<int> asked;  // message ids of the boxes shown
  std::string order;       // the first seven rows afterwards
  std::vector<int> map;    // their original positions
};

class DropDraggedRowTest : public ::testing::TestWithParam<DropCase> {};

// Besides the order and map, each case checks that every scripted answer was used and that the
// fixed row 62 stayed in place, mapped to itself.
TEST_P(DropDraggedRowTest, MovesAsWorkedOut) {
  const DropCase& c = GetParam();
  CodeArrangement a = Letters(LabelListKind::kLevels, "ABCDEFG");
  ScriptedPrompter ui;
  for (int answer : c.answers) ui.Answer(answer);
  EXPECT_EQ(DropDraggedRow(a, c.dragged, c.target, c.selected, ui), c.outcome);
  EXPECT_EQ(ui.AskedIds(), c.asked);
  // Zero means the code asked exactly as many boxes as the case scripted answers for.
  EXPECT_EQ(ui.UnusedAnswers(), 0u);
  EXPECT_EQ(Order(a, 7), c.order);
  EXPECT_EQ(Map(a, 7), c.map);
  EXPECT_EQ(a.rows()[62].abbreviation, "FIC");
  EXPECT_EQ(a.map()[62], 62);
}

// The yes/no box shown before a whole selection is moved.
const int kAsk = msg::kMoveSelectionQuestion;

// Worked cases on ABCDEFG. Dragging B (1) onto D (3) gives ACDBEFG, with C and D shifting back a
// place. The question is asked only when the dragged row belongs to, or joins, a selection of more
// than one row and the target is not selected. A drop onto itself, onto the fixed row 62, from row
// 62 or onto no row (-1) does nothing.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropDraggedRowTest,
    ::testing::Values(
        DropCase{"ForwardShiftsTheRowsBetweenBack",
                 {},
                 1,
                 3,
                 {},
                 DropOutcome::kRowMoved,
                 {},
                 "ACDBEFG",
                 {0, 2, 3, 1, 4, 5, 6}},
        DropCase{"BackwardShiftsTheRowsBetweenOn",
                 {},
                 4,
                 1,
                 {},
                 DropOutcome::kRowMoved,
                 {},
                 "AEBCDFG",
                 {0, 4, 1, 2, 3, 5, 6}},
        // A and C before the target D gather just before it, G after it just after it.
        DropCase{"YesGathersTheSelectionAroundTheTarget",
                 Selecting({0, 2, 6}),
                 6,
                 3,
                 {kAnswerYes},
                 DropOutcome::kSelectionMoved,
                 {kAsk},
                 "BACDGEF",
                 {1, 0, 2, 3, 6, 4, 5}},
        DropCase{"NoMovesOnlyTheDraggedRow",
                 Selecting({0, 2, 6}),
                 6,
                 3,
                 {kAnswerNo},
                 DropOutcome::kRowMoved,
                 {kAsk},
                 "ABCGDEF",
                 {0, 1, 2, 6, 3, 4, 5}},
        // F was not selected: it goes with A and B, after the target as it came from after it.
        DropCase{"TheDraggedRowJoinsTheSelection",
                 Selecting({0, 1}),
                 5,
                 3,
                 {kAnswerYes},
                 DropOutcome::kSelectionMoved,
                 {kAsk},
                 "CABDFEG",
                 {2, 0, 1, 3, 5, 4, 6}},
        DropCase{"ATargetInTheSelectionMovesOnlyTheDraggedRow",
                 Selecting({0, 2, 3}),
                 0,
                 2,
                 {},
                 DropOutcome::kRowMoved,
                 {},
                 "BCADEFG",
                 {1, 2, 0, 3, 4, 5, 6}},
        DropCase{"OneSelectedRowAsksNothing",
                 Selecting({1}),
                 1,
                 3,
                 {},
                 DropOutcome::kRowMoved,
                 {},
                 "ACDBEFG",
                 {0, 2, 3, 1, 4, 5, 6}},
        DropCase{"TheRowOnItselfStaysWithoutAQuestion",
                 Selecting({0, 2}),
                 4,
                 4,
                 {},
                 DropOutcome::kNothing,
                 {},
                 "ABCDEFG",
                 {0, 1, 2, 3, 4, 5, 6}},
        DropCase{"TheFixedLastRowIsNoTarget",
                 Selecting({0, 2}),
                 4,
                 62,
                 {},
                 DropOutcome::kNothing,
                 {},
                 "ABCDEFG",
                 {0, 1, 2, 3, 4, 5, 6}},
        DropCase{"TheFixedLastRowIsNotDragged",
                 Selecting({0, 2}),
                 62,
                 1,
                 {},
                 DropOutcome::kNothing,
                 {},
                 "ABCDEFG",
                 {0, 1, 2, 3, 4, 5, 6}},
        DropCase{"NoRowUnderThePointer",
                 {},
                 2,
                 -1,
                 {},
                 DropOutcome::kNothing,
                 {},
                 "ABCDEFG",
                 {0, 1, 2, 3, 4, 5, 6}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// In a type list, row 15 is fixed: it can be neither dragged nor a target. Row 14 is the last
// place a row can go, so A moves there and B..O shift back, all without a question.
TEST(DropDraggedRow, TheLastTypeNeverMovesAndTheOthersDo) {
  CodeArrangement a = Letters(LabelListKind::kTypes, "ABCDEFGHIJKLMNO");
  ScriptedPrompter ui;
  EXPECT_EQ(DropDraggedRow(a, 15, 0, {}, ui), DropOutcome::kNothing);
  EXPECT_EQ(DropDraggedRow(a, 0, 15, {}, ui), DropOutcome::kNothing);
  EXPECT_TRUE(IsIdentity(a.map()));
  EXPECT_EQ(DropDraggedRow(a, 0, 14, {}, ui), DropOutcome::kRowMoved);
  EXPECT_EQ(Order(a, 15), "BCDEFGHIJKLMNOA");
  EXPECT_EQ(a.rows()[15].name, "FICTICIOS");
  EXPECT_TRUE(ui.AskedIds().empty());
}

// Every row but the fixed last one can be dragged; -1, meaning no row, cannot.
TEST(IsDraggableRow, AllButTheLast) {
  CodeArrangement levels = Letters(LabelListKind::kLevels, "A");
  EXPECT_TRUE(IsDraggableRow(levels, 0));
  EXPECT_TRUE(IsDraggableRow(levels, 61));
  EXPECT_FALSE(IsDraggableRow(levels, 62));
  EXPECT_FALSE(IsDraggableRow(levels, -1));
  CodeArrangement types = Letters(LabelListKind::kTypes, "A");
  EXPECT_TRUE(IsDraggableRow(types, 14));
  EXPECT_FALSE(IsDraggableRow(types, 15));
}

struct MoveCase {
  int dx;
  int dy;
  int charWidth;
  int lineHeight;
  bool drag;
};

class IsDragMoveTest : public ::testing::TestWithParam<MoveCase> {};

// A move counts as a drag only when |dx| exceeds half the character width or |dy| exceeds half the
// line height. The comparison is strict against the exact half, so 4 of 8 is not a drag while 4 of
// 7 is.
TEST_P(IsDragMoveTest, MoreThanHalfACharacterOrHalfALine) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(IsDragMove(c.dx, c.dy, c.charWidth, c.lineHeight), c.drag)
      << c.dx << "," << c.dy << " in " << c.charWidth << "x" << c.lineHeight;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, IsDragMoveTest,
    ::testing::Values(MoveCase{0, 0, 8, 13, false}, MoveCase{4, 0, 8, 13, false},  // exactly half
                      MoveCase{5, 0, 8, 13, true}, MoveCase{-5, 0, 8, 13, true},
                      MoveCase{4, 6, 8, 13, false},  // 6 < 6.5
                      MoveCase{0, 7, 8, 13, true}, MoveCase{0, -7, 8, 13, true},
                      MoveCase{3, 0, 7, 13, false},  // 3 < 3.5
                      MoveCase{4, 0, 7, 13, true}));

}  // namespace
}  // namespace zekodis
