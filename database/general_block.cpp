// The named fields of the document's general block.
#include <algorithm>

#include "database/timetable_document.h"

namespace zekodis {

uint8_t TimetableDocument::OrderFlags(int kind) const {
  return IsElementKind(kind) ? general[tod::kOrderFlagsOffset + kind] : 0;
}

void TimetableDocument::SetOrderFlags(int kind, uint8_t flags) {
  if (IsElementKind(kind)) general[tod::kOrderFlagsOffset + kind] = flags;
}

std::array<uint8_t, tod::kSortKeySlots> TimetableDocument::SortKeyIds(int kind) const {
  std::array<uint8_t, tod::kSortKeySlots> ids{};
  if (IsElementKind(kind)) {
    std::copy_n(general.begin() + tod::kSortKeysOffset + tod::kSortKeySlots * kind, ids.size(), ids.begin());
  }
  return ids;
}

void TimetableDocument::SetSortKeyIds(int kind, const std::array<uint8_t, tod::kSortKeySlots>& ids) {
  if (IsElementKind(kind)) {
    std::copy(ids.begin(), ids.end(), general.begin() + tod::kSortKeysOffset + tod::kSortKeySlots * kind);
  }
}

uint8_t TimetableDocument::DescendingMask(int kind) const {
  return IsElementKind(kind) ? general[tod::kDescendingMasksOffset + kind] : 0;
}

void TimetableDocument::SetDescendingMask(int kind, uint8_t mask) {
  if (IsElementKind(kind)) general[tod::kDescendingMasksOffset + kind] = mask;
}

uint8_t TimetableDocument::PeriodOrder(int period) const {
  return period >= 0 && period < tod::kMaxPeriods ? general[tod::kPeriodOrderOffset + period] : 0;
}

void TimetableDocument::SetPeriodOrder(int period, uint8_t place) {
  if (period >= 0 && period < tod::kMaxPeriods) general[tod::kPeriodOrderOffset + period] = place;
}

uint64_t TimetableDocument::GeneralQword(size_t offset) const {
  return GeneralDword(offset) | uint64_t{GeneralDword(offset + 4)} << 32;
}

void TimetableDocument::SetGeneralQword(size_t offset, uint64_t bits) {
  SetGeneralDword(offset, static_cast<uint32_t>(bits));
  SetGeneralDword(offset + 4, static_cast<uint32_t>(bits >> 32));
}

}  // namespace zekodis
