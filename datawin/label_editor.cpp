/*
 * Closes a levels, types or posts editor: the rows are stored as labels through StoreLabelRows,
 * and then the document's references follow the editor's code order map, with RenumberLevels for
 * levels and RemapTypes for types, while posts only get their labels stored. After "Cancelar", a
 * reorder that leaves every text unchanged gets its own abandon question here, because
 * StoreLabelRows asks only when it finds a text difference.
 */
#include "datawin/label_editor.h"

#include "database/name_table.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// True as soon as one row, in the arrangement's current order, would be stored as a text other
// than the label now at that row's index. Example: two empty rows swapped give a non-identity map,
// yet every text still matches.
bool LabelsDiffer(const TimetableDocument& doc, int kind, const CodeArrangement& arrangement) {
  const LabelListKind list = arrangement.list();
  for (int row = 0; row < arrangement.count(); ++row) {
    if (doc.labels.Text(LabelIndexOfRow(list, kind, row)) !=
        LabelTextOfRow(list, arrangement.rows()[row])) {
      return true;
    }
  }
  return false;
}

}  // namespace

int CloseLabelEditor(TimetableDocument& doc, Prompter& ui, int kind,
                     const CodeArrangement& arrangement, bool accepted) {
  const LabelListKind list = arrangement.list();
  // "Aceptar" stores without asking; "Cancelar" lets StoreLabelRows ask at the first difference.
  int state = accepted ? kLabelChangeMarkFirst : kLabelChangeAskFirst;
  // Renumbering changes records even when every text stays: that too is abandoned on request.
  if (!accepted && !IsIdentity(arrangement.map()) && !LabelsDiffer(doc, kind, arrangement)) {
    // Yes abandons with nothing stored. No switches to the mark state, so the texts are stored and
    // the renumbering below runs without a second question.
    if (ui.AskYesNo(msg::kAbandonChanges, kBoxQuestionNoDefault) == kAnswerYes) return -1;
    state = kLabelChangeMarkFirst;
  }
  // StoreLabelRows fails only in the ask state when the user abandons; the references are then
  // left untouched too.
  if (!StoreLabelRows(doc, ui, list, kind, arrangement.rows(), state)) return -1;
  switch (list) {
    case LabelListKind::kLevels:
      RenumberLevels(doc, kind, arrangement.map());
      // The labels are already stored and the levels renumbered here, so a 0 from the repetition
      // question only reopens the editor.
      return CheckRepeatedAbbreviations(ui, arrangement.rows());
    case LabelListKind::kTypes:
      RemapTypes(doc, kind, arrangement.map());
      return 1;
    case LabelListKind::kPosts:
      break;
  }
  // Posts have no references to renumber; only their labels were stored.
  return 1;
}

}  // namespace zekodis
