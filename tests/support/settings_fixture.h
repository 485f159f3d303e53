#pragma once
// Settings files for tests: every byte set to a position-dependent pattern, so a test can tell
// which bytes a write touched.
#include <cstdint>
#include <string>

#include "shell/settings_layout.h"

namespace zekodis {

inline uint8_t SettingsPatternByte(size_t offset) {
  return static_cast<uint8_t>(offset * 31 + 7 + offset / 251);
}

// size bytes of the pattern, with the current colour table (options byte 2650) set to table.
std::string PatternSettingsBytes(size_t size = kSettingsFileSize, uint8_t table = 1);

}  // namespace zekodis
