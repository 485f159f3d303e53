#pragma once
// "Sustituir..." (command 1176): every reference to one element becomes a reference to another,
// either to an element the user chooses or, for a shown selection, to an equal element outside
// it.
#include <vector>

#include "database/timetable_document.h"
#include "database/undo.h"
#include "shell/chooser_marks.h"
#include "shell/prompter.h"

namespace zekodis {

// ReplaceElement: every reference to a becomes a reference to b, keeping the other bits of the
// referring word: a distribution entry's subject, or its teacher, whose department becomes b's
// department; a note key's subject item or its owner's teacher. Marks the data modified.
void ReplaceElement(TimetableDocument& doc, int kind, int a, int b);

// The elements the chooser offers in place of current: all but current and, for teachers, the
// fixed first teacher.
ChooserMarks ReplacementMarks(const TimetableDocument& doc, int kind, int current);

// Whether chosen (the chooser's answer) can replace current: another element that the marks
// offered.
bool CanReplace(const TimetableDocument& doc, int kind, int current, int chosen);

// After the choice: a snapshot (action 17, the replaced element), then ReplaceElement.
void ReplaceByChosen(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind, int current,
                     int chosen);

// Two records are equal for the replacement when all their bytes match except the order word
// and the top 2 bits of the level byte, and except the marks the data windows keep in the
// record (the selection byte and the colour group), which would otherwise tell every selected
// element from every element outside the selection.
bool EqualForReplacement(const TimetableDocument& doc, int kind, int x, int y);

// Question 420 (No preselected): true on Yes.
bool AskReplaceSelection(Prompter& ui);

// With a selection shown (selected: the selection with the element under the cursor): a
// snapshot (action 17, no element), then each selected element that has an equal element
// outside the selection is replaced by the first such element in display order. The number
// replaced.
int ReplaceSelectionByEqual(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind,
                            const std::vector<int>& selected);

}  // namespace zekodis
