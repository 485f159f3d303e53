/*
 * Enable and check rules of the data windows' commands, each a pure function of a DataMenuSnapshot
 * taken when a menu opens. Most combine the moving flag with two shared tests: whether any row
 * lies at or after the first editable position, and whether the cursor does. Others just return a
 * flag the window computed into the snapshot.
 */
#include "datawin/data_menu.h"

#include "database/element_kind.h"
#include "datawin/data_layout.h"

namespace zekodis::data_rules {
namespace {

// With count 5 and firstEditablePosition 2, positions 2..4 are editable and the result is true;
// with count 2 it is false.
bool EditableRows(const DataMenuSnapshot& s) {
  return s.count > s.firstEditablePosition;
}
// No cursor (-1) fails regardless of firstEditablePosition.
bool CursorEditable(const DataMenuSnapshot& s) {
  return s.currentPosition >= 0 && s.currentPosition >= s.firstEditablePosition;
}

}  // namespace

// The size limits are decided by the window; these four only report its flags.
bool CanWiden(const DataMenuSnapshot& s) {
  return s.canWiden;
}
bool CanNarrow(const DataMenuSnapshot& s) {
  return s.canNarrow;
}
bool CanRaise(const DataMenuSnapshot& s) {
  return s.canRaise;
}
bool CanLower(const DataMenuSnapshot& s) {
  return s.canLower;
}
bool HasFileName(const DataMenuSnapshot& s) {
  return s.hasFileName;
}
bool NotMoving(const DataMenuSnapshot& s) {
  return !s.moving;
}
bool NotMovingWithEditableRows(const DataMenuSnapshot& s) {
  return !s.moving && EditableRows(s);
}
bool NotMovingWithColourSlot(const DataMenuSnapshot& s) {
  return !s.moving && s.currentHasColourSlot;
}
bool NotMovingOnEditable(const DataMenuSnapshot& s) {
  return !s.moving && CursorEditable(s);
}
bool HasTwoElements(const DataMenuSnapshot& s) {
  return s.count >= 2;
}
bool CanInsert(const DataMenuSnapshot& s) {
  // Insert needs free capacity as well as an editable cursor, outside a move.
  return !s.moving && s.count < s.capacity && CursorEditable(s);
}
bool OnEditable(const DataMenuSnapshot& s) {
  return CursorEditable(s);
}
bool NotMovingInSortOrder(const DataMenuSnapshot& s) {
  return !s.moving && s.inSortOrder;
}
bool NotMovingWithFirstKey(const DataMenuSnapshot& s) {
  return !s.moving && s.firstSortKeyDefined;
}
bool InSortOrderWithTwo(const DataMenuSnapshot& s) {
  return s.inSortOrder && s.count >= 2;
}
bool NotMovingInSortOrderWithTwo(const DataMenuSnapshot& s) {
  return !s.moving && InSortOrderWithTwo(s);
}
bool HasEditableRows(const DataMenuSnapshot& s) {
  return EditableRows(s);
}
bool NotMovingWithSelection(const DataMenuSnapshot& s) {
  return !s.moving && s.selectionShown;
}
bool CanRecoverCurrentSelection(const DataMenuSnapshot& s) {
  // Offered only while no selection is shown, since recovering would replace it.
  return !s.moving && s.storedCurrentSelection && !s.selectionShown;
}
bool NotAtFirst(const DataMenuSnapshot& s) {
  // With no cursor (-1), NotAtFirst is false, while NotAtLast below is true as soon as there are
  // elements.
  return s.count > 0 && s.currentPosition > 0;
}
bool NotAtLast(const DataMenuSnapshot& s) {
  return s.count > 0 && s.currentPosition < s.count - 1;
}
bool TeachersNotMovingWithTwo(const DataMenuSnapshot& s) {
  return s.kind == kTeachers && !s.moving && s.count >= 2;
}
bool CanChangeCase(const DataMenuSnapshot& s) {
  // Case change applies only to the abbreviation and name fields, and only on an editable element.
  bool textField = s.currentFieldId == kFieldAbbreviation || s.currentFieldId == kFieldName;
  return !s.moving && textField && CursorEditable(s);
}
bool SubjectsWithEditableRows(const DataMenuSnapshot& s) {
  return s.kind == kSubjects && EditableRows(s);
}
bool SubjectsNotMovingWithEditableRows(const DataMenuSnapshot& s) {
  return !s.moving && SubjectsWithEditableRows(s);
}
bool TeachersNotMovingWithEditableRows(const DataMenuSnapshot& s) {
  return s.kind == kTeachers && !s.moving && EditableRows(s);
}
bool NotMovingWithCursor(const DataMenuSnapshot& s) {
  return !s.moving && s.currentPosition >= 0;
}
bool NotMovingWithElements(const DataMenuSnapshot& s) {
  return !s.moving && s.count > 0;
}
bool NotMovingWithRoom(const DataMenuSnapshot& s) {
  return !s.moving && s.count < s.capacity;
}
bool NotMovingWithUndo(const DataMenuSnapshot& s) {
  return !s.moving && s.undoAvailable;
}

bool NamesOn(const DataMenuSnapshot& s) {
  return s.namesFlag;
}
bool NoReorderOnEntryOn(const DataMenuSnapshot& s) {
  return s.noReorderOnEntry;
}
bool TooltipsOn(const DataMenuSnapshot& s) {
  return s.tooltipsOn;
}
bool SkipAddConfirmationOn(const DataMenuSnapshot& s) {
  return s.skipAddConfirmation;
}
bool AddModeDragOn(const DataMenuSnapshot& s) {
  // addMode 0 checks neither add-mode item; 1 checks the drag mode and 2 the pattern mode.
  return s.addMode == 1;
}
bool AddModePatternOn(const DataMenuSnapshot& s) {
  return s.addMode == 2;
}

}  // namespace zekodis::data_rules
