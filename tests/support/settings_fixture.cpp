/*
 * Fills the string with the position pattern, then overwrites byte 2650 with table if the string
 * reaches it.
 */
#include "support/settings_fixture.h"

namespace zekodis {

std::string PatternSettingsBytes(size_t size, uint8_t table) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(SettingsPatternByte(i));
  if (size > 2650) bytes[2650] = static_cast<char>(table);
  return bytes;
}

}  // namespace zekodis
