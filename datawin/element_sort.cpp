/*
 * Sorts a kind's display order by its sort keys, carries out the order commands and moves between
 * elements of equal order. SortedRecords first builds one KeyColumn per used key through
 * BuildColumns. It then stable-sorts the record indices with a comparator that reads only those
 * columns, and WriteDisplayOrder stores the result as order entries. The order commands change
 * flag bits through SetFlagBits before sorting or instead of it. The navigation functions compare
 * neighbouring positions with CompareElements over all key slots, and both flag and order changes
 * mark the environment modified.
 */
#include "datawin/element_sort.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "datawin/element_compare.h"
#include "datawin/element_moves.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// One key's values for every record, computed once per sort.
struct KeyColumn {
  // The class decides which vector is filled: numbers for kNumber, texts for kText and kDigits,
  // and neither for kRecordOrder.
  KeyClass keyClass = KeyClass::kRecordOrder;
  bool descending = false;
  std::vector<long long> numbers;
  std::vector<std::string> texts;
};

// Builds at most min(n, keys.Count()) columns, each holding count values indexed by record, so the
// comparator never calls back into the document. Example: n = 3 and two keys, the second of class
// kRecordOrder, give two columns and the loop stops after the second.
std::vector<KeyColumn> BuildColumns(const TimetableDocument& doc, int kind, const SortKeys& keys,
                                    int n, int count) {
  std::vector<KeyColumn> columns;
  int used = std::min(n, keys.Count());
  for (int i = 0; i < used; ++i) {
    KeyColumn column;
    int id = keys.ids[i];
    column.keyClass = ClassOfKey(kind, id);
    column.descending = keys.Descending(i);
    if (column.keyClass == KeyClass::kNumber) {
      column.numbers.resize(count);
      for (int r = 0; r < count; ++r) column.numbers[r] = KeyNumber(doc, kind, r, id);
    } else if (column.keyClass == KeyClass::kText) {
      column.texts.resize(count);
      // Text values are stored as collation keys so that the comparator's plain string compare
      // gives the collated order.
      for (int r = 0; r < count; ++r) column.texts[r] = CollationKey(KeyText(doc, kind, r, id));
    } else if (column.keyClass == KeyClass::kDigits) {
      column.texts.resize(count);
      for (int r = 0; r < count; ++r) column.texts[r] = FormatDigits(doc, kind, r);
    }
    columns.push_back(std::move(column));
    // A key without values decides between any two records: later keys are never reached.
    if (columns.back().keyClass == KeyClass::kRecordOrder) break;
  }
  return columns;
}

// Returns -1, 0 or 1 from two comparisons instead of a subtraction, so long long values far apart
// cannot overflow. Example: Order(2, 5) is 0 - 1 = -1.
template <typename T>
int Order(const T& a, const T& b) {
  return (b < a) - (a < b);
}

int RecordAtOrSelf(const TimetableDocument& doc, int kind, int position) {
  return doc.RecordAtPosition(kind, position);
}

// Two positions are equal when CompareElements over every key slot returns 0 for the records shown
// there.
bool EqualAtPositions(const TimetableDocument& doc, int kind, const SortKeys& keys, int p, int q) {
  return CompareElements(doc, kind, RecordAtOrSelf(doc, kind, p), RecordAtOrSelf(doc, kind, q),
                         keys, kSortKeySlots) == 0;
}

// Returns false, and leaves the modified mark alone, when the byte would stay as it was; a bit in
// both set and clear ends up cleared. Example: old 0x01, set 0x02, clear 0x01 gives 0x02.
bool SetFlagBits(TimetableDocument& doc, int kind, uint8_t set, uint8_t clear) {
  uint8_t old = OrderFlags(doc, kind);
  auto flags = static_cast<uint8_t>((old | set) & ~clear);
  if (flags == old) return false;
  SetOrderFlags(doc, kind, flags);
  doc.modified.MarkEnvironment();
  return true;
}

}  // namespace

std::vector<int> SortedRecords(const TimetableDocument& doc, int kind, const SortKeys& keys,
                               int n) {
  // A kind that is not an element kind gives an empty order.
  int count = IsElementKind(kind) ? doc.Count(kind) : 0;
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::vector<KeyColumn> columns = BuildColumns(doc, kind, keys, n, count);
  bool fixedFirst = kind == kRooms || kind == kTeachers;
  // Equal elements keep record order: a stable sort of the records in index order places each
  // record after every earlier one that is not greater, as inserting them one by one does.
  auto before = [&](int x, int y) {
    // Record 0 comes before every other record whatever the keys; for x == y == 0 this returns
    // false, which keeps the comparator a strict weak ordering.
    if (fixedFirst && (x == 0 || y == 0)) return x == 0 && y != 0;
    for (const KeyColumn& c : columns) {
      int r = 0;
      switch (c.keyClass) {
        case KeyClass::kRecordOrder:
          // Record order tells any two different records apart, so no column after it is ever
          // consulted.
          r = Order(x, y);
          break;
        case KeyClass::kNumber:
          r = Order(c.numbers[x], c.numbers[y]);
          break;
        case KeyClass::kText:
        case KeyClass::kDigits:
          r = c.texts[x].compare(c.texts[y]);
          break;
      }
      // The first column that tells x from y decides, and descending inverts the result; r == 0
      // falls through to the next key.
      if (r != 0) return c.descending ? r > 0 : r < 0;
    }
    // Equal on every column means not before, so stable_sort keeps index order.
    return false;
  };
  std::stable_sort(order.begin(), order.end(), before);
  return order;
}

