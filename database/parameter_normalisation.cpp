/*
 * Repairs the stored cell sizes against the data font's character and gives the periods the
 * timetable does not use fixed values in the parameter block and their own place in the period
 * order. ApplyDataFontCell combines the cell repair with marking the environment modified.
 */
#include "database/parameter_normalisation.h"

#include <cstring>

#include "database/byte_order.h"

namespace zekodis {

void NormaliseCellSizes(std::array<uint8_t, tod::kCellSizesSize>& cells, CharacterCell cell) {
  for (int i = 0; i < tod::kCellSizePairs; ++i) {
    uint8_t* pair = cells.data() + 4 * i;
    int width = GetWord(pair);
    // With an 8-pixel character, widths under 36 or over 320 become 88.
    if (2 * width < 9 * cell.width || width > 40 * cell.width) {
      PutWord(pair, static_cast<uint16_t>(11 * cell.width));
    }
    uint16_t heightWord = GetWord(pair + 2);
    int height = heightWord & 0x7FFF;
    if (height < cell.height || height > 2 * cell.height) {
      // With a 16-pixel character, heights outside 16..32 become 24, and bit 15 of the stored word
      // is carried over unchanged.
      int fixed = (3 * cell.height / 2) & 0x7FFF;
      PutWord(pair + 2, static_cast<uint16_t>((heightWord & 0x8000) | fixed));
    }
  }
}

void ComputeDerivedParameters(TimetableDocument& doc) {
  uint8_t* p = doc.parameters.data();
  if (GetSignedWord(p + 2 * tod::kPeriodCountWord) < 2) PutWord(p + 2 * tod::kPeriodCountWord, 2);
  // Every slot from the document's period count up to kMaxPeriods - 1 is rewritten on each call,
  // so values left there by an earlier, larger count are overwritten.
  for (int period = doc.Periods(); period < tod::kMaxPeriods; ++period) {
    std::memset(p + tod::kPeriodLimitsOffset + 8 * period, 7, 8);
    PutWord(p + tod::kStartTimesOffset + 2 * period, 0);
    PutWord(p + tod::kEndTimesOffset + 2 * period, 0);
    p[tod::kPeriodCodes1Offset + period] = tod::PeriodCode(period);
    p[tod::kPeriodCodes2Offset + period] = tod::PeriodCode(period);
    p[tod::kPeriodBytesOffset + period] = 0;
    for (int day = 0; day < tod::kDays; ++day) {
      uint8_t* row = p + tod::kDayRowsOffset + day * tod::kDayRowSize;
      PutWord(row + 2 * period, 0);
      PutWord(row + 96 + 2 * period, 0);
    }
    doc.SetPeriodOrder(period, static_cast<uint8_t>(period));
  }
}

void ApplyDataFontCell(TimetableDocument& doc, CharacterCell cell) {
  NormaliseCellSizes(doc.cellSizes, cell);
  doc.modified.MarkEnvironment();
}

}  // namespace zekodis
