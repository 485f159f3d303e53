#pragma once
// The initial-condition descriptors, the first 2048 bytes of the settings file. Descriptor n
// describes word n of the timetable parameters: how the options dialog edits it and the limits
// the timetable reader clamps it into.
#include <cstdint>
#include <span>

namespace zekodis {

inline constexpr uint16_t kConditionNumberField = 255;  // a number typed in a field with a spinner
inline constexpr uint16_t kFirstNonListKind = 200;      // kinds below it name an option list

struct ConditionDescriptor {
  uint16_t kind = kConditionNumberField;
  int16_t minimum = 0;
  int16_t maximum = 0;  // for a choice, the last option index
  uint16_t defaultValue = 0;

  bool IsChoice() const { return kind < kFirstNonListKind; }
  bool operator==(const ConditionDescriptor&) const = default;
};

// descriptors is the whole 2048-byte slice; index 0..255.
ConditionDescriptor DecodeDescriptor(std::span<const uint8_t> descriptors, int index);
void EncodeDescriptor(std::span<uint8_t> descriptors, int index, const ConditionDescriptor& d);

// The parameter word clamped into descriptor index's signed limits, as the timetable reader
// takes it.
uint16_t ClampToLimits(std::span<const uint8_t> descriptors, int index, uint16_t word);

}  // namespace zekodis
