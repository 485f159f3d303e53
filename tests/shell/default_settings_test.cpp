/*
 * Checks the contents of a newly built settings file. The descriptors at its start give each
 * parameter word limits and a default inside them. Once the file is written to a temporary
 * directory and opened, it has no password, recent files or search history, window placements
 * inside an 800 × 576 frame, and colours readable with black or white text. SetUp opens the file
 * and TearDown closes it; the close must succeed with no message box shown.
 */
#include "shell/default_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "shell/password.h"
#include "shell/scripted_prompter.h"
#include "shell/settings_descriptors.h"
#include "shell/settings_file.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

// The descriptors are the first kDescriptorsSize bytes of the file. Words with no limits report
// the whole int16 range.
TEST(DefaultSettingsTest, ParameterLimitsFitTheWordsTheProgramUses) {
  std::vector<uint8_t> file = DefaultSettingsContents();
  ASSERT_EQ(file.size(), kSettingsFileSize);
  std::span<const uint8_t> d(file.data(), kDescriptorsSize);
  struct Case {
    int word;
    int16_t min, max;
    bool choice;
  };
  const Case cases[] = {{0, 1, 7, false},
                        {1, 1, 48, false},
                        {4, 0, 48, false},
                        {7, 0, 48, false},
                        {8, 0, 1, true},
                        {10, 0, 999, false},
                        {11, 0, 1, true},
                        {2, INT16_MIN, INT16_MAX, false},
                        {47, INT16_MIN, INT16_MAX, false},
                        {255, INT16_MIN, INT16_MAX, false}};
  for (Case c : cases) {
    ConditionDescriptor desc = DecodeDescriptor(d, c.word);
    EXPECT_EQ(desc.minimum, c.min) << c.word;
    EXPECT_EQ(desc.maximum, c.max) << c.word;
    EXPECT_EQ(desc.IsChoice(), c.choice) << c.word;
    EXPECT_GE(static_cast<int16_t>(desc.defaultValue), desc.minimum) << c.word;
    EXPECT_LE(static_cast<int16_t>(desc.defaultValue), desc.maximum) << c.word;
  }
  // Values are unsigned 16-bit words read as signed. For word 11 (limits 0 to 1), 0xFFFF is -1 and
  // rises to 0. For word 1, 60 falls to 48. Word 200 has the full range, so 0xFFFF and 0x8000 pass
  // unchanged.
  EXPECT_EQ(ClampToLimits(d, 0, 0), 1);
  EXPECT_EQ(ClampToLimits(d, 1, 60), 48);
  EXPECT_EQ(ClampToLimits(d, 11, 0xFFFF), 0);        // -1 is below the minimum
  EXPECT_EQ(ClampToLimits(d, 200, 0xFFFF), 0xFFFF);  // words of other programs pass as they are
  EXPECT_EQ(ClampToLimits(d, 200, 0x8000), 0x8000);
}

// Relative luminance, with red as the low byte, green the next and blue the third. Channel values
// up to 0.03928 scale linearly; above that they are raised to the power 2.4.
double Luminance(uint32_t c) {
  auto channel = [](int v) {
    double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
         0.0722 * channel((c >> 16) & 0xFF);
}

// Straight-line distance between two colours, taking each channel from 0 to 255 in the same byte
// order.
double Distance(uint32_t a, uint32_t b) {
  double sum = 0;
  for (int shift : {0, 8, 16}) {
    double d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return std::sqrt(sum);
}

class DefaultSettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint8_t> bytes = DefaultSettingsContents();
    path_ = dir_.Write(kSettingsFileName, std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(settings_.Open(PortablePlatform(), ui_, path_), SettingsOpenStatus::kOpened);
  }
  void TearDown() override {
    EXPECT_TRUE(settings_.Close(ui_));
    EXPECT_TRUE(ui_.Boxes().empty());
  }
  TempDir dir_;
  std::string path_;
  ScriptedPrompter ui_;
  SettingsFile settings_;
};

TEST_F(DefaultSettingsFileTest, FirstRunHasNoPasswordNoRecentFilesAndFitsTheScreen) {
  PasswordRecord record;
  ASSERT_TRUE(settings_.ReadPasswordRecord(ui_, record));
  EXPECT_FALSE(PasswordIsSet(record));
  for (int k = 0; k < 10; ++k) EXPECT_EQ(settings_.RecentFilePath(ui_, k), "") << k;
  // The history starts with one entry, so an empty result shows that ReadFindHistory replaces it
  // rather than appending.
  std::vector<std::string> history{"x"};
  ASSERT_TRUE(settings_.ReadFindHistory(ui_, history));
  EXPECT_TRUE(history.empty());

  WindowPlacement frame = settings_.Placement(kPlaceMainFrame);
  EXPECT_EQ(frame, (WindowPlacement{0, 0, 800, 576, 0}));
  for (int e : {kPlaceWorkWindow, kPlaceTextEditor, kPlaceDistribution}) {
    WindowPlacement w = settings_.Placement(e);
    EXPECT_GT(w.width, 200) << e;
    EXPECT_GT(w.height, 200) << e;
    EXPECT_LE(w.left + w.width, 800) << e;
    EXPECT_LE(w.top + w.height, 576 - 50) << e;  // inside the frame's client area
  }
  EXPECT_EQ(settings_.ListFont().Face(), "Tahoma");
  EXPECT_LT(settings_.ListFont().height, 0);
  EXPECT_EQ(settings_.ListFontWidthAdjust(), 0);
  EXPECT_TRUE(settings_.Flag(opt::kReopenLastFile));
  EXPECT_EQ(settings_.CurrentColourTable(), 0);
  for (int slot : {0, 2, 4}) {
    LogFontRecord font;
    ASSERT_TRUE(settings_.ReadPrintFont(ui_, slot, font));
    EXPECT_EQ(font.Face(), "Courier New");
  }
}

TEST_F(DefaultSettingsFileTest, ColoursAreReadableAndDepartmentsDistinct) {
  const auto& print = settings_.LivePrintColours();
  EXPECT_TRUE(IsDefaultColour(print[0]));
  EXPECT_FALSE(IsDefaultColour(print[kPrintColourText]));
  EXPECT_FALSE(IsDefaultColour(print[kPrintColourBoxes]));
  for (int t = 0; t < 4; ++t) {
    // White cursor text on a dark cursor colour.
    EXPECT_GT((1.05) / (Luminance(settings_.BackgroundColour(t, 0)) + 0.05), 7.0) << t;
    EXPECT_EQ(settings_.CursorTextColour(t), Rgb(255, 255, 255));
    // The inner loop runs only for j from 8 up to i - 1, so closest is the smallest distance among
    // backgrounds 8 to 63. Backgrounds 1 to 7 are checked only for readability.
    double closest = 1e9;
    for (int i = 1; i < 64; ++i) {
      uint32_t c = settings_.BackgroundColour(t, i);
      EXPECT_FALSE(IsDefaultColour(c));
      EXPECT_GT((Luminance(c) + 0.05) / 0.05, 4.5) << t << "/" << i;  // black text readable
      for (int j = 8; j < i; ++j)
        closest = std::min(closest, Distance(c, settings_.BackgroundColour(t, j)));
    }
    EXPECT_GT(closest, 15.0) << t;
  }
  // Tables 0 and 1 must differ at background 8.
  EXPECT_NE(settings_.BackgroundColour(0, 8), settings_.BackgroundColour(1, 8));
}

}  // namespace
}  // namespace zekodis
