#pragma once
// "Añadir o quitar asignatura a reparto..." (2548, Ctrl+R, subjects window): adds occurrences of
// the subject under the cursor to the distribution, or removes some of those not yet given to a
// teacher, always in the subject's own department (63 for several or none).
#include "database/timetable_document.h"
#include "database/undo.h"
#include "shell/prompter.h"

namespace zekodis {

// The subject's entries without a teacher in its own department (owner 512 x department).
int UnassignedOwnEntries(const TimetableDocument& doc, int subject);

// Asks prompt 4920 for a number from -(unassigned own entries) (1 when there are none) to 99.
// 0 and Cancel do nothing. Otherwise a snapshot (action 83, the subject); a positive number
// appends that many unassigned entries of the subject in its own department (stopping at a
// failure to grow, message 0), a negative one removes that many of them, the last ones first.
// The number of entries added (negative: removed).
int DistributionMembershipCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo,
                                  int subject);

}  // namespace zekodis
