/*
 * Builds and keeps a data window's state. OpenDataViewState resets a DataViewState for one kind,
 * restores the cursor from the run-wide DataViewMemory and sets the kind's bit in the document's
 * modified word. RememberPosition writes the cursor back to that memory. The order-flag helpers
 * read the kind's flag byte from the document. The remaining functions compose the texts of the
 * window's title area and count a subject's distribution entries.
 */
#include "datawin/data_view_state.h"

#include <algorithm>

#include "database/timetable_document.h"
#include "database/tod_layout.h"
#include "datawin/cell_text.h"
#include "distribution/distribution_table.h"
#include "shell/messages.h"

namespace zekodis {

int FirstEditablePositionOf(int kind) {
  // Position 0 of rooms and teachers must show record 0 for the display order to count as valid,
  // so editing starts at position 1 for those kinds.
  return kind == kRooms || kind == kTeachers ? 1 : 0;
}

void OpenDataViewState(DataViewState& s, TimetableDocument& doc, int kind,
                       const DataViewMemory& memory) {
  const int count = doc.Count(kind);
  // Resetting the whole struct first drops any move source, current field and selection left from
  // an earlier opening.
  s = DataViewState{};
  s.kind = kind;
  s.firstEditablePosition = FirstEditablePositionOf(kind);
  s.geometry.count = count;
  const int remembered = IsElementKind(kind) ? memory.currentPosition[kind] : 0;
  // Clamping keeps a remembered position usable after rows were removed: with 5 rows, a remembered
  // 9 becomes 4. An empty table gives -1, and the record is then -1 too.
  s.currentPosition = count == 0 ? -1 : std::clamp(remembered, 0, count - 1);
  s.currentRecord = s.currentPosition < 0 ? -1 : doc.RecordAtPosition(kind, s.currentPosition);
  s.cursorCell = s.geometry.CellOf(s.currentPosition);
  // The kind's bit is ORed in, so marks already in the modified word stay set.
  doc.modified.set_word(doc.modified.word() | ModifiedFlags::KindMarks(kind));
}

void RememberPosition(const ListCursorState& s, DataViewMemory& memory) {
  // A -1 cursor (empty list) is stored as 0, so the next opening starts at the top.
  if (IsElementKind(s.kind)) memory.currentPosition[s.kind] = std::max(s.currentPosition, 0);
}

int OrderFlags(const TimetableDocument& doc, int kind) {
  return doc.OrderFlags(kind);
}

bool OrderCancelled(const TimetableDocument& doc, int kind) {
  return (OrderFlags(doc, kind) & kOrderCancelledBit) != 0;
}

bool SortsOnOpening(const TimetableDocument& doc, int kind) {
  // Both bits must be clear: flags 0x40 alone already stop the sort, and so does 0x80 alone.
  return (OrderFlags(doc, kind) & (kOrderCancelledBit | kNoReorderOnEntryBit)) == 0;
}

int SubjectDistributionEntries(const TimetableDocument& doc, int subject) {
  const std::vector<uint8_t>& bytes = doc.distribution;
  int n = 0;
  // Entries are four bytes, an owner word and then a second word. A trailing partial entry is
  // never read, and the end marker stops the scan before any bytes that follow it.
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    const uint16_t owner = GetWord(bytes.data() + i);
    if (owner == kDistributionEnd) break;
    const DistributionEntry entry{owner, GetWord(bytes.data() + i + 2)};
    if (entry.Subject() == subject) ++n;
  }
  return n;
}

std::string NarText(const TimetableDocument& doc, int subject) {
  std::string text(LoadMessage(msg::kDistributionEntriesCaption));
  // A subject out of range, including -1 for no current subject, leaves only the caption.
  if (subject < 0 || subject >= doc.Count(kSubjects)) return text;
  return text + std::to_string(SubjectDistributionEntries(doc, subject));
}

std::string MoveTitleText(const TimetableDocument& doc, int kind, int record, bool namesMode) {
  return std::string(LoadMessage(msg::kChooseDestination)) +
         ElementListText(doc, kind, record, namesMode);
}

std::string DataWindowTitle(int kind) {
  if (!IsElementKind(kind)) return {};
  // Titles are consecutive messages by kind, starting at the subjects title.
  return std::string(LoadMessage(msg::kKindPluralSubjects + kind));
}

}  // namespace zekodis
