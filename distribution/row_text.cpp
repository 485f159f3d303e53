/*
 * Builds the fixed-form texts that name elements and departments from a TimetableDocument.
 */
#include "distribution/row_text.h"

#include <cstdio>

#include "database/colour_slots.h"
#include "database/timetable_document.h"
#include "distribution/distribution_table.h"
#include "shell/messages.h"

namespace zekodis {

std::string ShortText(const TimetableDocument& doc, int kind, int record) {
  ConstRecordView r(doc.RecordAt(kind, record));
  return std::string(r.Abbreviation()) + ' ' + doc.LevelField(kind, record);
}

std::string DepartmentNumberText(const TimetableDocument& doc, int d) {
  char number[8];
  // %2d right-aligns the number. For example, d 4 gives " 5 ".
  std::snprintf(number, sizeof number, "%2d ", d + 1);
  return number + doc.DepartmentText(d).substr(0, 5) + "  ";
}

std::string DepartmentHeadingText(const TimetableDocument& doc, int d) {
  // The no-department index has no record of its own, so a message stands in for its heading.
  if (d == kDistributionNoDepartment) return std::string(LoadMessage(msg::kNoDepartmentHeading));
  const std::string label = doc.DepartmentText(d);  // abbreviation, colon, name
  // A label of six characters or fewer adds nothing after the number part.
  return DepartmentNumberText(doc, d) + (label.size() > 6 ? label.substr(6) : std::string());
}

std::string DepartmentShortLabel(const TimetableDocument& doc, int d) {
  return doc.DepartmentText(d).substr(0, 6);
}

// Departments take their colours from the level colour slots.
int DepartmentColourEntry(int d) {
  return LevelColourSlot(d);
}

}  // namespace zekodis
