/*
 * Reorders a kind's display order by copying it into a vector of record indices, rearranging that
 * vector and writing it back with WriteDisplayOrder. Each entry point then sets the
 * order-cancelled flag. Positions below FirstEditablePosition stay where they are. The selection
 * is read only through SelectionState.
 */
#include "datawin/element_moves.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr size_t kSelectionByte = 168;

std::vector<int> CurrentOrder(const TimetableDocument& doc, int kind) {
  std::vector<int> order(doc.Count(kind));
  for (int p = 0; p < static_cast<int>(order.size()); ++p) order[p] = doc.RecordAtPosition(kind, p);
  return order;
}

// The element at from takes position to; those between shift one place towards from.
void MoveInOrder(std::vector<int>& order, int from, int to) {
  if (from < to) {
    // E.g. [A,B,C,D] from 1 to 3 gives [A,C,D,B]; from 3 to 1 it gives [A,D,B,C].
    std::rotate(order.begin() + from, order.begin() + from + 1, order.begin() + to + 1);
  } else if (from > to) {
    std::rotate(order.begin() + to, order.begin() + from, order.begin() + from + 1);
  }
}

// The elements to carry along gather just after the destination element t (at position d),
// keeping their order: first those before it, then those after it.
void MoveGroup(std::vector<int>& order, int d, int firstEditable,
               const std::function<bool(int)>& inGroup) {
  int target = d;
  int moved = 0;
  // Each group member before d is rotated to just after t, which then sits one place lower. E.g.
  // [G0,G1,T] with d = 2 becomes [T,G0,G1], keeping G0 before G1.
  for (int p = d - 1; p >= firstEditable; --p) {
    if (!inGroup(order[p])) continue;
    MoveInOrder(order, p, target);
    --target;
    ++moved;
  }
  // t now stands at target, followed by the moved members, so the members found after t are
  // appended from there on.
  int insert = target + moved + 1;
  for (int q = insert; q < static_cast<int>(order.size()); ++q) {
    if (!inGroup(order[q])) continue;
    MoveInOrder(order, q, insert);
    ++insert;
  }
}

void SetOrderCancelled(TimetableDocument& doc, int kind) {
  SetOrderFlags(doc, kind, OrderFlags(doc, kind) | kOrderCancelledBit);
}

}  // namespace

int FirstEditablePosition(int kind) {
  return kind == kRooms || kind == kTeachers ? 1 : 0;
}

bool RecordSelection::IsSelected(int record) const {
  // A hidden selection or an out-of-range record reports not selected.
  if (!shown_ || record < 0 || record >= doc_.Count(kind_)) return false;
  return (doc_.RecordAt(kind_, record)[kSelectionByte] & 1) != 0;
}

int MoveElementTo(TimetableDocument& doc, Prompter& ui, int kind, int source, int destination,
                  SelectionState& selection) {
  if (!IsElementKind(kind)) return -1;
  int count = doc.Count(kind);
  int firstEditable = FirstEditablePosition(kind);
  if (source < 0 || source >= count) return -1;
  int from = doc.PositionOf(kind, source);
  if (from < firstEditable || from >= count) return -1;
  // A destination past the end goes to the last position. One before firstEditable (the teachers'
  // position 0) goes to firstEditable.
  int d = std::clamp(destination, firstEditable, count - 1);

  std::vector<int> order = CurrentOrder(doc, kind);
  int t = order[d];
  // Moving onto itself leaves the order alone but still marks the environment and cancels the
  // order.
  if (t != source) {
    bool withSelection = false;
    // The question is asked only when a selection is shown and t is not in it. t is then never in
    // the group, since it is neither the source nor selected.
    if (selection.IsShown() && !selection.IsSelected(t)) {
      withSelection = ui.AskYesNo(msg::kMoveSelectionQuestion, kBoxQuestionNoDefault) == kAnswerYes;
    }
    if (withSelection) {
      MoveGroup(order, d, firstEditable,
                [&](int r) { return r == source || selection.IsSelected(r); });
      selection.End();
    } else {
      MoveInOrder(order, from, d);
    }
    WriteDisplayOrder(doc, kind, order);
  }
  doc.modified.MarkEnvironment();
  SetOrderCancelled(doc, kind);
  return d;
}

bool GatherSelection(TimetableDocument& doc, int kind, bool atEnd, const SelectionState& selection,
                     int currentRecord) {
  if (!IsElementKind(kind)) return false;
  std::vector<int> order = CurrentOrder(doc, kind);
  // min keeps the start of the tail inside the vector for a kind with no records.
  int firstEditable = std::min(FirstEditablePosition(kind), static_cast<int>(order.size()));
  auto selected = [&](int r) { return r == currentRecord || selection.IsSelected(r); };
  auto tail = order.begin() + firstEditable;
  if (atEnd) {
    std::stable_partition(tail, order.end(), [&](int r) { return !selected(r); });
  } else {
    std::stable_partition(tail, order.end(), selected);
  }
  bool changed = WriteDisplayOrder(doc, kind, order);
  SetOrderCancelled(doc, kind);
  return changed;
}

}  // namespace zekodis
