#pragma once
// "Editar color cursor..." (1732) in the distribution window: the background entry that colours
// the element under the cursor, in the table that colours it there.
#include <cstdint>
#include <optional>

#include "datawin/cursor_colour.h"

namespace zekodis {

class TimetableDocument;
struct ViewOptions;

// The cursor cell's subject (subject >= 0), else the row's teacher: in the department colours,
// its department's entry of the window's background table; with "Color asignaturas de datos" /
// "Color profesores de datos", the slot the kind's data-window colouring gives it, in that
// colouring's table. None when neither exists or the data colouring gives the element no slot.
std::optional<ColourPlace> DistributionCursorColourPlace(const TimetableDocument& doc, int subject,
                                                         int teacher, const ViewOptions& options,
                                                         uint8_t subjectColouring,
                                                         uint8_t teacherColouring);

}  // namespace zekodis
