#pragma once
// How two elements of a kind compare by sort keys: the one comparison behind sorting, colour
// groups, equal-order navigation and the selection of equal neighbours.
#include <string>
#include <string_view>

#include "database/timetable_document.h"
#include "datawin/sort_keys.h"

namespace zekodis {

// Case-insensitive comparison of Windows-1252 texts as the system's comparison does it:
// symbols before digits before letters, accented letters beside their
// base letter, case ignored. Negative, 0 or positive.
int CompareTextNoCase(std::string_view a, std::string_view b);

// The parts of a 35-character name, trimmed: given name, first and second surname.
struct NameParts {
  std::string_view given;
  std::string_view first;
  std::string_view second;
};
// Teachers' names may carry the given name after a comma ("S1 S2, G").
NameParts SplitName(int kind, std::string_view name);

// Compares records a and b of kind by the first n keys (n = 8 for sorting and equality, 1 or 2
// for colour groups). Record 0 of rooms and teachers is smaller than any other record. Keys
// without a comparison of their own ("Introd" among them) put a before b.
int CompareElements(const TimetableDocument& doc, int kind, int a, int b, const SortKeys& keys,
                    int n);
// With the kind's keys from the document.
int CompareElements(const TimetableDocument& doc, int kind, int a, int b, int n);

// Equal by all the kind's keys.
bool EqualInOrder(const TimetableDocument& doc, int kind, int a, int b);

// The value a key compares, for code that compares many times (sorting).
enum class KeyClass {
  kRecordOrder,  // no value: a before b
  kNumber,
  kText,
  kDigits,  // the format: its digits one by one from day 1
};
KeyClass ClassOfKey(int kind, int keyId);
long long KeyNumber(const TimetableDocument& doc, int kind, int record, int keyId);
std::string_view KeyText(const TimetableDocument& doc, int kind, int record, int keyId);
// The format's digits, day 1 first, one byte each (0-15): plain byte order is the format's order.
std::string FormatDigits(const TimetableDocument& doc, int kind, int record);
// A byte string whose plain byte order is CompareTextNoCase's order.
std::string CollationKey(std::string_view text);

}  // namespace zekodis
