#include "shell/frame_document.h"

#include "database/byte_order.h"
#include "shell/messages.h"

namespace zekodis {

int AskSave(Prompter& ui, const ModifiedFlags& flags, const std::function<int()>& saveAs) {
  if (!flags.IsSaveDue()) return kNoBox;
  int answer = ui.AskYesNoCancelLead(msg::kSaveQuestion, kBoxIconExclamation, 0,
                                     flags.SavePromptText());
  if (answer == kAnswerYes && saveAs() != 1) return kAnswerCancel;
  return answer;
}

bool RunNewDocument(TimetableDocument& doc, Prompter& ui, bool editorHasText,
                    const std::function<int()>& askSave) {
  bool large = doc.Count(kSubjects) + doc.Count(kTeachers) > 2 || editorHasText;
  if (large) {
    if (ui.AskConfirmTwice(msg::kNewDistributionEraseAll) != kAnswerYes) return false;
    askSave();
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