bool WriteDisplayOrder(TimetableDocument& doc, int kind, std::span<const int> order) {
  bool changed = false;
  for (size_t p = 0; p < order.size(); ++p) {
    // The |= lets every entry be written even after the first change has been seen.
    changed |= doc.SetOrderEntry(kind, static_cast<int>(p), order[p]);
  }
  if (changed) doc.modified.MarkEnvironment();
  return changed;
}

bool SortByKeys(TimetableDocument& doc, int kind) {
  if (!IsElementKind(kind)) return false;
  // The default n, so all key slots take part.
  std::vector<int> order = SortedRecords(doc, kind, ReadSortKeys(doc, kind));
  return WriteDisplayOrder(doc, kind, order);
}

bool SortKind(TimetableDocument& doc, int kind) {
  // A cancelled order leaves the arrangement as it is.
  if (IsOrderCancelled(doc, kind)) return false;
  return SortByKeys(doc, kind);
}

bool Reorder(TimetableDocument& doc, int kind) {
  // Without a first sort key nothing changes, not even the cancelled bit.
  if (!HasFirstSortKey(doc, kind)) return false;
  // The bit is cleared before sorting, but its return value is ignored, so the result reports only
  // whether the order changed.
  SetFlagBits(doc, kind, 0, kOrderCancelledBit);
  return SortByKeys(doc, kind);
}

void CancelOrder(TimetableDocument& doc, int kind) {
  SetFlagBits(doc, kind, kOrderCancelledBit, 0);
}

bool ToggleNoReorderOnOpen(TimetableDocument& doc, int kind) {
  // on is the new state: the bit was clear, so it is now being set.
  bool on = (OrderFlags(doc, kind) & kNoReorderOnOpenBit) == 0;
  SetFlagBits(doc, kind, on ? kNoReorderOnOpenBit : 0, on ? 0 : kNoReorderOnOpenBit);
  return on;
}

bool CanNavigateEqualOrder(const TimetableDocument& doc, int kind) {
  // Two elements are the fewest that form a pair of neighbours.
  return IsElementKind(kind) && !IsOrderCancelled(doc, kind) && doc.Count(kind) >= 2;
}

int FirstEqualPosition(const TimetableDocument& doc, int kind, int position) {
  // Disabled navigation or a position outside 0..count-1 returns the position unchanged.
  if (!CanNavigateEqualOrder(doc, kind) || position < 0 || position >= doc.Count(kind)) {
    return position;
  }
  SortKeys keys = ReadSortKeys(doc, kind);
  int lowest = FirstEditablePosition(kind);
  // Climbs while the element above compares equal, never above FirstEditablePosition. Example:
  // positions 3, 4 and 5 equal and position 5 given returns 3.
  int p = position;
  while (p - 1 >= lowest && EqualAtPositions(doc, kind, keys, p - 1, p)) --p;
  return p;
}

int LastEqualPosition(const TimetableDocument& doc, int kind, int position) {
  // A position before the first editable one is returned unchanged here, while FirstEqualPosition
  // would still search from it.
  if (!CanNavigateEqualOrder(doc, kind) || position < FirstEditablePosition(kind) ||
      position >= doc.Count(kind)) {
    return position;
  }
  SortKeys keys = ReadSortKeys(doc, kind);
  // Descends while the next element compares equal, stopping at the last position.
  int p = position;
  while (p + 1 < doc.Count(kind) && EqualAtPositions(doc, kind, keys, p, p + 1)) ++p;
  return p;
}

int NextEqualPairPosition(const TimetableDocument& doc, int kind, int position) {
  if (!CanNavigateEqualOrder(doc, kind)) return -1;
  SortKeys keys = ReadSortKeys(doc, kind);
  // pairs counts the adjacent pairs (p, p + 1); CanNavigateEqualOrder ensures at least one, so the
  // modulo never divides by zero.
  int pairs = doc.Count(kind) - 1;
  // The search starts after position, or at 0 for a negative one, and wraps. Example: count 5
  // gives pairs 4, and position 2 tries 3, 0, 1, 2.
  int start = position < 0 ? 0 : position + 1;
  for (int k = 0; k < pairs; ++k) {
    int p = (start + k) % pairs;
    if (EqualAtPositions(doc, kind, keys, p, p + 1)) return p;
  }
  return -1;
}

int GoToNextEqualPair(const TimetableDocument& doc, Prompter& ui, int kind, int position) {
  int p = NextEqualPairPosition(doc, kind, position);
  if (p < 0) ui.ShowInfo(msg::kNoDataFound);
  return p;
}

// marks is indexed by record, not position; it grows to count when short but never shrinks, and
// only the kConditionMark bit of each byte is cleared and set.
int MarkEqualNeighbours(const TimetableDocument& doc, Prompter& ui, int kind,
                        std::vector<uint8_t>& marks) {
  int count = IsElementKind(kind) ? doc.Count(kind) : 0;
  if (marks.size() < static_cast<size_t>(count)) marks.resize(count);
  for (uint8_t& m : marks) m &= static_cast<uint8_t>(~kConditionMark);
  SortKeys keys = ReadSortKeys(doc, kind);
  int marked = 0;
  // A record is counted only when its mark is first set. Example: equal elements at positions 0, 1
  // and 2 give pairs (0,1) and (1,2) and marked 3.
  auto mark = [&](int p) {
    uint8_t& m = marks[doc.RecordAtPosition(kind, p)];
    if ((m & kConditionMark) == 0) ++marked;
    m |= kConditionMark;
  };
  for (int p = 0; p + 1 < count; ++p) {
    if (EqualAtPositions(doc, kind, keys, p, p + 1)) {
      mark(p);
      mark(p + 1);
    }
  }
  // The message appears only when no pair was found.
  if (marked == 0) ui.ShowInfo(msg::kNoEqualElementsInOrder);
  return marked;
}

}  // namespace zekodis
