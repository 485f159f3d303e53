#include "datawin/enter_direction.h"

#include <gtest/gtest.h>

#include "datawin/data_menu.h"

namespace zekodis {
namespace {

TEST(EnterDirectionTest, EnterActsByWhereTheFocusIsAndTheFlag) {
  struct Case {
    EnterSituation s;
    EnterAction action;
  } cases[] = {
      {{.moving = true, .hasElement = true, .focusInField = true}, EnterAction::kCarryOutMove},
      {{.onFixedElement = true, .hasElement = true, .focusInList = true},
       EnterAction::kFixedElement},
      {{.hasElement = false, .focusInList = true}, EnterAction::kNothing},
      {{.hasElement = true, .focusInList = true}, EnterAction::kEnterField},
      {{.hasElement = true, .focusInField = true}, EnterAction::kAdvance},
      // A chooser closed with Enter: the direction applies wherever the focus came back to.
      {{.hasElement = true, .focusInList = true, .enterAdvances = true}, EnterAction::kAdvance},
      {{.hasElement = true, .enterAdvances = true}, EnterAction::kAdvance},
      {{.hasElement = true}, EnterAction::kNothing},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(DecideEnter(cases[i].s), cases[i].action) << i;
  }
}

// Six elements (teachers: the first fixed), seven fields.
TEST(EnterDirectionTest, TheDirectionMovesTheCursorAndTheField) {
  struct Case {
    int direction, position, firstEditable, field;
    EnterAdvance expected;
  } cases[] = {
      {kEnterNone, 3, 0, 2, {3, 2, false}},
      {kEnterNorth, 3, 0, 2, {2, 2, true}},
      {kEnterNorth, 1, 1, 2, {1, 2, false}},  // teacher 1 is not reached
      {kEnterNorth, 1, 0, 2, {0, 2, true}},
      {kEnterSouth, 3, 0, 4, {4, 4, true}},
      {kEnterSouth, 5, 0, 4, {5, 4, false}},  // the last element
      {kEnterEast, 3, 0, 2, {3, 3, true}},
      {kEnterEast, 3, 0, 6, {4, 0, true}},  // wraps to the first field one down
      {kEnterEast, 5, 0, 6, {5, 6, false}},
      {kEnterWest, 3, 0, 2, {3, 1, true}},
      {kEnterWest, 3, 0, 0, {2, 6, true}},  // wraps to the last field one up
      {kEnterWest, 1, 1, 0, {1, 0, false}},
  };
  for (const Case& c : cases) {
    EnterAdvance a =
        AdvanceByEnterDirection(c.direction, c.position, 6, c.firstEditable, c.field, 7);
    EXPECT_EQ(a.position, c.expected.position)
        << c.direction << " " << c.position << " " << c.field;
    EXPECT_EQ(a.field, c.expected.field) << c.direction << " " << c.position << " " << c.field;
    EXPECT_EQ(a.focusField, c.expected.focusField) << c.direction << " " << c.position;
  }
}

}  // namespace
}  // namespace zekodis
