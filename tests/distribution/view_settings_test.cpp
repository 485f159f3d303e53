/*
 * Tests the view settings kept in an opened settings file. ReadViewSizes brings stored row heights
 * and cell units into ranges set by the character width and height. WriteViewSizes puts sizes and
 * bar positions into 16-bit slots. The view option flags share bytes with other settings. Each
 * test starts from a patterned settings file, and the file's bytes are checked only after
 * write-back and close.
 */
#include "distribution/view_settings.h"

#include <gtest/gtest.h>

#include "shell/scripted_prompter.h"
#include "shell/settings_file.h"
#include "support/settings_fixture.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

// The character width and height passed to the range checks: with them, 3·7 = 21 and 16 + 1 = 17.
constexpr int kCw = 7;
constexpr int kCh = 16;

class ViewSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.Write(kSettingsFileName, PatternSettingsBytes());
    ASSERT_EQ(settings_.Open(PortablePlatform(), ui_, path_), SettingsOpenStatus::kOpened);
  }

  // Reads the file again on each call and joins two bytes low first, so the bytes 0x2C, 0x01 give
  // 300.
  int16_t Stored(size_t offset) {
    const std::string bytes = dir_.Read(kSettingsFileName);
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) |
                                static_cast<uint8_t>(bytes[offset + 1]) << 8);
  }

  TempDir dir_;
  std::string path_;
  ScriptedPrompter ui_;
  SettingsFile settings_;
};

TEST_F(ViewSettingsTest, RowHeightsAndUnitsOutsideTheirRangesTakeTheirDefaults) {
  struct Case {
    int stored, height, unit;
  };
  // Heights keep ch+1 .. 2(ch+1) = 17..34, else 5·17/4 = 21; units keep 3cw .. 7cw = 21..49,
  // else 35.
  for (const Case& c :
       {Case{0, 21, 35}, Case{-5, 21, 35}, Case{16, 21, 35}, Case{17, 17, 35}, Case{21, 21, 21},
        Case{34, 34, 34}, Case{35, 21, 35}, Case{49, 21, 49}, Case{50, 21, 35}}) {
    // Every list slot gets the same value, so every height and every unit read back must match the
    // one row of the case.
    for (int i = 0; i < kDistributionListSizeCount; ++i) {
      settings_.SetDistributionListSize(i, static_cast<int16_t>(c.stored));
    }
    const ViewSizes sizes = ReadViewSizes(settings_, kCw, kCh);
    for (int h : sizes.rowHeights) EXPECT_EQ(h, c.height) << c.stored;
    for (int u : sizes.cellUnits) EXPECT_EQ(u, c.unit) << c.stored;
  }
}

TEST_F(ViewSettingsTest, SizesAndBarsGoToTheirOwnSlotsAsSixteenBitValues) {
  ViewSizes sizes;
  sizes.rowHeights = {17, 18, 19, 20, 21};  // lists 1, 26, 28, 32, 30
  sizes.cellUnits = {22, 23, 24, 25};       // panes 26, 28, 32, 30
  sizes.bars = {300, 112, 458, 398};        // horizontal, upper left, upper right, lower
  WriteViewSizes(settings_, sizes);
  // Checked in memory before write-back, then checked again in the file below.
  EXPECT_EQ(ReadViewSizes(settings_, kCw, kCh), sizes);
  ASSERT_TRUE(settings_.WriteBackSettings(ui_));
  ASSERT_TRUE(settings_.Close(ui_));
  // Row heights take five consecutive two-byte slots from 2929, and cell units follow from 2939.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Stored(2929 + 2 * i), 17 + i);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Stored(2939 + 2 * i), 22 + i);
  // The file keeps the bars as horizontal, upper right, lower, upper left, which is not the
  // struct's order.
  EXPECT_EQ(Stored(2857), 300);  // horizontal
  EXPECT_EQ(Stored(2859), 458);  // upper right
  EXPECT_EQ(Stored(2861), 398);  // lower
  EXPECT_EQ(Stored(2863), 112);  // upper left
}

TEST_F(ViewSettingsTest, OptionBitsRoundTripWithoutTouchingTheirNeighbours) {
  const uint8_t before2623 = settings_.Byte(2623);
  const uint8_t before2634 = settings_.Byte(2634);
  const uint8_t before2738 = settings_.Byte(2738);
  // Steps of 21 give 0, 21, 42 and 63. Because 21 and 42 set alternate bits, each flag is seen
  // both on and off, and bits % 4 gives background tables 0, 1, 2 and 3.
  for (int bits = 0; bits < 64; bits += 21) {
    ViewOptions o;
    o.teachersUnderSubjects = bits & 1;
    o.notesHidden = bits & 2;
    o.subjectsInDataColour = bits & 4;
    o.teachersInDataColour = bits & 8;
    o.misplacedInDataOrder = bits & 16;
    o.noSurplusHighlight = bits & 32;
    o.backgroundTable = bits % 4;
    WriteViewOptions(settings_, o);
    EXPECT_EQ(ReadViewOptions(settings_), o) << bits;
  }
  EXPECT_EQ(settings_.Byte(2623) & 0x6F, before2623 & 0x6F);
  EXPECT_EQ(settings_.Byte(2634) & 0x07, before2634 & 0x07);
  EXPECT_EQ(settings_.Byte(2738) & 0x7F, before2738 & 0x7F);
}

TEST(ViewSizeStepsTest, StepsStayWithinTheCommandLimits) {
  // With ch 16 and cw 7, a height of 18 may drop to 17, 17 may not drop and 32 may not rise. A
  // unit of 21 may rise but not drop, and 49 may not rise.
  EXPECT_TRUE(CanStepRowHeight(kCh + 2, -1, kCh));
  EXPECT_FALSE(CanStepRowHeight(kCh + 1, -1, kCh));
  EXPECT_FALSE(CanStepRowHeight(2 * kCh, 1, kCh));
  EXPECT_TRUE(CanStepCellUnit(3 * kCw, 1, kCw));
  EXPECT_FALSE(CanStepCellUnit(3 * kCw, -1, kCw));
  EXPECT_FALSE(CanStepCellUnit(7 * kCw, 1, kCw));
}

}  // namespace
}  // namespace zekodis
