/*
 * Reads and writes descriptor records, kind, minimum, maximum and default at byte offsets 0, 2, 4
 * and 6 of each, in a byte slice, and clamps parameter words to a record's limits.
 */
#include "shell/settings_descriptors.h"

#include <algorithm>

#include "shell/settings_layout.h"

namespace zekodis {

ConditionDescriptor DecodeDescriptor(std::span<const uint8_t> descriptors, int index) {
  const uint8_t* p = descriptors.data() + kDescriptorSize * static_cast<size_t>(index);
  return {LoadU16(p), LoadI16(p + 2), LoadI16(p + 4), LoadU16(p + 6)};
}

void EncodeDescriptor(std::span<uint8_t> descriptors, int index, const ConditionDescriptor& d) {
  uint8_t* p = descriptors.data() + kDescriptorSize * static_cast<size_t>(index);
  StoreU16(p, d.kind);
  StoreI16(p + 2, d.minimum);
  StoreI16(p + 4, d.maximum);
  StoreU16(p + 6, d.defaultValue);
}

uint16_t ClampToLimits(std::span<const uint8_t> descriptors, int index, uint16_t word) {
  ConditionDescriptor d = DecodeDescriptor(descriptors, index);
  // The word is read as signed, so 0xFFFF is -1 and with limits 0..10 clamps to 0.
  int value = static_cast<int16_t>(word);
  // Below the minimum wins over above the maximum, so an inverted pair yields the minimum.
  if (value > d.maximum) value = d.maximum;
  if (value < d.minimum) value = d.minimum;
  return static_cast<uint16_t>(value);
}

}  // namespace zekodis
