#pragma once
// Colour groups of the data windows' colouring by sort keys: elements equal by the first one
// or two keys share a group.
#include "database/timetable_document.h"

namespace zekodis {

inline constexpr int kColourGroupCount = 56;  // groups 0..55, then 0 again

int ColourGroupOf(const TimetableDocument& doc, int kind, int record);

// Orders the records by the first keyCount (1 or 2) keys of kind and numbers the groups: the
// first record 0, the next group at each record unequal to its predecessor. Stores each
// record's group; marks the data modified when a group changed. True when one changed.
bool RecomputeColourGroups(TimetableDocument& doc, int kind, int keyCount);

}  // namespace zekodis
