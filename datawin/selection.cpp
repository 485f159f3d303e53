/*
 * Keeps a data window's selections in the selection byte of each subject or teacher record, and
 * keeps DataViewState::selectionCount in step with the bit-0 marks. HasSelectionBit and
 * SetSelectionBit check the kind and the range; the commands above them (toggle, select all,
 * invert, recover, apply a condition) change the marks. When a selection becomes shown, a command
 * sets selectionCount to a nonzero placeholder, and most commands end through Finish, which moves
 * the cursor and then recounts. The recount has to follow any change of marks, because the count,
 * not the marks, decides whether a selection is shown.
 */
#include "datawin/selection.h"

#include <algorithm>

#include "datawin/element_sort.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr size_t kSelectionByte = 168;

// Only subjects and teachers carry a selection byte; every other kind reads as unmarked and
// ignores writes.
bool HasSelectionByte(int kind) {
  return kind == kSubjects || kind == kTeachers;
}

bool InRange(const TimetableDocument& doc, int kind, int record) {
  return HasSelectionByte(kind) && record >= 0 && record < doc.Count(kind);
}

void ClearCurrentSelection(TimetableDocument& doc, int kind) {
  // Only bit 0 is cleared; the saved selections in bits 1..4 stay as they are.
  for (int r = 0; r < doc.Count(kind); ++r) SetSelectionBit(doc, kind, r, 0, false);
}

// Any nonzero count means "shown" until RecountSelection sets the real one.
constexpr int kShownUncounted = 1;

// GoToLastSelected and RecountSelection, as every command that changes many marks ends.
SelectionOutcome Finish(DataViewState& s, const TimetableDocument& doc) {
  SelectionOutcome out;
  out.repaint = true;
  // The recount runs after the cursor move, so its extra 1 for an unmarked record under the cursor
  // is judged on the record where the cursor ends.
  out.cursor = GoToLastSelected(s, doc);
  out.countText = RecountSelection(s, doc);
  return out;
}

}  // namespace

bool HasSelectionBit(const TimetableDocument& doc, int kind, int record, int n) {
  // Kinds without the byte and records out of range read as false, and the record is never
  // fetched.
  if (!InRange(doc, kind, record)) return false;
  return (doc.RecordAt(kind, record)[kSelectionByte] & SelectionBit(n)) != 0;
}

bool SetSelectionBit(TimetableDocument& doc, int kind, int record, int n, bool on) {
  if (!InRange(doc, kind, record)) return false;
  uint8_t& byte = doc.RecordAt(kind, record)[kSelectionByte];
  const uint8_t old = byte;
  // Example: byte 0b00101 with n 0 and on false becomes 0b00100, and true is returned because bit
  // 0 was set before.
  byte = static_cast<uint8_t>(on ? byte | SelectionBit(n) : byte & ~SelectionBit(n));
  return byte != old;
}

uint8_t SelectionSummary(const TimetableDocument& doc, int kind) {
  if (!HasSelectionByte(kind)) return 0;
  uint8_t summary = 0;
  for (int r = 0; r < doc.Count(kind); ++r) summary |= doc.RecordAt(kind, r)[kSelectionByte];
  // The mask keeps bits 0..4, so bits above the saved selections never appear in the summary.
  return static_cast<uint8_t>(summary & 0x1F);
}

bool SelectionIsShown(const DataViewState& s) {
  return s.selectionCount > 0;
}

bool IsSelected(const DataViewState& s, const TimetableDocument& doc, int record) {
  return SelectionIsShown(s) && HasSelectionBit(doc, s.kind, record, 0);
}

bool InSelectionOrCurrent(const DataViewState& s, const TimetableDocument& doc, int record) {
  return IsSelected(s, doc, record) || (record >= 0 && record == s.currentRecord);
}

std::string SelectionCountText(int shown) {
  return shown > 0 ? "S:" + std::to_string(shown) : std::string();
}

