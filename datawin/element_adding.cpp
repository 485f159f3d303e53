/*
 * Adds a subject or teacher record, optionally filled from the element under the cursor or from a
 * stored pattern, and places it at the end of the display order or in front of the cursor.
 * ElementAddingState keeps, for the run, one pattern and one skip-confirmation bit per kind.
 * DefinePatternCommand fills a pattern, and AddElementCommand reads it through SourceFields.
 * AddElementCommand checks capacity and the cursor, asks for confirmation, copies the source
 * bytes, takes an undo snapshot, grows the table, then rewrites the order and cancels the kind's
 * sort order.
 */
#include "datawin/element_adding.h"

#include <algorithm>

#include "datawin/data_view_state.h"
#include "datawin/element_sort.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Only subjects and teachers can be added or patterned here. For any other kind, both commands
// return without doing anything.
bool IsDataKind(int kind) {
  return kind == kSubjects || kind == kTeachers;
}

// This byte lies inside the copied range, so it is cleared after the copy and the new record does
// not inherit the source's selection marks.
constexpr size_t kSelectionByte = 168;

// The bytes from 58 on that the new element takes, or null for a plain new element.
const uint8_t* SourceFields(const TimetableDocument& doc, const ElementAddingState& state,
                            const AddRequest& request) {
  // An undefined pattern is empty, which yields null and a plain new record.
  if (request.addMode == kAddModePattern) {
    const std::vector<uint8_t>& pattern = state.Pattern(request.kind);
    return pattern.empty() ? nullptr : pattern.data();
  }
  // Drag copies only from an existing editable position. For teachers this excludes position 0.
  if (request.addMode == kAddModeDrag &&
      request.cursorPosition >= FirstEditablePositionOf(request.kind) &&
      request.cursorPosition < doc.Count(request.kind)) {
    return doc.RecordAt(request.kind, doc.RecordAtPosition(request.kind, request.cursorPosition)) +
           kPatternOffset;
  }
  return nullptr;
}

}  // namespace

bool ElementAddingState::SkipConfirmation(int kind) const {
  // Kinds outside the element range never skip confirmation.
  return IsElementKind(kind) && (skipConfirmation_ & (1u << kind)) != 0;
}

void ElementAddingState::ToggleSkipConfirmation(int kind) {
  // XOR flips the bit, so toggling twice restores the confirmation.
  if (IsElementKind(kind)) skipConfirmation_ ^= static_cast<uint8_t>(1u << kind);
}

const std::vector<uint8_t>& ElementAddingState::Pattern(int kind) const {
  // The static empty vector gives an invalid kind a reference that outlives the call.
  static const std::vector<uint8_t> kNone;
  return IsElementKind(kind) ? patterns_[static_cast<size_t>(kind)] : kNone;
}

void ElementAddingState::SetPattern(const TimetableDocument& doc, int kind, int record) {
  if (!IsElementKind(kind)) return;
  const uint8_t* bytes = doc.RecordAt(kind, record);
  // The copy runs from kPatternOffset to the kind's record size, the same span AddElementCommand
  // later copies.
  patterns_[static_cast<size_t>(kind)].assign(bytes + kPatternOffset, bytes + kRecordSize[kind]);
}

bool DefinePatternCommand(const TimetableDocument& doc, Prompter& ui, ElementAddingState& state,
                          int kind, int record) {
  // Rejects non-data kinds and indexes below the first editable one, so teacher 0 cannot become a
  // pattern.
  if (!IsDataKind(kind) || record < FirstEditablePositionOf(kind) || record >= doc.Count(kind)) {
    return false;
  }
  if (ui.AskYesNo(msg::kTakeAsPatternQuestion, kBoxQuestionNoDefault) != kAnswerYes) return false;
  state.SetPattern(doc, kind, record);
  return true;
}

uint8_t ToggledAddMode(uint8_t current, uint8_t mode) {
  // For example, with Drag current, pressing Drag gives None; with Pattern current, pressing Drag
  // gives Drag.
  return current == mode ? uint8_t{kAddModeNone} : mode;
}

int AddElementCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo,
                      const ElementAddingState& state, const AddRequest& request) {
  const int kind = request.kind;
  if (!IsDataKind(kind)) return -1;
  const int count = doc.Count(kind);
  // A full table refuses before any question is asked or any snapshot is taken.
  if (static_cast<size_t>(count) >= kCapacity[kind]) return -1;
  const int first = FirstEditablePositionOf(kind);
  // Inserting needs the cursor on an existing editable row, so an empty list, or a teacher list
  // with the cursor at 0, does nothing.
  if (request.insert && (request.cursorPosition < first || request.cursorPosition >= count)) {
    return -1;
  }
  if (!state.SkipConfirmation(kind)) {
    const int question = request.insert ? msg::kInsertElementQuestion : msg::kAddElementQuestion;
    if (ui.AskYesNo(question, kBoxIconQuestion) != kAnswerYes) return -1;
  }
  // The source's bytes are copied before the table grows: growing may move the records.
  std::vector<uint8_t> fields;
  if (const uint8_t* source = SourceFields(doc, state, request)) {
    fields.assign(source, source + (kRecordSize[kind] - kPatternOffset));
  }
  // "Añadir" names the new element (the undo dialog finds it in the next snapshot); "Insertar"
  // names the element it goes in front of, which the snapshot itself holds.
  if (request.insert) {
    undo.TakeSnapshot(doc, ui, kUndoActionInsert,
                      doc.RecordAtPosition(kind, request.cursorPosition));
  } else {
    undo.TakeSnapshot(doc, ui, kUndoActionAdd, count);
  }
  const int record = doc.AddRecord(ui, kind);
  // A failed AddRecord returns -1, and the snapshot already taken stays in the history.
  if (record < 0) return -1;
  uint8_t* bytes = doc.RecordAt(kind, record);
  // The copied fields overwrite the new record's defaults from byte 58 on.
  if (!fields.empty()) {
    std::copy(fields.begin(), fields.end(), bytes + kPatternOffset);
    bytes[kSelectionByte] = 0;
  }
  if (request.insert) {
    // The new record sits last in the order, at position record. Entries from the cursor on shift
    // one slot right: with count 5 and cursor 2, positions 4, 3 and 2 move to 5, 4 and 3, and
    // position 2 gets the new record.
    for (int p = record; p > request.cursorPosition; --p) {
      doc.SetOrderEntry(kind, p, doc.RecordAtPosition(kind, p - 1));
    }
    doc.SetOrderEntry(kind, request.cursorPosition, record);
  }
  // Any addition, even at the end, puts the list out of key order, so the kind's order is
  // cancelled.
  CancelOrder(doc, kind);
  doc.modified.MarkData();
  return record;
}

}  // namespace zekodis
