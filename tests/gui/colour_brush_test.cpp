// The solid brushes of the work windows: one per colour for the whole run, all freed at the end.
#include <gtest/gtest.h>

#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"

namespace zekodis::gui {
namespace {

COLORREF BrushColour(HBRUSH brush) {
  LOGBRUSH description{};
  EXPECT_EQ(GetObjectA(brush, sizeof description, &description),
            static_cast<int>(sizeof description));
  return description.lbColor;
}

TEST(ColourBrushTest, OneBrushPerColourUntilTheyAreFreed) {
  win::DeleteColourBrushes();
  HBRUSH red = win::SolidColourBrush(RGB(255, 0, 0));
  HBRUSH blue = win::SolidColourBrush(RGB(0, 0, 255));
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  EXPECT_NE(red, blue);
  EXPECT_EQ(win::SolidColourBrush(RGB(255, 0, 0)), red);
  EXPECT_EQ(BrushColour(red), RGB(255, 0, 0));
  EXPECT_EQ(BrushColour(blue), RGB(0, 0, 255));
  EXPECT_EQ(win::Program().gdi.colourBrushes.size(), 2u);

  win::DeleteColourBrushes();
  EXPECT_TRUE(win::Program().gdi.colourBrushes.empty());
  EXPECT_EQ(GetObjectType(red), 0u);  // deleted
  EXPECT_EQ(GetObjectType(blue), 0u);
}

}  // namespace
}  // namespace zekodis::gui
