/*
 * Picks which colour table and entry colour the element under the distribution cursor. A subject
 * in range wins over the row's teacher. In department colouring the department's entry of the
 * window's background table is used; in data colouring, the slot that the kind's colouring mode
 * gives the element's level and group, in that colouring's own table.
 */
#include "distribution/cursor_colour.h"

#include <algorithm>

#include "database/colour_slots.h"
#include "database/timetable_document.h"
#include "datawin/element_colour.h"
#include "distribution/row_text.h"
#include "distribution/view_settings.h"

namespace zekodis {
namespace {

std::optional<ColourPlace> PlaceOf(int department, int level, int group, bool inDataColour,
                                   uint8_t colouring, int distributionTable) {
  if (!inDataColour) {
    // Department colouring: the department is clamped to 0..63 before it picks the entry, so 70
    // uses entry 63's place.
    return ColourPlace{distributionTable, DepartmentColourEntry(std::clamp(department, 0, 63))};
  }
  const int slot = ListColourSlot(ColouringModeOf(colouring), level, group);
  // Data colouring can give an element no slot; the caller then gets no place at all.
  if (slot == kNoColourSlot) return std::nullopt;
  return ColourPlace{ElementColourTable(colouring), slot};
}

}  // namespace

std::optional<ColourPlace> DistributionCursorColourPlace(const TimetableDocument& doc, int subject,
                                                         int teacher, const ViewOptions& options,
                                                         uint8_t subjectColouring,
                                                         uint8_t teacherColouring) {
  // The subject is used whenever its index is valid. The teacher is used only when the subject is
  // negative or out of range.
  if (subject >= 0 && subject < doc.Count(kSubjects)) {
    ConstSubjectRecord s = doc.SubjectAt(subject);
    return PlaceOf(s.Department(), s.Level(), s.ColourGroup(), options.subjectsInDataColour,
                   subjectColouring, options.backgroundTable);
  }
  if (teacher >= 0 && teacher < doc.Count(kTeachers)) {
    ConstTeacherRecord t = doc.TeacherAt(teacher);
    return PlaceOf(t.Level(), t.Level(), t.ColourGroup(), options.teachersInDataColour,
                   teacherColouring, options.backgroundTable);
  }
  return std::nullopt;
}

}  // namespace zekodis
