#pragma once
// The main frame's questions about the document: whether to save it before it is left, and
// what "Nuevo..." asks and does.
#include <functional>

#include "database/flow_result.h"
#include "database/timetable_document.h"
#include "shell/prompter.h"

namespace zekodis {

// What came of offering to save the document before it is left.
enum class SaveOffer {
  kNothingToSave,  // no data or environment change: nothing was asked
  kSaved,          // Yes, and the save happened
  kNotSaved,       // Yes, but the save did not happen (dialog cancelled, write failed)
  kNo,
  kCancel,
};

// With data or the environment to save: message 12 (its two "x" filled) and 13 "¿Grabar?",
// Yes/No/Cancel; Yes runs saveAs.
SaveOffer OfferSave(Prompter& ui, const ModifiedFlags& flags,
                    const std::function<FlowResult()>& saveAs);

// OfferSave as an answer: Yes, No, Cancel, kNoBox when nothing had to be asked; a Yes whose save
// did not happen comes back as Cancel, so that the caller does not go on to drop the changes.
int AskSave(Prompter& ui, const ModifiedFlags& flags, const std::function<FlowResult()>& saveAs);

// "Nuevo...": a document with more than two subjects and teachers together, or with editor text,
// is confirmed twice (135, then "¿Está seguro?"), offered to be saved and emptied; a smaller one
// is only confirmed (4) and kept. Cancel at the save question still empties it (the user has
// confirmed twice); a Yes whose save did not happen keeps everything. On going ahead the document
// loses its file name and becomes clean. True when it went ahead. editorHasText is the text
// editor's state; offerSave runs OfferSave.
bool RunNewDocument(TimetableDocument& doc, Prompter& ui, bool editorHasText,
                    const std::function<SaveOffer()>& offerSave);

}  // namespace zekodis
