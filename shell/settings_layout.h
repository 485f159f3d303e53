#pragma once
// Layout of the suite's shared settings file "mensajer.inw": exactly 23355 bytes of fixed slices
// at fixed offsets, no header, no version, no checksum; the size alone identifies it. Every
// program of the suite reads and writes only its own slices and carries every other byte as it is.
// Numbers are little-endian.
//
//   offset  size   slice
//        0  2048   initial-condition descriptors: 256 x 8 bytes (kind, min, max, default)
//     2048    50   access password record
//     2099   450   window placements: 45 x 10 bytes (left, top, width, height, maximised)
//     2549  1252   options block
//     3801  2650   recent files: 10 x 265 bytes (4-byte menu prefix, path of 261 bytes)
//     6451   320   colour records: 4 colour tables + the colour dialog's 16 custom colours
//     6771  1024   background colour tables: 4 x 64 colours
//    19283  2520   print font slots: 42 logical-font records of 60 bytes
//    21803   200   find history: zero-terminated texts, newest first
// Bytes 2098, 7795..19282 and 22003..23354 belong to other programs of the suite.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zekodis {

inline constexpr char kSettingsFileName[] = "mensajer.inw";
inline constexpr size_t kSettingsFileSize = 23355;

inline constexpr size_t kDescriptorsOffset = 0;
inline constexpr size_t kDescriptorSize = 8;
inline constexpr size_t kDescriptorCount = 256;
inline constexpr size_t kDescriptorsSize = kDescriptorSize * kDescriptorCount;  // 2048

inline constexpr size_t kPasswordRecordOffset = 2048;
inline constexpr size_t kPasswordRecordSize = 50;

inline constexpr size_t kPlacementsOffset = 2099;
inline constexpr size_t kPlacementSize = 10;
inline constexpr size_t kPlacementCount = 45;
inline constexpr size_t kOptionsOffset = 2549;
inline constexpr size_t kOptionsSize = 1252;
// Placements and options are one run, written back in one piece at the end of a run.
inline constexpr size_t kLiveSliceOffset = kPlacementsOffset;
inline constexpr size_t kLiveSliceSize = kPlacementSize * kPlacementCount + kOptionsSize;  // 1702

inline constexpr size_t kRecentFilesOffset = 3801;
inline constexpr size_t kRecentEntrySize = 265;
inline constexpr size_t kRecentPrefixSize = 4;
inline constexpr size_t kRecentPathSize = kRecentEntrySize - kRecentPrefixSize;  // 261
inline constexpr size_t kRecentFileCount = 10;
inline constexpr size_t kRecentFilesSize = kRecentEntrySize * kRecentFileCount;  // 2650

inline constexpr size_t kColourRecordsOffset = 6451;
inline constexpr size_t kColourRecordSize = 64;
inline constexpr size_t kColourTableCount = 4;
inline constexpr size_t kColourTableColours = 12;
inline constexpr size_t kColourTableCursorTextAt = 60;  // the background table's extra colour
inline constexpr size_t kCustomColoursRecord = 4;
inline constexpr size_t kCustomColourCount = 16;
inline constexpr size_t kBackgroundTablesOffset = 6771;
inline constexpr size_t kBackgroundTableColours = 64;
inline constexpr size_t kBackgroundTableCount = 4;
inline constexpr size_t kBackgroundTableSize = 4 * kBackgroundTableColours;  // 256
// What the colours dialog reads and writes in one piece: colour records and background tables.
inline constexpr size_t kColourAreaOffset = kColourRecordsOffset;
inline constexpr size_t kColourAreaSize =
    kColourRecordSize * 5 + kBackgroundTableSize * kBackgroundTableCount;  // 1344

inline constexpr size_t kPrintFontSlotsOffset = 19283;
inline constexpr size_t kLogFontSize = 60;
inline constexpr size_t kPrintFontSlotCount = 42;

inline constexpr size_t kFindHistoryOffset = 21803;
inline constexpr size_t kFindHistorySize = 200;
inline constexpr size_t kFindTextMaxChars = 30;

// A stored colour with any of its top eight bits set means "the Windows default colour".
inline constexpr uint32_t kDefaultColourMarker = 0xFF000000u;
inline constexpr bool IsDefaultColour(uint32_t colour) {
  return (colour & 0xFF000000u) != 0;
}
// Windows COLORREF layout: red in the low byte.
inline constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t{r} | (uint32_t{g} << 8) | (uint32_t{b} << 16);
}

// Little-endian fields of the file's slices.
inline uint16_t LoadU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline int16_t LoadI16(const uint8_t* p) {
  return static_cast<int16_t>(LoadU16(p));
}
inline uint32_t LoadU32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
inline int32_t LoadI32(const uint8_t* p) {
  return static_cast<int32_t>(LoadU32(p));
}
inline void StoreU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void StoreI16(uint8_t* p, int16_t v) {
  StoreU16(p, static_cast<uint16_t>(v));
}
inline void StoreU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void StoreI32(uint8_t* p, int32_t v) {
  StoreU32(p, static_cast<uint32_t>(v));
}

}  // namespace zekodis
