#pragma once
// The version test the open flow runs on a ".tod" file before reading it.
#include <cstdint>
#include <span>
#include <string>

#include "shell/prompter.h"

namespace zekodis {

enum class TodVersionResult {
  kRead,      // version 18: read it as it is
  kConvert,   // the user wants it converted, starting at stage
  kFailed,    // a message said why
  kDeclined,  // the user answered No to the conversion
};

struct TodVersionTest {
  TodVersionResult result = TodVersionResult::kFailed;
  int stage = 0;     // conversion stage: version - 2; 16 when no conversion is needed
  int Code() const;  // 1 read or convert, 0 failed, -1 declined
};

// From the first bytes of the file (fewer than two when the file is that short).
TodVersionTest TestTimetableVersion(std::span<const uint8_t> head, Prompter& ui);
// Reads the first two bytes of path: 161 when it cannot be read.
TodVersionTest TestTimetableVersionOfFile(const std::string& path, Prompter& ui);

}  // namespace zekodis
