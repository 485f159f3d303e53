/*
 * Redirects references from one subject or teacher to another through MapDistributionReferences
 * with department retagging; the element itself stays in its table. ReplacementMarks and
 * CanReplace bound the single replacement. ReplaceSelectionByEqual pairs each selected element
 * with an equal one outside the selection, as EqualForReplacement judges it. Both commands take an
 * undo snapshot before changing anything.
 */
#include "datawin/element_replace.h"

#include <algorithm>
#include <cstring>

#include "datawin/data_view_state.h"
#include "datawin/element_references.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

bool IsDataKind(int kind) {
  return kind == kSubjects || kind == kTeachers;
}

// The bytes of the data windows' own marks in a record: the selection byte and the colour group.
constexpr size_t kSelectionByte = 168;
constexpr size_t ColourGroupByte(int kind) {
  return kind == kSubjects ? 164 : 209;
}

}  // namespace

void ReplaceElement(TimetableDocument& doc, int kind, int a, int b) {
  if (!IsDataKind(kind)) return;
  MapDistributionReferences(
      doc, kind, [a, b](int r) { return r == a ? b : r; }, true);
  doc.modified.MarkData();
}

ChooserMarks ReplacementMarks(const TimetableDocument& doc, int kind, int current) {
  const int count = doc.Count(kind);
  // 1 offers a record and 0 withholds it; a negative count gives an empty list.
  ChooserMarks marks(static_cast<size_t>(std::max(count, 0)), 1);
  for (int r = 0; r < count; ++r) {
    if (r == current || r < FirstEditablePositionOf(kind)) marks[static_cast<size_t>(r)] = 0;
  }
  return marks;
}

bool CanReplace(const TimetableDocument& doc, int kind, int current, int chosen) {
  return IsDataKind(kind) && chosen != current && chosen >= FirstEditablePositionOf(kind) &&
         chosen < doc.Count(kind) && current >= FirstEditablePositionOf(kind) &&
         current < doc.Count(kind);
}

void ReplaceByChosen(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind, int current,
                     int chosen) {
  if (!CanReplace(doc, kind, current, chosen)) return;
  undo.TakeSnapshot(doc, ui, kUndoActionReplace, current);
  ReplaceElement(doc, kind, current, chosen);
}

bool EqualForReplacement(const TimetableDocument& doc, int kind, int x, int y) {
  if (!IsDataKind(kind)) return false;
  const uint8_t* p = doc.RecordAt(kind, x);
  const uint8_t* q = doc.RecordAt(kind, y);
  const size_t size = kRecordSize[kind];
  // Bytes 56 and 57 are skipped; every other byte up to 143 must match exactly.
  if (std::memcmp(p, q, 56) != 0 || std::memcmp(p + 58, q + 58, 144 - 58) != 0) return false;
  // Only the low 6 bits of byte 144 count.
  if ((p[144] & 0x3F) != (q[144] & 0x3F)) return false;
  for (size_t i = 145; i < size; ++i) {
    if (i == kSelectionByte || i == ColourGroupByte(kind)) continue;
    if (p[i] != q[i]) return false;
  }
  return true;
}

bool AskReplaceSelection(Prompter& ui) {
  return ui.AskYesNo(msg::kReplaceSelectedByEqualQuestion, kBoxQuestionNoDefault) == kAnswerYes;
}

int ReplaceSelectionByEqual(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind,
                            const std::vector<int>& selected) {
  if (!IsDataKind(kind)) return 0;
  const int count = doc.Count(kind);
  const int first = FirstEditablePositionOf(kind);
  // Indices in selected that are out of range are ignored.
  std::vector<bool> inSelection(static_cast<size_t>(std::max(count, 0)), false);
  for (int r : selected) {
    if (r >= 0 && r < count) inSelection[static_cast<size_t>(r)] = true;
  }
  // The candidates outside the selection, in display order.
  std::vector<int> outside;
  for (int p = 0; p < count; ++p) {
    const int r = doc.RecordAtPosition(kind, p);
    // Candidates are never selected, so an element used as a target is never itself replaced away
    // in the same run.
    if (r >= first && r < count && !inSelection[static_cast<size_t>(r)]) outside.push_back(r);
  }
  // The snapshot is taken even when no selected element finds an equal one.
  undo.TakeSnapshot(doc, ui, kUndoActionReplace, -1);
  int replaced = 0;
  // Selected elements are handled in record order, and each takes the first equal candidate in
  // display order. E.g. if outside records 7 and 3 both equal a and 7 comes first on screen, a's
  // references go to 7.
  for (int a = first; a < count; ++a) {
    if (!inSelection[static_cast<size_t>(a)]) continue;
    auto equal = std::find_if(outside.begin(), outside.end(),
                              [&](int b) { return EqualForReplacement(doc, kind, a, b); });
    if (equal == outside.end()) continue;
    ReplaceElement(doc, kind, a, *equal);
    ++replaced;
  }
  return replaced;
}

}  // namespace zekodis
