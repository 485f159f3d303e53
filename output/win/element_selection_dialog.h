#pragma once
// Dialog HazSelImpresion: the user chooses a set of elements of one kind from the element list
// of the data windows, one by one or by level, type or saved selection, with its sorting, find
// box, cell size and names commands. Sorting inside it never changes the order the data windows
// show.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "output/element_selection_model.h"
#include "shell/chooser_marks.h"

namespace zekodis::win {

// ChooseSelection: the number of elements chosen (marks bit 1 set exactly for them), or -1 on
// "Cancelar" (marks as they were). Marking 0: every element may be chosen; 1: every element but
// element 0; another value: marks as the caller prepared them.
int ChooseSelection(HWND parent, const std::string& caption, int marking, int kind,
                    ChooserMarks& marks);

// The selection of a request: the records chosen, in record order; nullopt when the user
// cancelled or chose nothing.
std::optional<std::vector<int>> ChooseRecords(HWND parent, const SelectionRequest& request);

}  // namespace zekodis::win
