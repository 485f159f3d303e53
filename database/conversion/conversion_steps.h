#pragma once
// The steps of the conversion chain from version 7 up, as pure functions from the bytes of a
// checked file to the parts of the next version's file. docs/tod-format.md gives what each step
// changes; every byte it does not name is copied.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/conversion/old_tod_layout.h"
#include "database/tod_layout.h"

namespace zekodis::conversion {

// Blocks that older files lack, taken from the program's current document and settings.
struct ConversionSources {
  std::array<uint8_t, tod::kSlotAttributesSize> slotAttributes{};  // version 7 to 8
  std::array<uint8_t, tod::kPrintFontsSize> printFonts{};          // version 10 to 11
  std::array<uint8_t, tod::kViewSize> view{};                      // version 10 to 11
};

// The old settings file whose twenty labels of the suite version 14 takes over.
inline constexpr char kOldSettingsPath[] = "c:\\zeko13\\mensajed.inw";
inline constexpr size_t kOldSettingsLabelsOffset = 20979;
inline constexpr size_t kOldSettingsLabelWidth = 50;
inline constexpr int kSuiteLabels = 20;

using FileParts = std::vector<std::vector<uint8_t>>;

// The first and last stages of timetable files: stage s reads version s + 2.
inline constexpr int kFirstTimetableStage = 5;
inline constexpr int kLastStage = 15;

// Converts a file of version stage + 2 that CheckOldTod accepted into the parts of the next
// version's file, in file order. oldSettings: the bytes of the old settings file when it exists
// (used by stage 11 only).
FileParts ConvertCheckedFile(int stage, std::span<const uint8_t> bytes, const OldTodMap& map,
                             const ConversionSources& sources,
                             const std::vector<uint8_t>* oldSettings);

}  // namespace zekodis::conversion
