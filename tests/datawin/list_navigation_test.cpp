/*
 * Checks the list-navigation helpers against a column-major grid of 4 rows, and the type-ahead
 * search over a loaded document. NavigateList takes a key, a state of {position, first visible
 * column, Shift, Ctrl} and the geometry. It returns the new position, whether it moved, a column
 * to scroll to (-1 for none) and the positions whose marks flip. ClickToggledPositions gives the
 * same flips for a mouse click. TypeAheadPosition returns the next display position after the
 * cursor, wrapping, whose element starts with the typed character compared upper-cased, or -1.
 */
#include "datawin/list_navigation.h"

#include <gtest/gtest.h>

#include "data_window_fixture.h"
#include "shell/codepage.h"

namespace zekodis {
namespace {

// 4 rows, 3 columns visible (page 12), 30 elements: columns needed 9, scroll maximum 6.
ListGeometry Grid(int count = 30) {
  // The last argument is the element count, so Grid(0) gives an empty list with the same 4 by 3
  // page.
  return ComputeListGeometry(300, 100, 100, 25, 8, count);
}

TEST(ListNavigationTest, EveryKey) {
  // scrollTo is -1 when no scroll is asked. A horizontal key scrolls only when the cursor cannot
  // move further in that direction.
  struct Case {
    ListKey key;
    int position, firstColumn;
    bool ctrl;
    int expected, scrollTo;
  };
  // Positions run down a column first, so Left and Right step by 4 (9 to 5, 9 to 13) and a page is
  // 12 (20 to 8). Home and End use the visible page: first column 2 gives 2*4 = 8 and (2+3)*4-1 =
  // 19. With first column 6 the last visible position would be 35, so End clamps it to 29.
  const Case cases[] = {
      {ListKey::kUp, 5, 0, false, 4, -1},         {ListKey::kUp, 0, 0, false, 0, -1},
      {ListKey::kDown, 5, 0, false, 6, -1},       {ListKey::kDown, 29, 0, false, 29, -1},
      {ListKey::kLeft, 9, 0, false, 5, -1},       {ListKey::kLeft, 2, 0, false, 0, -1},
      {ListKey::kLeft, 0, 3, false, 0, 2},   // nothing to move: scroll one column left
      {ListKey::kLeft, 0, 0, false, 0, -1},  // not scrolled: nothing
      {ListKey::kRight, 9, 0, false, 13, -1},     {ListKey::kRight, 27, 0, false, 29, -1},
      {ListKey::kRight, 29, 4, false, 29, 5},   // scroll one column right
      {ListKey::kRight, 29, 6, false, 29, -1},  // at the scroll maximum
      {ListKey::kPageUp, 20, 0, false, 8, -1},    {ListKey::kPageUp, 5, 0, false, 0, -1},
      {ListKey::kPageUp, 20, 0, true, 0, -1},     {ListKey::kPageDown, 5, 0, false, 17, -1},
      {ListKey::kPageDown, 25, 0, false, 29, -1}, {ListKey::kPageDown, 5, 0, true, 29, -1},
      {ListKey::kHome, 20, 2, false, 8, -1},      {ListKey::kEnd, 9, 2, false, 19, -1},
      {ListKey::kEnd, 9, 6, false, 29, -1},    // last visible position beyond the count
      {ListKey::kHome, 29, 8, false, 29, -1},  // first visible position beyond the count
  };
  const ListGeometry g = Grid();
  for (const Case& c : cases) {
    const ListKeyResult r = NavigateList(c.key, {c.position, c.firstColumn, false, c.ctrl}, g);
    // The key is cast to int only to label a failure.
    EXPECT_EQ(r.position, c.expected) << static_cast<int>(c.key) << " from " << c.position;
    EXPECT_EQ(r.moved, c.expected != c.position) << static_cast<int>(c.key);
    EXPECT_EQ(r.scrollTo, c.scrollTo) << static_cast<int>(c.key) << " from " << c.position;
  }
}

TEST(ListNavigationTest, ShiftTogglesFromTheOldCursorUpToTheNewOneAndCtrlTheOldCursor) {
  const ListGeometry g = Grid();
  // Shift flips the old cursor and each position up to, but not including, the new one. Right from
  // 5 lands on 9 and flips 5 to 8.
  EXPECT_EQ(NavigateList(ListKey::kRight, {5, 0, true, false}, g).toggled,
            (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(NavigateList(ListKey::kLeft, {5, 0, true, false}, g).toggled,
            (std::vector<int>{5, 4, 3, 2}));
  EXPECT_EQ(NavigateList(ListKey::kDown, {3, 0, false, true}, g).toggled, (std::vector<int>{3}));
  // Ctrl with Page Down jumps to the end without flipping the old cursor, unlike Ctrl with Down.
  EXPECT_TRUE(NavigateList(ListKey::kPageDown, {3, 0, false, true}, g).toggled.empty());
  // At position 0 Up cannot move, so Shift flips nothing.
  EXPECT_TRUE(NavigateList(ListKey::kUp, {0, 0, true, false}, g).toggled.empty());
}

TEST(ListNavigationTest, AClickTogglesTheRangeWithShiftAndTheOldCursorWithCtrl) {
  struct Case {
    int old, position;
    bool shift, ctrl;
    std::vector<int> toggled;
  };
  // A click flips the same range as a Shift key, excluding the clicked position. An old cursor of
  // -1 means nothing was focused.
  const Case cases[] = {
      {2, 5, true, false, {2, 3, 4}}, {5, 2, true, false, {5, 4, 3}},
      {5, 2, true, true, {5, 4, 3}},  // Shift wins over Ctrl
      {5, 2, false, true, {5}},       {5, 2, false, false, {}},
      {4, 4, true, false, {}},                                   // the cursor stays: nothing flips
      {4, 4, false, true, {}},        {-1, 3, true, false, {}},  // no cursor before the click
      {-1, 3, false, true, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClickToggledPositions(c.old, c.position, c.shift, c.ctrl), c.toggled)
        << c.old << "->" << c.position << " shift " << c.shift << " ctrl " << c.ctrl;
  }
}

TEST(ListNavigationTest, AnEmptyListHasNoCursor) {
  // An empty list keeps the cursor at -1 whatever the key and modifiers.
  const ListKeyResult r = NavigateList(ListKey::kDown, {-1, 0, true, false}, Grid(0));
  EXPECT_EQ(r.position, -1);
  EXPECT_FALSE(r.moved);
  EXPECT_TRUE(r.toggled.empty());
}

class TypeAheadTest : public DataWindowFixture {};

TEST_F(TypeAheadTest, NextMatchAfterTheCursorWrappingUpperCased) {
  for (const char* a : {"MAT", "LEN", "mus", "HIS", "ÉTI"}) Add(kSubjects, Cp1252(a));
  // Position p shows the record at order entry p, so position 2 holds "mus" and position 4 holds
  // "MAT".
  SetOrder(kSubjects, {4, 3, 2, 1, 0});  // shown: ÉTI HIS mus LEN MAT
  struct Case {
    int position;
    char ch;
    int expected;
  };
  // The search starts after the cursor, so from 2 'M' skips mus and finds MAT at 4. From 4 it
  // wraps back to 2. The Cp1252 é is upper-cased to É and matches position 0.
  const Case cases[] = {
      {0, 'm', 2},
      {2, 'M', 4},
      {4, 'm', 2},   // wraps
      {3, 'l', 3},   // the only match is the cursor's own: stays
      {1, 'z', -1},  // no match
      {1, Cp1252("é")[0], 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypeAheadPosition(doc, kSubjects, c.position, c.ch), c.expected)
        << c.position << " " << c.ch;
  }
}

TEST_F(TypeAheadTest, TeacherOneAtPositionZeroIsReachedByKeysButHasNoLetter) {
  Add(kTeachers, "ANA");
  Add(kTeachers, "LUIS");
  // The added teachers take positions 1 and 2 behind teacher 1 at position 0.
  EXPECT_EQ(TypeAheadPosition(doc, kTeachers, 2, 'a'), 1);
  // Teacher 1's abbreviation is blank, so a space finds it.
  EXPECT_EQ(TypeAheadPosition(doc, kTeachers, 1, ' '), 0);  // blank abbreviation of teacher 1
  const ListGeometry g = ComputeListGeometry(300, 100, 100, 25, 8, doc.Count(kTeachers));
  EXPECT_EQ(NavigateList(ListKey::kUp, {1, 0, false, false}, g).position, 0);
  // Ctrl with Page Up from position 2 reaches position 0.
  EXPECT_EQ(NavigateList(ListKey::kPageUp, {2, 0, false, true}, g).position, 0);
}

}  // namespace
}  // namespace zekodis
