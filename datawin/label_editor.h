#pragma once
// What closing a levels, types or posts editor does to the document: the labels are stored
// (after "Cancelar" the first difference asks whether to abandon), the references follow the new
// order of the codes, and for levels a repeated abbreviation is reported.
#include "database/timetable_document.h"
#include "datawin/level_reorder.h"
#include "shell/prompter.h"

namespace zekodis {

// 1 closed with the labels stored, 0 stored but the user wants the levels editor again (No to
// the repetition question), -1 abandoned with nothing changed. A reordered list counts as a
// change for the question after "Cancelar" even when no label text differs.
int CloseLabelEditor(TimetableDocument& doc, Prompter& ui, int kind,
                     const CodeArrangement& arrangement, bool accepted);

}  // namespace zekodis
