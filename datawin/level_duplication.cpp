/*
 * Makes level copies of subjects or teachers. The originals are taken in display order and the
 * levels deduplicated. A copy is planned for each pair whose level differs from the original's
 * own. An undo snapshot is taken once; then each copy is appended as a byte copy of its original
 * with the level, selection and order word set apart. Last, the display order is rewritten so each
 * copy follows its original, and the kind's sort order is cancelled.
 */
#include "datawin/level_duplication.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "database/name_table.h"
#include "datawin/data_view_state.h"
#include "datawin/element_sort.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Bytes 56..57 are not copied, so the copy keeps the value AddRecord wrote there.
constexpr size_t kOrderWordOffset = 56;
constexpr size_t kAfterOrderWord = kOrderWordOffset + 2;
constexpr size_t kLevelOffset = 144;
constexpr size_t kSelectionOffset = 168;
constexpr int kLevels = kFictitiousLabel + 1;  // levels 0..62

// The originals that can be copied, in display order.
std::vector<int> OriginalsInDisplayOrder(const TimetableDocument& doc, int kind,
                                         const std::vector<int>& records) {
  // Flags make a record given twice count once. Records below FirstEditablePositionOf(kind) or
  // past the table are ignored.
  std::vector<bool> chosen(static_cast<size_t>(doc.Count(kind)), false);
  for (int r : records) {
    if (r >= FirstEditablePositionOf(kind) && r < doc.Count(kind)) {
      chosen[static_cast<size_t>(r)] = true;
    }
  }
  std::vector<int> originals;
  // Walking the display positions puts the originals in display order.
  for (int p = 0; p < doc.Count(kind); ++p) {
    const int r = doc.RecordAtPosition(kind, p);
    if (r >= 0 && r < doc.Count(kind) && chosen[static_cast<size_t>(r)]) originals.push_back(r);
  }
  return originals;
}

// Example: {5, 2, 5, 70} becomes {2, 5}; the ascending order is why copies follow their original
// in increasing level.
std::vector<int> DistinctLevels(const std::vector<int>& levels) {
  std::vector<int> out;
  for (int level : levels) {
    if (level >= 0 && level < kLevels) out.push_back(level);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

int DuplicateByLevelsCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind,
                             const std::vector<int>& records, const std::vector<int>& levels) {
  // Other kinds are not duplicated; the result is 0 with no snapshot.
  if (kind != kSubjects && kind != kTeachers) return 0;
  // Each copy to make: its original and its level.
  const std::vector<int> chosen = DistinctLevels(levels);
  std::vector<std::pair<int, int>> planned;
  for (int original : OriginalsInDisplayOrder(doc, kind, records)) {
    const int own = ConstRecordView(doc.RecordAt(kind, original)).Level();
    for (int level : chosen) {
      // Example: an original of level 2 with chosen levels {2, 5} gets only the level-5 copy.
      if (level != own) planned.emplace_back(original, level);
    }
  }
  if (planned.empty()) return 0;
  // A table that is already full shows message 172 before any snapshot is taken.
  if (static_cast<size_t>(doc.Count(kind)) >= kCapacity[kind]) {
    ui.ShowError(msg::kTooManyElements);
    return 0;
  }
  // One snapshot covers all copies, taken before anything changes and marked with the first
  // original in display order.
  undo.TakeSnapshot(doc, ui, kUndoActionInsert, planned.front().first);

  std::vector<int> order;
  // The display order is taken before any copy is added, so it holds only the existing records.
  for (int p = 0; p < doc.Count(kind); ++p) order.push_back(doc.RecordAtPosition(kind, p));
  const size_t size = kRecordSize[kind];
  std::vector<std::pair<int, int>> copies;  // original, copy
  std::vector<uint8_t> source(size);
  for (auto [original, level] : planned) {
    // Checked again for each copy, since each AddRecord grows the table.
    if (static_cast<size_t>(doc.Count(kind)) >= kCapacity[kind]) {
      ui.ShowError(msg::kTooManyElements);
      break;
    }
    // Taken before the table grows: growing may move the records.
    std::memcpy(source.data(), doc.RecordAt(kind, original), size);
    const int copy = doc.AddRecord(ui, kind);
    // When AddRecord fails the loop stops; the copies made so far stay.
    if (copy < 0) break;
    uint8_t* bytes = doc.RecordAt(kind, copy);
    std::memcpy(bytes, source.data(), kOrderWordOffset);
    std::memcpy(bytes + kAfterOrderWord, source.data() + kAfterOrderWord, size - kAfterOrderWord);
    // The selection byte is cleared, so the copy is not selected.
    bytes[kSelectionOffset] = 0;
    RecordView(bytes).SetLevel(level);
    copies.emplace_back(original, copy);
  }
  // With no copy made, the order is left alone, although the snapshot has been taken.
  if (copies.empty()) return 0;

  // The display order again: each original followed by its copies (made in display order).
  int position = 0;
  size_t next = 0;
  // The copies are in planned order, grouped by original in display order, so one forward index
  // matches them. Example: order [4, 1] with copies (4, a), (4, b), (1, c) becomes 4, a, b, 1, c.
  for (int r : order) {
    doc.SetOrderEntry(kind, position++, r);
    for (; next < copies.size() && copies[next].first == r; ++next) {
      doc.SetOrderEntry(kind, position++, copies[next].second);
    }
  }
  CancelOrder(doc, kind);
  doc.modified.MarkData();
  return static_cast<int>(copies.size());
}

}  // namespace zekodis
