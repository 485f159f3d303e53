#pragma once
// The ranges the timetable reader clamps parameter words 0..255 into: the limits table at the
// start of the settings file, 256 descriptors of 8 bytes with a signed word minimum at byte 2
// and a signed word maximum at byte 4.
#include <array>
#include <cstdint>
#include <span>

namespace zekodis {

class ParameterLimits {
 public:
  static constexpr int kWords = 256;
  static constexpr size_t kDescriptorSize = 8;
  static constexpr size_t kTableSize = kWords * kDescriptorSize;  // 2048

  // Descriptors missing from a short table leave their words unlimited.
  static ParameterLimits FromDescriptors(std::span<const uint8_t> bytes);
  static ParameterLimits Unlimited();

  int16_t minimum(int n) const { return minimum_[n]; }
  int16_t maximum(int n) const { return maximum_[n]; }
  // The word, read as signed, raised to the minimum or lowered to the maximum (the minimum wins
  // when the pair is inverted).
  uint16_t Clamp(int n, uint16_t word) const;

 private:
  std::array<int16_t, kWords> minimum_{};
  std::array<int16_t, kWords> maximum_{};
};

}  // namespace zekodis
