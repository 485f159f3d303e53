#pragma once
// The check of the display orders that a data window runs when it opens.
namespace zekodis {

class Prompter;
class TimetableDocument;

// Whether the order entries of kind form a permutation of 0..count-1 and, for rooms and
// teachers, position 0 shows record 0.
bool DisplayOrderValid(const TimetableDocument& doc, int kind);

// For each of the four element kinds whose order is broken: message 237 + kind and the
// identity order. The repair does not mark the document modified. Returns a mask of the kinds
// repaired (bit kind).
int CheckDisplayOrders(Prompter& ui, TimetableDocument& doc);

}  // namespace zekodis
