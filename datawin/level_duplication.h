#pragma once
// "Duplicar elemento o selección por niveles" (1879): the element under the cursor, or every
// element of the shown selection, gets one copy for each level chosen in ElijaNivel2.
#include <vector>

#include "database/timetable_document.h"
#include "database/undo.h"
#include "shell/prompter.h"

namespace zekodis {

// Adds the copies of records (of kind) for levels and returns how many were added.
// - A copy is its original byte for byte but for the level (the low 6 bits of byte 144, the top
//   2 bits kept), the order word (the copy's own display-order slot) and the selection marks,
//   which are cleared as for any new element, so the shown selection stays what the user chose.
//   Its second level, types, format, links and everything else are the original's.
// - No copy is made for a level the original already has, nor of the fixed teacher 1 or of a
//   record out of range; a record or level given twice counts once.
// - The copies go at the end of the table (no reference needs renumbering) and, in the display
//   order, right after their original, in increasing level; the kind's sort order is cancelled.
// - With something to copy: a snapshot first (action 15 "Insertar", the first original in display
//   order), then the copies one by one; when the table is full, message 172 "Demasiados
//   elementos" ends the work and the copies made so far stay.
int DuplicateByLevelsCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind,
                             const std::vector<int>& records, const std::vector<int>& levels);

}  // namespace zekodis
