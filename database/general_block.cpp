// The named fields of the document's general block.
#include <algorithm>

#include "database/timetable_document.h"

namespace zekodis {
namespace {

using GeneralBlock = std::array<uint8_t, tod::kGeneralSize>;

// The n bytes of the block from offset on.
template <size_t N>
std::array<uint8_t, N> BytesAt(const GeneralBlock& general, size_t offset) {
  // No bounds check: offset plus N must lie inside the block, and copy_n then fills every byte of
  // the array.
  std::array<uint8_t, N> bytes;
  std::copy_n(general.begin() + offset, N, bytes.begin());
  return bytes;
}

template <size_t N>
void PutBytesAt(GeneralBlock& general, size_t offset, const std::array<uint8_t, N>& bytes) {
  std::copy(bytes.begin(), bytes.end(), general.begin() + offset);
}

}  // namespace

uint8_t TimetableDocument::OrderFlags(int kind) const {
  // One flag byte per kind. A value that is not an element kind reads as 0, and the setter below
  // ignores it.
  return IsElementKind(kind) ? general[tod::kOrderFlagsOffset + kind] : 0;
}

void TimetableDocument::SetOrderFlags(int kind, uint8_t flags) {
  if (IsElementKind(kind)) general[tod::kOrderFlagsOffset + kind] = flags;
}

std::array<uint8_t, tod::kSortKeySlots> TimetableDocument::SortKeyIds(int kind) const {
  if (!IsElementKind(kind)) return {};
  // Each kind has kSortKeySlots consecutive bytes, so kind 2 starts 2 × kSortKeySlots bytes past
  // kSortKeysOffset. A bad kind gives all zeros.
  return BytesAt<tod::kSortKeySlots>(general, tod::kSortKeysOffset + tod::kSortKeySlots * kind);
}

void TimetableDocument::SetSortKeyIds(int kind,
                                      const std::array<uint8_t, tod::kSortKeySlots>& ids) {
  if (IsElementKind(kind))
    PutBytesAt(general, tod::kSortKeysOffset + tod::kSortKeySlots * kind, ids);
}

uint8_t TimetableDocument::DescendingMask(int kind) const {
  return IsElementKind(kind) ? general[tod::kDescendingMasksOffset + kind] : 0;
}

void TimetableDocument::SetDescendingMask(int kind, uint8_t mask) {
  if (IsElementKind(kind)) general[tod::kDescendingMasksOffset + kind] = mask;
}

uint8_t TimetableDocument::PeriodOrder(int period) const {
  // Periods outside 0 to kMaxPeriods − 1 read as 0, and setting them does nothing.
  return period >= 0 && period < tod::kMaxPeriods ? general[tod::kPeriodOrderOffset + period] : 0;
}

void TimetableDocument::SetPeriodOrder(int period, uint8_t place) {
  if (period >= 0 && period < tod::kMaxPeriods) general[tod::kPeriodOrderOffset + period] = place;
}

uint32_t TimetableDocument::PeriodNumber(int period) const {
  // Four bytes per period: period 3 starts 12 bytes past kPeriodNumbersOffset.
  return period >= 0 && period < tod::kMaxPeriods
             ? GeneralDword(tod::kPeriodNumbersOffset + 4 * period)
             : 0;
}

void TimetableDocument::SetPeriodNumber(int period, uint32_t number) {
  if (period >= 0 && period < tod::kMaxPeriods)
    SetGeneralDword(tod::kPeriodNumbersOffset + 4 * period, number);
}

std::array<uint8_t, tod::kSuiteHeadSize> TimetableDocument::SuiteHeadBytes() const {
  // A fixed region, not indexed by kind, so no guard is needed; the same holds for the suite sort
  // bytes.
  return BytesAt<tod::kSuiteHeadSize>(general, tod::kSuiteHeadOffset);
}

void TimetableDocument::SetSuiteHeadBytes(const std::array<uint8_t, tod::kSuiteHeadSize>& bytes) {
  PutBytesAt(general, tod::kSuiteHeadOffset, bytes);
}

std::array<uint8_t, tod::kSuiteSortSize> TimetableDocument::SuiteSortBytes() const {
  return BytesAt<tod::kSuiteSortSize>(general, tod::kSuiteSortOffset);
}

void TimetableDocument::SetSuiteSortBytes(const std::array<uint8_t, tod::kSuiteSortSize>& bytes) {
  PutBytesAt(general, tod::kSuiteSortOffset, bytes);
}

uint64_t TimetableDocument::GeneralQword(size_t offset) const {
  // The dword at offset holds the low 32 bits and the next one the high bits. Byte order inside
  // each dword is GeneralDword's.
  return GeneralDword(offset) | uint64_t{GeneralDword(offset + 4)} << 32;
}

void TimetableDocument::SetGeneralQword(size_t offset, uint64_t bits) {
  // Written low half first, mirroring GeneralQword, so a qword set here reads back unchanged.
  SetGeneralDword(offset, static_cast<uint32_t>(bits));
  SetGeneralDword(offset + 4, static_cast<uint32_t>(bits >> 32));
}

}  // namespace zekodis
