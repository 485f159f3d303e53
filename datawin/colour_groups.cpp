/*
 * Numbers the colour groups of subjects and teachers by sorting their records on the kind's sort
 * keys and starting a new group wherever two neighbours differ. Each record keeps its group in one
 * byte. Other kinds have no such byte and always read group 0.
 */
#include "datawin/colour_groups.h"

#include <algorithm>
#include <vector>

#include "datawin/element_compare.h"
#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"

namespace zekodis {
namespace {

// Where the colour-group byte lives; 0 for kinds without one.
size_t GroupByteOffset(int kind) {
  if (kind == kSubjects) return 164;
  if (kind == kTeachers) return 209;
  return 0;
}

}  // namespace

int ColourGroupOf(const TimetableDocument& doc, int kind, int record) {
  size_t offset = GroupByteOffset(kind);
  return offset == 0 ? 0 : doc.RecordAt(kind, record)[offset];
}

bool RecomputeColourGroups(TimetableDocument& doc, int kind, int keyCount) {
  size_t offset = GroupByteOffset(kind);
  if (offset == 0) return false;
  // Key counts outside 1..2 are clamped into that range.
  int n = std::clamp(keyCount, 1, 2);
  SortKeys keys = ReadSortKeys(doc, kind);
  std::vector<int> order = SortedRecords(doc, kind, keys, n);
  bool changed = false;
  int group = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i > 0 && CompareElements(doc, kind, order[i - 1], order[i], keys, n) != 0) {
      // Groups wrap after 55, so the 57th distinct run gets 0 again and shares the first run's
      // colour.
      group = (group + 1) % kColourGroupCount;
    }
    uint8_t& stored = doc.RecordAt(kind, order[i])[offset];
    if (stored != group) {
      stored = static_cast<uint8_t>(group);
      changed = true;
    }
  }
  // The data is marked modified only when a stored byte actually changed.
  if (changed) doc.modified.MarkData();
  return changed;
}

}  // namespace zekodis
