// The weekly-hours box's colours: colour pair 4 of the colour table for hours other than 0.
#include "datawin/weekly_hours_colour.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/settings_layout.h"

namespace zekodis {
namespace {

constexpr uint32_t kRed = Rgb(200, 0, 0);
constexpr uint32_t kYellow = Rgb(255, 255, 0);
constexpr uint32_t kBlue = Rgb(0, 0, 160);
const BoxColours kWindow{Rgb(0, 0, 0), Rgb(255, 255, 255)};

// Pair 4 red on yellow; the other pairs blue, which the box must never take.
PrintColourTable Table(uint32_t text = kRed, uint32_t background = kYellow) {
  PrintColourTable table{};
  table.fill(kBlue);
  // Pair 4 takes slots 8 (text) and 9 (background); every other slot stays blue, so a result in
  // blue means the wrong pair was read.
  table[8] = text;
  table[9] = background;
  return table;
}

struct HoursCase {
  std::string text;
  bool coloured;
};

class WeeklyHoursBoxColoursTest : public ::testing::TestWithParam<HoursCase> {};

TEST_P(WeeklyHoursBoxColoursTest, HoursOtherThanZeroTakePairFour) {
  const HoursCase& c = GetParam();
  // Zero hours leave the box in the window's own colours, black on white.
  const BoxColours expected = c.coloured ? BoxColours{kRed, kYellow} : kWindow;
  EXPECT_EQ(WeeklyHoursBoxColours(c.text, Table(), kWindow), expected) << '"' << c.text << '"';
}

// "0", "00" and "" all count as zero hours; leading zeros as in "007" do not make a nonzero value
// count as zero.
INSTANTIATE_TEST_SUITE_P(Texts, WeeklyHoursBoxColoursTest,
                         ::testing::Values(HoursCase{"0", false}, HoursCase{"", false},
                                           HoursCase{"00", false}, HoursCase{"1", true},
                                           HoursCase{"18", true}, HoursCase{"007", true},
                                           HoursCase{"999", true}));

// A default marker in either slot of pair 4 takes only that half from the window; the other half
// still comes from the table.
TEST(WeeklyHoursBoxColours, ADefaultEntryShowsTheWindowsOwnColour) {
  EXPECT_EQ(WeeklyHoursBoxColours("20", Table(kDefaultColourMarker, kYellow), kWindow),
            (BoxColours{kWindow.text, kYellow}));
  EXPECT_EQ(WeeklyHoursBoxColours("20", Table(kRed, kDefaultColourMarker), kWindow),
            (BoxColours{kRed, kWindow.background}));
}

}  // namespace
}  // namespace zekodis
