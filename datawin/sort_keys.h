#pragma once
// The sort keys of the data windows: which keys each kind offers and their labels, and the
// keys, descending mask and order flags that the document keeps per kind in its general block.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/timetable_document.h"
#include "datawin/data_view_state.h"  // OrderFlags, kOrderCancelledBit

namespace zekodis {

inline constexpr int kSortKeySlots = static_cast<int>(tod::kSortKeySlots);
inline constexpr uint8_t kEndOfKeys = 255;

// Key ids: the field ids of the data windows plus ids that only sorting knows.
enum SortKeyId : int {
  kKeyEntryOrder = 0,  // "Introd": the order in which the elements were entered
  kKeyAbbreviation = 2,
  kKeyName = 3,
  kKeyLevel = 4,
  kKeyType = 5,
  kKeyCode = 6,
  kKeyLevelAlphabetical = 10,  // "NivAl": the level's label as text
  kKeyFirstSurname = 14,
  kKeySecondSurname = 15,
  kKeyFormat = 20,
  kKeyDays = 27,        // teaching days of the format
  kKeyHours = 28,       // hours of the format
  kKeyLongestDay = 29,  // "MxSeg": the largest format digit
  kKeyGivenName = 37,
  kKeyTeachersLevel = 49,
  kKeyPost = 120,
  kKeyWeeklyHours = 140,
};
// Numeric fields of the suite's other data windows. Subjects and teachers hold none of them:
// every element has the same value, so such a key leaves the decision to the next one.
inline constexpr int kFirstForeignNumberKey = 79;
inline constexpr int kLastForeignNumberKey = 112;

// Order flags, one byte per kind, besides kOrderCancelledBit.
inline constexpr uint8_t kNoReorderOnOpenBit = 0x40;  // "No reordenar al entrar"
inline constexpr uint8_t kOrderVariantBits = 0x03;    // variants of other windows' keys

inline constexpr int kOfferedKeyCount = 11;

// The keys a kind offers after "Introd", in dialog order; empty for groups and rooms.
std::span<const int> OfferedSortKeys(int kind);
// The key's label without its trailing colon (Windows-1252): "Introd" for key 0, the kind's
// own label for the keys it offers, empty for any other id.
std::string SortKeyLabel(int kind, int keyId);
// "A-" or "D-" followed by the key's label: a line of the dialog's key lists.
std::string SortKeyLine(int kind, int keyId, bool descending);

struct SortKeys {
  std::array<uint8_t, kSortKeySlots> ids{kEndOfKeys, kEndOfKeys, kEndOfKeys, kEndOfKeys,
                                         kEndOfKeys, kEndOfKeys, kEndOfKeys, kEndOfKeys};
  uint8_t descendingMask = 0;  // bit i: key i sorts descending

  // The keys before the first 255.
  int Count() const;
  bool Descending(int i) const { return ((descendingMask >> i) & 1) != 0; }
  bool Contains(int keyId) const;
  // Appends a key; false when all slots are used.
  bool Append(int keyId, bool descending);
  void RemoveLast();
  bool operator==(const SortKeys&) const = default;
};

SortKeys ReadSortKeys(const TimetableDocument& doc, int kind);
// Stores keys and mask; marks nothing.
void WriteSortKeys(TimetableDocument& doc, int kind, const SortKeys& keys);

void SetOrderFlags(TimetableDocument& doc, int kind, uint8_t flags);
bool IsOrderCancelled(const TimetableDocument& doc, int kind);
bool HasFirstSortKey(const TimetableDocument& doc, int kind);

// The "Orden:" area: message 478 and, unless the order is cancelled, the first two keys.
std::string OrderAreaText(const TimetableDocument& doc, int kind);

// The fields of the key dialog: 0 ("Introd") and the offered keys, in table order or, when
// alphabetical, ordered by their labels without regard to case.
std::vector<int> SortDialogFields(int kind, bool alphabetical);

// What the key dialog does to the document, apart from showing it.
class SortKeyChoice {
 public:
  // Remembers the kind's keys, mask and flags and clears the keys and the mask.
  SortKeyChoice(TimetableDocument& doc, int kind);

  const SortKeys& Previous() const { return previous_; }
  const SortKeys& Chosen() const { return chosen_; }
  // 0 when appended; 286 "Este campo está ya seleccionado" when the key is chosen already;
  // -1 when eight keys are chosen.
  int Append(int keyId, bool descending);
  void RemoveLast();
  bool CanRemove() const { return chosen_.Count() > 0; }
  // "Aceptar": clears the variant bits; with a first key clears the cancelled bit and sorts,
  // otherwise sets it. True when the display order changed.
  bool Accept();
  // "Cancelar": the remembered keys, mask and flags come back.
  void Cancel();

 private:
  TimetableDocument& doc_;
  int kind_;
  SortKeys previous_;
  uint8_t previousFlags_;
  SortKeys chosen_;
};

}  // namespace zekodis