std::string RecountSelection(DataViewState& s, const TimetableDocument& doc) {
  if (SelectionIsShown(s)) {
    int marked = 0;
    // Each true result adds 1 to the count.
    for (int r = 0; r < doc.Count(s.kind); ++r) marked += HasSelectionBit(doc, s.kind, r, 0);
    const bool currentOutside =
        s.currentRecord >= 0 && !HasSelectionBit(doc, s.kind, s.currentRecord, 0);
    // Example: 3 marked records with the cursor on an unmarked one give 4. No marked record gives
    // 0, which ends the shown selection even when the cursor sits on a record.
    s.selectionCount = marked == 0 ? 0 : marked + (currentOutside ? 1 : 0);
  }
  // This also runs when nothing is shown, and gives the empty text for count 0.
  return SelectionCountText(s.selectionCount);
}

void ToggleAtPosition(DataViewState& s, TimetableDocument& doc, int position) {
  if (position < 0 || position >= doc.Count(s.kind)) return;
  // A new selection first drops stale bit-0 marks so that the first toggle starts from empty.
  // kShownUncounted makes SelectionIsShown true until the recount below.
  if (!SelectionIsShown(s)) {
    ClearCurrentSelection(doc, s.kind);
    s.selectionCount = kShownUncounted;
  }
  const int record = doc.RecordAtPosition(s.kind, position);
  SetSelectionBit(doc, s.kind, record, 0, !HasSelectionBit(doc, s.kind, record, 0));
  // If the toggle removed the last mark, the recount sets the count to 0 and the selection is no
  // longer shown.
  RecountSelection(s, doc);
}

void IncludeCurrentInSelection(const DataViewState& s, TimetableDocument& doc) {
  // The cursor's record may be counted without being marked; marking it keeps it among the marks
  // once the count is gone or the marks are flipped.
  if (s.currentRecord >= 0) SetSelectionBit(doc, s.kind, s.currentRecord, 0, true);
}

std::optional<CursorRefresh> GoToLastSelected(DataViewState& s, const TimetableDocument& doc) {
  if (!SelectionIsShown(s)) return std::nullopt;
  // The loop walks display positions from the end and maps each one to its record, so "last"
  // follows the shown order, not record order.
  for (int p = doc.Count(s.kind) - 1; p >= 0; --p) {
    if (HasSelectionBit(doc, s.kind, doc.RecordAtPosition(s.kind, p), 0)) {
      return SetCursorToPosition(s, doc, p);
    }
  }
  return std::nullopt;
}

SelectionOutcome SelectAtCursor(DataViewState& s, TimetableDocument& doc) {
  SelectionOutcome out;
  // Without a cursor nothing changes and the outcome asks for no repaint.
  if (!s.HasCursor()) return out;
  ToggleAtPosition(s, doc, s.currentPosition);
  out.repaint = true;
  // ToggleAtPosition has already recounted, so here the count is only formatted and the cursor
  // stays where it is.
  out.countText = SelectionCountText(s.selectionCount);
  return out;
}

SelectionOutcome SelectAll(DataViewState& s, TimetableDocument& doc) {
  const int count = doc.Count(s.kind);
  // Example: firstEditablePosition 2 with 2 records leaves nothing to select, and an empty outcome
  // returns.
  if (s.firstEditablePosition >= count) return {};
  for (int p = s.firstEditablePosition; p < count; ++p) {
    SetSelectionBit(doc, s.kind, doc.RecordAtPosition(s.kind, p), 0, true);
  }
  // Records shown before firstEditablePosition keep their marks unchanged.
  s.selectionCount = kShownUncounted;
  return Finish(s, doc);
}

SelectionOutcome InvertSelection(DataViewState& s, TimetableDocument& doc) {
  if (!SelectionIsShown(s)) return {};
  // The cursor's record, counted but perhaps unmarked, is marked first so that the loop flips it
  // like any other selected record.
  IncludeCurrentInSelection(s, doc);
  for (int p = s.firstEditablePosition; p < doc.Count(s.kind); ++p) {
    const int record = doc.RecordAtPosition(s.kind, p);
    SetSelectionBit(doc, s.kind, record, 0, !HasSelectionBit(doc, s.kind, record, 0));
  }
  return Finish(s, doc);
}

