#pragma once
// The main frame's questions about the document: whether to save it before it is left, and
// what "Nuevo..." asks and does.
#include <functional>

#include "database/timetable_document.h"
#include "shell/prompter.h"

namespace zekodis {

// With data or the environment to save: message 12 (its two "x" filled) and 13 "¿Grabar?",
// Yes/No/Cancel; Yes runs saveAs (1 when saved). Returns the answer, kNoBox when nothing had to
// be asked; a Yes whose save did not happen (dialog cancelled, write failed) comes back as
// Cancel, so that the caller does not go on to drop the changes.
int AskSave(Prompter& ui, const ModifiedFlags& flags, const std::function<int()>& saveAs);

// "Nuevo...": a document with more than two subjects and teachers together, or with editor text,
// is confirmed twice (135, then "¿Está seguro?"), offered to be saved and emptied; a smaller one
// is only confirmed (4) and kept. On Yes the document loses its file name and becomes clean.
// True when the user said Yes. editorHasText is the text editor's state; askSave runs AskSave.
bool RunNewDocument(TimetableDocument& doc, Prompter& ui, bool editorHasText,
                    const std::function<int()>& askSave);

}  // namespace zekodis
