#pragma once
// Sizes and offsets of the timetable file (version 18, kind 6) and of the blocks the document
// keeps from it. docs/tod-format.md describes the whole file.
#include <cstddef>
#include <cstdint>

namespace zekodis::tod {

inline constexpr int kVersion = 18;
inline constexpr int kFileKind = 6;

// The header blocks, in file order after the version and kind bytes.
inline constexpr size_t kDataFontSize = 60;
inline constexpr size_t kSettings1Size = 384;
inline constexpr size_t kSlotAttributesSize = 336;
inline constexpr size_t kPrintFontsSize = 528;
inline constexpr size_t kSettings2Size = 288;
inline constexpr size_t kCellSizesSize = 800;
inline constexpr size_t kParametersSize = 10234;
inline constexpr size_t kCentreNameSize = 102;
inline constexpr size_t kGeneralSize = 1180;
inline constexpr size_t kViewSize = 288;
inline constexpr size_t kLongRecordSize = 100;

inline constexpr size_t kDataFontOffset = 2;
inline constexpr size_t kCellSizesOffset = 1598;
inline constexpr size_t kParametersOffset = 2398;
inline constexpr size_t kCentreNameOffset = 12632;
inline constexpr size_t kGeneralOffset = 12734;
inline constexpr size_t kViewOffset = 13914;
inline constexpr size_t kLongRecordsOffset = 14202;

inline constexpr int kCellSizePairs = 200;

// Timetable parameters (offsets inside the block; word n at 2n).
inline constexpr int kClampedWords = 256;
inline constexpr int kDaysWord = 0;
inline constexpr int kPeriodsWord = 1;
inline constexpr int kPeriodCountWord = 2;
inline constexpr int kBackupMinutesWord = 10;
inline constexpr int kBackupModeWord = 11;
inline constexpr int kOptionWord47 = 47;
inline constexpr int kMaxPeriods = 48;
inline constexpr int kDays = 7;
inline constexpr size_t kPeriodLimitsOffset = 512;  // 48 x 8 signed bytes
inline constexpr size_t kStartTimesOffset = 896;    // 48 words
inline constexpr size_t kEndTimesOffset = 992;      // 48 words
inline constexpr size_t kPeriodCodes1Offset = 1088;
inline constexpr size_t kPeriodCodes2Offset = 1136;
inline constexpr size_t kSmallOptionsOffset = 1184;  // 8 bytes
inline constexpr size_t kOptionByte1Offset = 1192;
inline constexpr size_t kOptionByte2Offset = 1193;
inline constexpr size_t kPeriodBytesOffset = 7338;
inline constexpr size_t kDayRowsOffset = 7386;  // 7 rows of 192 bytes
inline constexpr size_t kDayRowSize = 192;
inline constexpr int kMinutesPerDay = 1440;

// General block.
inline constexpr size_t kLongRecordCountOffset = 0;
inline constexpr size_t kCountsOffset = 4;  // 9 dwords, kinds 0..8
inline constexpr size_t kSuiteHeadOffset = 40;
inline constexpr size_t kSuiteHeadSize = 36;
inline constexpr size_t kOrderFlagsOffset = 76;
inline constexpr size_t kSortKeysOffset = 80;  // 4 x kSortKeySlots bytes
inline constexpr size_t kSortKeySlots = 8;
inline constexpr size_t kSortBlockOffsets[5] = {112, 164, 216, 268, 320};
inline constexpr size_t kSortBlockSize = 52;
inline constexpr size_t kSuiteSortOffset = 372;
inline constexpr size_t kSuiteSortSize = 16;
inline constexpr size_t kPeriodNumbersOffset = 388;  // 48 dwords
inline constexpr size_t kPeriodsDwordOffset = 580;
inline constexpr size_t kPeriodOrderOffset = 584;  // 48 bytes
inline constexpr size_t kDescendingMasksOffset = 664;
inline constexpr size_t kValueOrderBlockOffsets[2] = {680, 732};
inline constexpr size_t kTypeLettersOffset = 804;  // 4 x 16 bytes
inline constexpr size_t kDepartmentSelectionOffset = 868;
inline constexpr size_t kEmptyDepartmentSelectionOffset = 876;

// Sections after the element tables.
inline constexpr int kSectionMarker = 4;
inline constexpr size_t kMaxSectionEntries = 32000;
inline constexpr int kTeacherSlots = 510;  // runs of section 5
inline constexpr size_t kLessonTimesSize = 144;
inline constexpr int kMinNoteLength = 5;
inline constexpr int kMinChainLength = 6;
inline constexpr size_t kMaxNotesText = 32000;
inline constexpr uint8_t kEndOfText = 0x1A;

// The one-character code of period p: "1".."9", "A".."Z", "a".."m".
constexpr char PeriodCode(int p) {
  return p < 9    ? static_cast<char>('1' + p)
         : p < 35 ? static_cast<char>('A' + p - 9)
                  : static_cast<char>('a' + p - 35);
}

}  // namespace zekodis::tod