bool CanRecoverCurrentSelection(const DataViewState& s, const TimetableDocument& doc) {
  // Recovery is offered only when nothing is shown and at least one record still holds bit 0.
  return !SelectionIsShown(s) && (SelectionSummary(doc, s.kind) & SelectionBit(0)) != 0;
}

SelectionOutcome ShowStoredSelection(DataViewState& s, TimetableDocument& doc) {
  if ((SelectionSummary(doc, s.kind) & SelectionBit(0)) == 0) return {};
  // The max keeps a count that is already shown; Finish then recounts it from the marks.
  s.selectionCount = std::max(s.selectionCount, kShownUncounted);
  return Finish(s, doc);
}

SelectionOutcome RecoverCurrentSelection(DataViewState& s, TimetableDocument& doc) {
  if (!CanRecoverCurrentSelection(s, doc)) return {};
  return ShowStoredSelection(s, doc);
}

SelectionOutcome EndSelection(DataViewState& s, TimetableDocument& doc) {
  SelectionOutcome out;
  if (!SelectionIsShown(s)) return out;
  IncludeCurrentInSelection(s, doc);
  // Count 0 hides the selection while the bit-0 marks stay for RecoverCurrentSelection; countText
  // stays empty, so area 1 is cleared.
  s.selectionCount = 0;
  out.repaint = true;
  return out;
}

SelectionTypeDialogSetup SelectionTypeDialog(const DataViewState& s) {
  SelectionTypeDialogSetup setup;
  // The kind's name is the message at kKindNameSubject plus the kind.
  setup.title = std::string(LoadMessage(msg::kChooseSelectionType)) +
                std::string(LoadMessage(msg::kKindNameSubject + s.kind));
  setup.combineEnabled = SelectionIsShown(s);
  return setup;
}

SelectionOutcome ApplyCondition(DataViewState& s, TimetableDocument& doc, const ChooserMarks& marks,
                                int combination) {
  // The negation flag is stripped first; example: 129 gives how 1 ("y") with negated true.
  const int how = combination & ~kCombineNegated;
  // Cancel and any unknown value return an empty outcome before any mark or count changes.
  if (combination < 0 || how > kCombineOr) return {};
  const bool negated = (combination & kCombineNegated) != 0;
  if (how == kCombineStart) {
    ClearCurrentSelection(doc, s.kind);
    s.selectionCount = 0;
  }
  for (int r = 0; r < doc.Count(s.kind); ++r) {
    // Records past the end of marks count as unmarked.
    const bool marked = r < static_cast<int>(marks.size()) && (marks[r] & kConditionMark) != 0;
    // Comparing with negated inverts the condition when the flag is set.
    const bool m = marked != negated;
    const bool bit = HasSelectionBit(doc, s.kind, r, 0);
    const bool now = how == kCombineAnd ? m && bit : m || bit;
    SetSelectionBit(doc, s.kind, r, 0, now);
    // Any bit left set shows the selection; if none is left, the recount in Finish brings the
    // count to 0.
    if (now) s.selectionCount = std::max(s.selectionCount, kShownUncounted);
  }
  return Finish(s, doc);
}

SelectionRequirement RequireSelection(const DataViewState& s) {
  SelectionRequirement r;
  r.goOn = SelectionIsShown(s);
  r.askId = r.goOn ? 0 : msg::kNoSelection;
  return r;
}

bool RequireSelection(const DataViewState& s, Prompter& ui) {
  const SelectionRequirement r = RequireSelection(s);
  // The question is asked only when no selection is shown.
  return r.goOn || ui.AskContinue(r.askId, r.separator) == kAnswerYes;
}

}  // namespace zekodis
