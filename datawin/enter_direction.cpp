/*
 * Decides what Enter does in the data window from the window's situation, and where the Enter
 * direction takes the cursor and the current field after an edit; both functions depend only on
 * their arguments.
 */
#include "datawin/enter_direction.h"

#include "datawin/data_menu.h"

namespace zekodis {

// The checks run in priority order: a move in progress wins, then the fixed element, and the focus
// flags count only when there is an element.
EnterAction DecideEnter(const EnterSituation& s) {
  if (s.moving) return EnterAction::kCarryOutMove;
  if (s.onFixedElement) return EnterAction::kFixedElement;
  if (!s.hasElement) return EnterAction::kNothing;
  if (s.enterAdvances || s.focusInField) return EnterAction::kAdvance;
  if (s.focusInList) return EnterAction::kEnterField;
  return EnterAction::kNothing;
}

EnterAdvance AdvanceByEnterDirection(int direction, int position, int count, int firstEditable,
                                     int field, int fieldCount) {
  // stay keeps the position and field with focusField false; it is returned at an edge and for an
  // unknown direction.
  const EnterAdvance stay{position, field, false};
  const bool canGoUp = position - 1 >= firstEditable;
  const bool canGoDown = position + 1 < count;
  switch (direction) {
    case kEnterNorth:
      return canGoUp ? EnterAdvance{position - 1, field, true} : stay;
    case kEnterSouth:
      return canGoDown ? EnterAdvance{position + 1, field, true} : stay;
    case kEnterEast:
      if (field + 1 < fieldCount) return {position, field + 1, true};
      // Example: east on the last of 4 fields at position 2 of 5 gives position 3, field 0.
      return canGoDown ? EnterAdvance{position + 1, 0, true} : stay;
    case kEnterWest:
      if (field > 0) return {position, field - 1, true};
      return canGoUp ? EnterAdvance{position - 1, fieldCount - 1, true} : stay;
    default:
      return stay;
  }
}

}  // namespace zekodis
