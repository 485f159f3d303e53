/*
 * Asks about saving before a document is left and carries out "Nuevo...", taking the save as a
 * callback.
 */
#include "shell/frame_document.h"

#include "database/byte_order.h"
#include "shell/messages.h"

namespace zekodis {

SaveOffer OfferSave(Prompter& ui, const ModifiedFlags& flags,
                    const std::function<FlowResult()>& saveAs) {
  if (!flags.IsSaveDue()) return SaveOffer::kNothingToSave;
  int answer =
      ui.AskYesNoCancelLead(msg::kSaveQuestion, kBoxIconExclamation, 0, flags.SavePromptText());
  // Yes runs the save at once; any result but kDone counts as kNotSaved.
  if (answer == kAnswerYes)
    return saveAs() == FlowResult::kDone ? SaveOffer::kSaved : SaveOffer::kNotSaved;
  return answer == kAnswerNo ? SaveOffer::kNo : SaveOffer::kCancel;
}

int AskSave(Prompter& ui, const ModifiedFlags& flags, const std::function<FlowResult()>& saveAs) {
  switch (OfferSave(ui, flags, saveAs)) {
    case SaveOffer::kNothingToSave:
      return kNoBox;
    case SaveOffer::kSaved:
      return kAnswerYes;
    case SaveOffer::kNo:
      return kAnswerNo;
    case SaveOffer::kNotSaved:
    case SaveOffer::kCancel:
      return kAnswerCancel;
  }
  return kAnswerCancel;
}

bool RunNewDocument(TimetableDocument& doc, Prompter& ui, bool editorHasText,
                    const std::function<SaveOffer()>& offerSave) {
  // Example: one subject and two teachers sum to 3 and take the large path. One of each takes the
  // small path unless the editor has text.
  bool large = doc.Count(kSubjects) + doc.Count(kTeachers) > 2 || editorHasText;
  if (large) {
    if (ui.AskConfirmTwice(msg::kNewDistributionEraseAll) != kAnswerYes) return false;
    // Only kNotSaved stops here; No and Cancel go on to empty the document.
    if (offerSave() == SaveOffer::kNotSaved) return false;
    // A failed reset returns before the file name and flags change.
    if (!doc.ResetDocument(ui, false)) return false;
    doc.notesText.clear();
  } else if (ui.AskYesNo(msg::kNewDistribution, kBoxQuestionNoDefault) != kAnswerYes) {
    return false;
  }
  doc.fileName.clear();
  PutWord(doc.view.data(), 0);
  doc.modified.SetLoadedOrSaved();
  return true;
}

}  // namespace zekodis
