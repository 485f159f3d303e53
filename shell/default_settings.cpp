#include "shell/default_settings.h"

#include <cstring>
#include <span>

#include "shell/settings_descriptors.h"
#include "shell/settings_layout.h"

namespace zekodis {
namespace {

struct KnownCondition {
  int index;
  ConditionDescriptor descriptor;
};

// Option list 0 is "No", "Sí".
constexpr uint16_t kListNoYes = 0;

// Parameter words this program reads or edits; every other word is left open.
constexpr KnownCondition kKnownConditions[] = {
    {0, {kConditionNumberField, 1, 7, 5}},    // days of the timetable
    {1, {kConditionNumberField, 1, 48, 6}},   // periods a day
    {4, {kConditionNumberField, 0, 48, 0}},   // period limits: 0 none, else period + 1
    {5, {kConditionNumberField, 0, 48, 0}},
    {6, {kConditionNumberField, 0, 48, 0}},
    {7, {kConditionNumberField, 0, 48, 0}},
    {8, {kListNoYes, 0, 1, 1}},               // "Imprimir desde Vista previa:"
    {10, {kConditionNumberField, 0, 999, 10}},  // minutes between automatic backups
    {11, {kListNoYes, 0, 1, 1}},              // "Hacer copias respaldo to±:"
};

void FillDescriptors(std::span<uint8_t> slice) {
  for (size_t i = 0; i < kDescriptorCount; ++i) {
    EncodeDescriptor(slice, static_cast<int>(i), {kConditionNumberField, INT16_MIN, INT16_MAX, 0});
  }
  for (const auto& c : kKnownConditions) EncodeDescriptor(slice, c.index, c.descriptor);
}

void FillRecentPrefixes(uint8_t* file) {
  for (size_t k = 0; k < kRecentFileCount; ++k) {
    uint8_t* entry = file + kRecentFilesOffset + kRecentEntrySize * k;
    const char prefix[kRecentPrefixSize] = {'&', static_cast<char>('0' + k), ')', ' '};
    std::memcpy(entry, prefix, kRecentPrefixSize);
  }
}

}  // namespace

std::vector<uint8_t> DefaultSettingsContents() {
  std::vector<uint8_t> file(kSettingsFileSize, 0);
  FillDescriptors(std::span<uint8_t>(file.data() + kDescriptorsOffset, kDescriptorsSize));
  FillRecentPrefixes(file.data());
  return file;
}

}  // namespace zekodis
