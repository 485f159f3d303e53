/*
 * These tests check how period parameters and data-font cell sizes are normalised.
 * ComputeDerivedParameters runs on a parameter block filled with a marker byte. Every period from
 * the periods word up must then read as unused: limits 7, zero times and day-row words, codes from
 * tod::PeriodCode, and a general-block order byte equal to its index. Periods below the periods
 * word, and other words, keep the marker. ApplyDataFontCell is checked to replace out-of-range
 * cell sizes and to mark only the environment as changed.
 */
#include "database/parameter_normalisation.h"

#include <gtest/gtest.h>

#include "database/byte_order.h"

namespace zekodis {
namespace {

// Gives a raw pointer into the parameter block at a layout offset plus a per-period step.
const uint8_t* Param(const TimetableDocument& doc, size_t offset) {
  return doc.parameters.data() + offset;
}

void ExpectUnusedPeriod(const TimetableDocument& doc, int period) {
  SCOPED_TRACE(period);
  // Each period has eight limit bytes, and its start and end times are words at two-byte steps.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(*Param(doc, tod::kPeriodLimitsOffset + 8 * period + i), 7);
  EXPECT_EQ(GetWord(Param(doc, tod::kStartTimesOffset + 2 * period)), 0);
  EXPECT_EQ(GetWord(Param(doc, tod::kEndTimesOffset + 2 * period)), 0);
  EXPECT_EQ(*Param(doc, tod::kPeriodCodes1Offset + period), tod::PeriodCode(period));
  EXPECT_EQ(*Param(doc, tod::kPeriodCodes2Offset + period), tod::PeriodCode(period));
  EXPECT_EQ(*Param(doc, tod::kPeriodBytesOffset + period), 0);
  for (int day = 0; day < tod::kDays; ++day) {
    const uint8_t* row = Param(doc, tod::kDayRowsOffset + day * tod::kDayRowSize);
    EXPECT_EQ(GetWord(row + 2 * period), 0);
    // Each day row holds a second word array 96 bytes, that is 48 words, after the first.
    EXPECT_EQ(GetWord(row + 96 + 2 * period), 0);
  }
  EXPECT_EQ(doc.general[tod::kPeriodOrderOffset + period], period);
}

TEST(ParameterNormalisationTest, EmptyDocumentGetsEveryPeriodAsUnused) {
  TimetableDocument doc;
  doc.parameters.fill(0xAB);
  doc.SetParameterWord(tod::kPeriodsWord, 0);
  doc.SetParameterWord(tod::kPeriodCountWord, 0xFFFF);  // -1
  ComputeDerivedParameters(doc);
  // A count of -1 is replaced by 2.
  EXPECT_EQ(doc.ParameterWord(tod::kPeriodCountWord), 2);
  // With periods word 0, every period 0..47 is unused; a spread of them is sampled.
  for (int period : {0, 8, 9, 34, 35, 47}) ExpectUnusedPeriod(doc, period);
  EXPECT_EQ(*Param(doc, tod::kPeriodCodes1Offset + 47), 'm');
  EXPECT_EQ(*Param(doc, tod::kPeriodCodes1Offset + 9), 'A');
}

// With periods word 6, period 5 keeps both fills while 6..47 are reset. The count 5 is kept as it
// stands.
TEST(ParameterNormalisationTest, UsedPeriodsAndOtherWordsAreKept) {
  TimetableDocument doc;
  doc.parameters.fill(0x11);
  doc.general.fill(0x22);
  doc.SetParameterWord(tod::kPeriodsWord, 6);
  doc.SetParameterWord(tod::kPeriodCountWord, 5);
  ComputeDerivedParameters(doc);
  EXPECT_EQ(doc.ParameterWord(tod::kPeriodCountWord), 5);
  EXPECT_EQ(GetWord(Param(doc, tod::kStartTimesOffset + 2 * 5)), 0x1111);
  EXPECT_EQ(*Param(doc, tod::kPeriodCodes1Offset + 5), 0x11);
  EXPECT_EQ(doc.general[tod::kPeriodOrderOffset + 5], 0x22);
  for (int period : {6, 30, 47}) ExpectUnusedPeriod(doc, period);
  EXPECT_EQ(doc.ParameterWord(tod::kBackupModeWord), 0x1111);
}

// An out-of-range width becomes 132 and an out-of-range height 36, not the nearest bound. Bit 15
// of the height (0x8000) is kept, as the fourth case shows: 481 becomes 132 and 0x8000 | 20
// becomes 0x8000 | 36.
TEST(ParameterNormalisationTest, ANewDataFontNormalisesTheCellSizesAgainAndMarksTheEnvironment) {
  struct Case {
    uint16_t width, height, keptWidth, keptHeight;
  };
  // Valid for 8 x 16, checked against a 12 x 24 character: widths 54..480, heights 24..48.
  const Case cases[] = {
      {36, 16, 132, 36},
      {54, 24, 54, 24},
      {480, 0x8000 | 48, 480, 0x8000 | 48},
      {481, 0x8000 | 20, 132, 0x8000 | 36},
  };
  TimetableDocument doc;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Each cell size takes four bytes, a width word and then a height word.
    PutWord(doc.cellSizes.data() + 4 * i, cases[i].width);
    PutWord(doc.cellSizes.data() + 4 * i + 2, cases[i].height);
  }
  // The flags are cleared first, so only what ApplyDataFontCell sets shows.
  doc.modified.set_word(0);
  ApplyDataFontCell(doc, {12, 24});
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(GetWord(doc.cellSizes.data() + 4 * i), cases[i].keptWidth) << i;
    EXPECT_EQ(GetWord(doc.cellSizes.data() + 4 * i + 2), cases[i].keptHeight) << i;
  }
  EXPECT_EQ(doc.modified.word() & ModifiedFlags::kEnvironment, ModifiedFlags::kEnvironment);
  EXPECT_EQ(doc.modified.word() & ModifiedFlags::kData, 0u);
}

}  // namespace
}  // namespace zekodis
