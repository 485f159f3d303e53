/*
 * Fills in the ready subjects snapshot field by field; fields not set here keep the values
 * DataMenuSnapshot gives them by default.
 */
#include "support/data_menu_snapshots.h"

#include "database/element_kind.h"
#include "datawin/data_layout.h"

namespace zekodis {

DataMenuSnapshot ReadySubjectsSnapshot() {
  DataMenuSnapshot s;
  s.kind = kSubjects;
  s.count = 10;
  s.capacity = 4092;
  s.currentPosition = 2;
  s.currentFieldId = kFieldName;
  s.hasFileName = true;
  s.undoAvailable = true;
  s.canWiden = s.canNarrow = s.canRaise = s.canLower = true;
  s.currentHasColourSlot = true;
  s.inSortOrder = true;
  s.firstSortKeyDefined = true;
  return s;
}

}  // namespace zekodis
