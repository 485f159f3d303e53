/*
 * Builds the per-word clamping ranges, either wide open or read from a descriptor table, and
 * clamps a stored word into its range.
 */
#include "database/parameter_limits.h"

#include "database/byte_order.h"

namespace zekodis {

ParameterLimits ParameterLimits::Unlimited() {
  ParameterLimits limits;
  limits.minimum_.fill(INT16_MIN);
  limits.maximum_.fill(INT16_MAX);
  return limits;
}

ParameterLimits ParameterLimits::FromDescriptors(std::span<const uint8_t> bytes) {
  ParameterLimits limits = Unlimited();
  for (int n = 0; n < kWords; ++n) {
    size_t at = n * kDescriptorSize;
    // A short table stops the loop here: with 100 bytes, descriptors 0..11 are read, and
    // descriptor 12 and later keep INT16_MIN..INT16_MAX.
    if (at + kDescriptorSize > bytes.size()) break;
    limits.minimum_[n] = GetSignedWord(bytes.data() + at + 2);
    limits.maximum_[n] = GetSignedWord(bytes.data() + at + 4);
  }
  return limits;
}

uint16_t ParameterLimits::Clamp(int n, uint16_t word) const {
  int value = static_cast<int16_t>(word);
  if (value > maximum_[n]) value = maximum_[n];
  if (value < minimum_[n]) value = minimum_[n];
  return static_cast<uint16_t>(value);
}

}  // namespace zekodis
