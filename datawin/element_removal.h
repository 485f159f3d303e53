#pragma once
// Deleting subjects and teachers ("Borrar", command 1211): an element that the distribution or
// its notes name is never deleted; deleting one moves the following records down a place, takes
// its slot out of the display order and renumbers every reference above it.
#include <vector>

#include "database/timetable_document.h"
#include "database/undo.h"
#include "shell/prompter.h"

namespace zekodis {

// Decrements every reference of the document to an element of kind above record, which has just
// been taken out: the kind's display-order entries, the distribution entries and note keys, the
// subjects' linked subject (byte 158, held as index + 1) and, for teachers, the linked teachers
// at bytes 162 and 186 of every teacher. A link to record itself becomes 0 (none) rather than
// naming the element that now takes its place. Marks the data modified.
void RenumberAfterRemoval(TimetableDocument& doc, int kind, int record);

// Takes record out of its table (the following records move down, the count falls by one) and
// its slot out of the display order, then RenumberAfterRemoval. Refuses (false) the fixed first
// teacher, a record out of range and an element in use (FindElementUse not 0).
bool RemoveElement(TimetableDocument& doc, int kind, int record);

// "Borrar" on the element under the cursor: in use, message 173 with the places it is used in;
// otherwise question 15 + kind (No preselected), then a snapshot (action 18, the element) and
// the deletion. True when it was deleted.
bool DeleteElementCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind,
                          int record);

// "Borrar" with a selection shown (records: the selection with the element under the cursor):
// AskConfirmTwice 19 + kind, then a snapshot (action 18, no element) and every record of the
// selection that is not in use is deleted; the fixed first teacher never. The number deleted;
// 0 when declined.
int DeleteSelectionCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind,
                           std::vector<int> records);

}  // namespace zekodis
