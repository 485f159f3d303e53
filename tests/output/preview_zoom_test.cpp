// The preview's zooms on an A4 sheet (21000 × 29700 hundredths of a millimetre) in a page area
// of 800 × 600 pixels (776 × 576 within the margins of 12).
#include "output/preview_zoom.h"

#include <gtest/gtest.h>

namespace zekodis {
namespace {

TEST(PreviewZoom, SheetSizes) {
  struct Case {
    PreviewZoom zoom;
    int areaWidth, areaHeight;
    ShownSize expected;
  } cases[] = {
      // 776 wide would be 1097 high: the height decides, 576 × 21000 / 29700 = 407.
      {PreviewZoom::kWholePage, 800, 600, {407, 576}},
      // A wide flat area: the width decides only when the height fits: 176 × 29700 / 21000 = 248
      // is more than 176, so the height decides again: 176 × 21000 / 29700 = 124.
      {PreviewZoom::kWholePage, 200, 200, {124, 176}},
      {PreviewZoom::kPageWidth, 800, 600, {776, 1097}},
      // 96 pixels per inch: 21000 × 96 / 2540 = 793, 29700 × 96 / 2540 = 1122.
      {PreviewZoom::kActualSize, 800, 600, {793, 1122}},
      // An area smaller than the margins still shows a pixel.
      {PreviewZoom::kWholePage, 10, 10, {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownPageSize(c.zoom, 21000, 29700, c.areaWidth, c.areaHeight, 96, 96), c.expected)
        << static_cast<int>(c.zoom) << " " << c.areaWidth;
  }
  // A landscape sheet in the same area: 776 × 21000 / 29700 = 548 fits under 576.
  EXPECT_EQ(ShownPageSize(PreviewZoom::kWholePage, 29700, 21000, 800, 600, 96, 96),
            (ShownSize{776, 548}));
}

TEST(PreviewZoom, ScrollingAndOrigin) {
  // 1097 high in 600: 1097 + 24 - 600 = 521 to scroll.
  EXPECT_EQ(PreviewScrollLimit(1097, 600), 521);
  EXPECT_EQ(PreviewScrollLimit(576, 600), 0);
  EXPECT_EQ(PreviewSheetOrigin(576, 600, 0), 12);
  EXPECT_EQ(PreviewSheetOrigin(407, 800, 0), 196);  // centred: (800 - 407) / 2
  EXPECT_EQ(PreviewSheetOrigin(1097, 600, 100), 12 - 100);
  EXPECT_EQ(PreviewSheetOrigin(1097, 600, 9999), 12 - 521);  // held at the limit
  EXPECT_EQ(PreviewSheetOrigin(1097, 600, -5), 12);
}

}  // namespace
}  // namespace zekodis
