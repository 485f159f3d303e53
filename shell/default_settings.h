#pragma once
// The settings file this program installs when none exists: every slice the program reads is
// filled so that a first run looks right; the slices of the other programs are zero, and their
// parameter words get open limits so the timetable reader keeps them as they are.
#include <cstdint>
#include <vector>

namespace zekodis {

// The 23355 bytes of a new "mensajer.inw".
std::vector<uint8_t> DefaultSettingsContents();

}  // namespace zekodis
