#include "shell/default_settings.h"

#include <gtest/gtest.h>

#include <span>

#include "shell/settings_descriptors.h"
#include "shell/settings_layout.h"

namespace zekodis {
namespace {

TEST(DefaultSettingsTest, SizeAndParameterLimits) {
  std::vector<uint8_t> file = DefaultSettingsContents();
  ASSERT_EQ(file.size(), kSettingsFileSize);
  std::span<const uint8_t> d(file.data(), kDescriptorsSize);
  struct Case {
    int word;
    int16_t min, max;
  };
  for (Case c : {Case{0, 1, 7}, Case{1, 1, 48}, Case{11, 0, 1}, Case{8, 0, 1}, Case{200, INT16_MIN, INT16_MAX}}) {
    ConditionDescriptor desc = DecodeDescriptor(d, c.word);
    EXPECT_EQ(desc.minimum, c.min) << c.word;
    EXPECT_EQ(desc.maximum, c.max) << c.word;
    EXPECT_GE(static_cast<int16_t>(desc.defaultValue), desc.minimum) << c.word;
    EXPECT_LE(static_cast<int16_t>(desc.defaultValue), desc.maximum) << c.word;
  }
  EXPECT_EQ(ClampToLimits(d, 0, 0), 1);
  EXPECT_EQ(ClampToLimits(d, 1, 60), 48);
  EXPECT_EQ(ClampToLimits(d, 200, 0xFFFF), 0xFFFF);  // words of other programs pass as they are
  EXPECT_EQ(ClampToLimits(d, 200, 0x8000), 0x8000);
}

}  // namespace
}  // namespace zekodis
