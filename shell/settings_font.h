#pragma once
// A Windows logical-font record (LOGFONTA) as the settings file stores it: 60 bytes.
//   0 height, 4 width, 8 escapement, 12 orientation, 16 weight (signed 32-bit each);
//   20 italic, 21 underline, 22 strike-out, 23 character set, 24 output precision,
//   25 clip precision, 26 quality, 27 pitch and family; 28 face name, 32 bytes zero-terminated.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zekodis {

struct LogFontRecord {
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  std::array<char, 32> faceName{};

  // The face name up to its terminator (at most 31 characters).
  std::string Face() const;
  // Sets the face name, cut to 31 characters, the rest of the field zero.
  void SetFace(std::string_view face);
  bool operator==(const LogFontRecord&) const = default;
};

inline constexpr size_t kLogFontRecordSize = 60;

LogFontRecord DecodeLogFont(std::span<const uint8_t> bytes);
void EncodeLogFont(const LogFontRecord& font, std::span<uint8_t> bytes);

}  // namespace zekodis
