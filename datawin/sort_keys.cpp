/*
 * Maps a kind's offered sort fields to labels and dialog lines, manages the fixed-slot SortKeys
 * list stored in the document, and drives an interactive choice of keys. A SortKeys list ends at
 * the first kEndOfKeys slot and keeps one descending bit per slot. SortKeyChoice saves the stored
 * keys and flags, writes an empty list when it is built, and writes again after every Append or
 * RemoveLast, so the document always holds the choice so far. Accept then sorts by the chosen
 * keys, while Cancel writes the saved keys and flags back.
 */
#include "datawin/sort_keys.h"

#include <algorithm>

#include "database/tod_layout.h"
#include "datawin/element_compare.h"
#include "datawin/element_sort.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr std::array<int, kOfferedKeyCount> kSubjectKeys = {
    kKeyAbbreviation, kKeyName,       kKeyFormat,           kKeyLevel,
    kKeyType,         kKeyCode,       kKeyTeachersLevel,    kKeyDays,
    kKeyHours,        kKeyLongestDay, kKeyLevelAlphabetical};
constexpr std::array<int, kOfferedKeyCount> kTeacherKeys = {
    kKeyAbbreviation, kKeyName,         kKeyLevel,        kKeyType,
    kKeyCode,         kKeyPost,         kKeyWeeklyHours,  kKeyLevelAlphabetical,
    kKeyGivenName,    kKeyFirstSurname, kKeySecondSurname};

int FirstLabelMessage(int kind) {
  return kind == kSubjects ? msg::kSubjectFieldAbbreviation : msg::kTeacherFieldAbbreviation;
}

// Keys of other windows of the suite, shown with a variant digit in the "Orden:" area.
bool IsVariantKey(int keyId) {
  return keyId == 1 || (keyId >= 123 && keyId <= 126);
}

}  // namespace

std::span<const int> OfferedSortKeys(int kind) {
  if (kind == kSubjects) return kSubjectKeys;
  if (kind == kTeachers) return kTeacherKeys;
  return {};
}

std::string SortKeyLabel(int kind, int keyId) {
  if (keyId == kKeyEntryOrder) return std::string(LoadMessage(msg::kEntryOrderKey));
  auto keys = OfferedSortKeys(kind);
  auto it = std::find(keys.begin(), keys.end(), keyId);
  if (it == keys.end()) return {};
  // Labels follow the offered order: the key at index i takes the message FirstLabelMessage plus
  // i.
  std::string label(LoadMessage(FirstLabelMessage(kind) + static_cast<int>(it - keys.begin())));
  // A trailing colon of the field label is dropped.
  if (!label.empty() && label.back() == ':') label.pop_back();
  return label;
}

std::string SortKeyLine(int kind, int keyId, bool descending) {
  return (descending ? "D-" : "A-") + SortKeyLabel(kind, keyId);
}

int SortKeys::Count() const {
  // The count stops at the first end marker, or at kSortKeySlots when every slot is in use.
  int n = 0;
  while (n < kSortKeySlots && ids[n] != kEndOfKeys) ++n;
  return n;
}

bool SortKeys::Contains(int keyId) const {
  for (int i = 0; i < Count(); ++i) {
    if (ids[i] == keyId) return true;
  }
  return false;
}

bool SortKeys::Append(int keyId, bool descending) {
  int n = Count();
  // A full list refuses the key and changes nothing.
  if (n >= kSortKeySlots) return false;
  ids[n] = static_cast<uint8_t>(keyId);
  // Bit n is cleared and then set, so a stale bit left in that slot is dropped; example: n 2
  // descending sets mask bit 0b100.
  descendingMask = static_cast<uint8_t>((descendingMask & ~(1u << n)) | (descending ? 1u << n : 0));
  return true;
}

void SortKeys::RemoveLast() {
  int n = Count();
  if (n == 0) return;
  ids[n - 1] = kEndOfKeys;
  // The freed slot's descending bit is cleared too, so a later Append starts from a clean bit.
  descendingMask = static_cast<uint8_t>(descendingMask & ~(1u << (n - 1)));
}

SortKeys ReadSortKeys(const TimetableDocument& doc, int kind) {
  SortKeys keys;
  // A kind that is not an element kind gets a default SortKeys.
  if (!IsElementKind(kind)) return keys;
  keys.ids = doc.SortKeyIds(kind);
  keys.descendingMask = doc.DescendingMask(kind);
  return keys;
}

