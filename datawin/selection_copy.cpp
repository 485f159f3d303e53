/*
 * Carries a field edit made on the cursor's record over to the other marked records.
 * CopyChangeToSelection goes on only when the selection has at least two members and the field is
 * editable and can be copied. It then asks how to copy, takes an undo snapshot and walks
 * OtherSelected: choice fields are stored through StoreFieldChoice, and byte fields are copied
 * byte by byte from the current record's new value. The data is marked modified only when some
 * byte or choice actually changed.
 */
#include "datawin/selection_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "database/records.h"
#include "database/timetable_document.h"
#include "database/undo.h"
#include "datawin/data_layout.h"
#include "datawin/selection.h"
#include "shell/messages.h"
#include "shell/prompter.h"

namespace zekodis {
namespace {

bool IsChoiceField(int fieldId) {
  return fieldId == kFieldLevel || fieldId == kFieldType || fieldId == kFieldTeachersLevel ||
         fieldId == kFieldPost;
}

// The records the copy changes: marked, editable, not the current one.
std::vector<int> OtherSelected(const FieldEditContext& ctx) {
  std::vector<int> records;
  const int count = ctx.doc.Count(ctx.kind);
  for (int r = 0; r < count; ++r) {
    if (r == ctx.record || !HasSelectionBit(ctx.doc, ctx.kind, r, 0)) continue;
    // Records shown before the first editable position are left alone.
    if (ctx.doc.PositionOf(ctx.kind, r) < ctx.firstEditablePosition) continue;
    records.push_back(r);
  }
  return records;
}

}  // namespace

int SelectionCopyQuestion(int fieldId) {
  if (fieldId == kFieldAbbreviation || fieldId == kFieldName) return 0;
  return fieldId == kFieldType ? msg::kSameActionToSelection : msg::kSameValueToSelection;
}

bool CopyChangeToSelection(const FieldEditContext& ctx, int selectionCount,
                           const FieldChange& change, const PrefeSelecDialog& prefeSelec) {
  if (selectionCount < 2 || !FieldEditable(ctx)) return false;
  // A field that is neither a choice nor a byte range has nothing to copy.
  if (!IsChoiceField(change.fieldId) && FieldBytes(change.fieldId).width == 0) return false;
  const uint8_t* current = ctx.doc.RecordAt(ctx.kind, ctx.record);
  const FieldByteRange range = FieldBytes(change.fieldId);
  // now is the cursor's field as already edited, at full width, to be compared with oldText.
  const std::string now(reinterpret_cast<const char*>(current + range.offset), range.width);

  SelectionCopyMode mode = SelectionCopyMode::kValue;
  if (const int question = SelectionCopyQuestion(change.fieldId); question == 0) {
    // Changed needs equal widths, and then some byte must differ; only then is "Cambios" enabled.
    const bool changed = change.oldText.size() == now.size() && change.oldText != now;
    // Without a dialog callback the copy is cancelled.
    mode = prefeSelec ? prefeSelec(changed) : SelectionCopyMode::kCancel;
    if (mode == SelectionCopyMode::kCancel) return false;
    if (mode == SelectionCopyMode::kChanges && !changed) return false;
  } else if (ctx.ui.AskYesNo(question, kBoxQuestionNoDefault) != kAnswerYes) {
    return false;
  }

  // The snapshot comes before any write, so undo restores every record the loop touches.
  ctx.undo.TakeSnapshot(ctx.doc, ctx.ui, kUndoActionFieldChange, change.fieldId);
  bool anyChanged = false;
  for (int r : OtherSelected(ctx)) {
    if (IsChoiceField(change.fieldId)) {
      anyChanged |= StoreFieldChoice(ctx.doc, ctx.kind, r, change.fieldId, change.choice);
      continue;
    }
    uint8_t* field = ctx.doc.RecordAt(ctx.kind, r) + range.offset;
    for (size_t i = 0; i < range.width; ++i) {
      const bool copies =
          mode == SelectionCopyMode::kValue || static_cast<char>(now[i]) != change.oldText[i];
      if (!copies || field[i] == static_cast<uint8_t>(now[i])) continue;
      field[i] = static_cast<uint8_t>(now[i]);
      anyChanged = true;
    }
  }
  if (anyChanged) ctx.doc.modified.MarkData();
  return true;
}

}  // namespace zekodis