void WriteSortKeys(TimetableDocument& doc, int kind, const SortKeys& keys) {
  if (!IsElementKind(kind)) return;
  doc.SetSortKeyIds(kind, keys.ids);
  doc.SetDescendingMask(kind, keys.descendingMask);
}

void SetOrderFlags(TimetableDocument& doc, int kind, uint8_t flags) {
  doc.SetOrderFlags(kind, flags);
}

bool IsOrderCancelled(const TimetableDocument& doc, int kind) {
  return (OrderFlags(doc, kind) & kOrderCancelledBit) != 0;
}

bool HasFirstSortKey(const TimetableDocument& doc, int kind) {
  return ReadSortKeys(doc, kind).ids[0] != kEndOfKeys;
}

std::string OrderAreaText(const TimetableDocument& doc, int kind) {
  std::string text(LoadMessage(msg::kOrderArea));
  // A cancelled order shows only the area's label.
  if (IsOrderCancelled(doc, kind)) return text;
  SortKeys keys = ReadSortKeys(doc, kind);
  uint8_t flags = OrderFlags(doc, kind);
  // At most the first two keys are shown, separated by '/'.
  for (int i = 0; i < std::min(2, keys.Count()); ++i) {
    if (i > 0) text += '/';
    text += keys.Descending(i) ? "D-" : "A-";
    int id = keys.ids[i];
    std::string label = SortKeyLabel(kind, id);
    if (IsVariantKey(id)) {
      text += label.substr(0, 4);
      // Variant keys show four label characters and a digit from flag bit i; example: bit 1 set
      // gives '2' for the second key.
      text += static_cast<char>('1' + ((flags >> i) & 1));
    } else {
      text += label.substr(0, 6);
    }
  }
  return text;
}

std::vector<int> SortDialogFields(int kind, bool alphabetical) {
  // Entry order always comes first. In alphabetical mode each offered key goes in before the first
  // later label it sorts before, ignoring case, so keys with equal labels keep their offered
  // order.
  std::vector<int> fields{kKeyEntryOrder};
  for (int id : OfferedSortKeys(kind)) {
    if (!alphabetical) {
      fields.push_back(id);
      continue;
    }
    std::string label = SortKeyLabel(kind, id);
    // "Introd" stays first.
    auto at = std::find_if(fields.begin() + 1, fields.end(), [&](int other) {
      return CompareTextNoCase(label, SortKeyLabel(kind, other)) < 0;
    });
    fields.insert(at, id);
  }
  return fields;
}

SortKeyChoice::SortKeyChoice(TimetableDocument& doc, int kind)
    : doc_(doc),
      kind_(kind),
      previous_(ReadSortKeys(doc, kind)),
      previousFlags_(OrderFlags(doc, kind)) {
  // The empty chosen list is written at once, so the document holds no keys while the user
  // chooses.
  WriteSortKeys(doc_, kind_, chosen_);
}

int SortKeyChoice::Append(int keyId, bool descending) {
  // Returns a message id for a key already chosen, -1 when the slots are full, and 0 on success.
  if (chosen_.Contains(keyId)) return msg::kFieldAlreadyChosen;
  if (!chosen_.Append(keyId, descending)) return -1;
  WriteSortKeys(doc_, kind_, chosen_);
  return 0;
}

void SortKeyChoice::RemoveLast() {
  chosen_.RemoveLast();
  WriteSortKeys(doc_, kind_, chosen_);
}

bool SortKeyChoice::Accept() {
  WriteSortKeys(doc_, kind_, chosen_);
  // The variant bits are cleared whenever a choice is accepted.
  uint8_t flags = OrderFlags(doc_, kind_) & ~kOrderVariantBits;
  // An empty choice marks the order as cancelled rather than sorting.
  if (chosen_.Count() == 0) {
    SetOrderFlags(doc_, kind_, flags | kOrderCancelledBit);
  } else {
    SetOrderFlags(doc_, kind_, flags & ~kOrderCancelledBit);
  }
  // The environment is marked modified only when the keys or the flags differ from the saved ones.
  if (chosen_ != previous_ || OrderFlags(doc_, kind_) != previousFlags_) {
    doc_.modified.MarkEnvironment();
  }
  // Sorting happens only with at least one key, and the result is whatever SortByKeys returns.
  return chosen_.Count() > 0 && SortByKeys(doc_, kind_);
}

void SortKeyChoice::Cancel() {
  // Both the keys and the flags go back to their saved values.
  WriteSortKeys(doc_, kind_, previous_);
  SetOrderFlags(doc_, kind_, previousFlags_);
}

}  // namespace zekodis
