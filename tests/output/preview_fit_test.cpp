// The preview's scroll bars on an A4 sheet (21000 × 29700 hundredths of a millimetre) at 96
// pixels per inch, with bars 16 pixels thick and margins of 12 around the sheet.
#include "output/preview_fit.h"

#include <gtest/gtest.h>

namespace zekodis {
namespace {

TEST(PreviewFit, BarsAndSheet) {
  struct Case {
    PreviewZoom zoom;
    int sheetWidth, sheetHeight;
    int fullWidth, fullHeight;
    PreviewFit expected;
  } cases[] = {
      // Page width in 800 × 568: 776 wide is 1097 high, so the vertical bar comes; beside it 784
      // are left, the sheet 760 wide (760 × 29700 / 21000 = 1074 high) fits them with its
      // margins: no horizontal bar.
      {PreviewZoom::kPageWidth, 21000, 29700, 800, 568, {{760, 1074}, 784, 568, false, true}},
      // The same at 1280 × 992: 1264 beside the bar, 1240 wide, 1753 high.
      {PreviewZoom::kPageWidth, 21000, 29700, 1280, 992, {{1240, 1753}, 1264, 992, false, true}},
      // A landscape sheet at page width: 1256 wide, 888 high, fits 992 with its margins.
      {PreviewZoom::kPageWidth, 29700, 21000, 1280, 992, {{1256, 888}, 1280, 992, false, false}},
      // The whole page: 544 high (568 less the margins), 544 × 21000 / 29700 = 384 wide.
      {PreviewZoom::kWholePage, 21000, 29700, 800, 568, {{384, 544}, 800, 568, false, false}},
      // 100 %: 793 × 1122. In 820 wide the sheet and its margins (817) fit until the vertical
      // bar leaves 804: then the horizontal bar is needed too, and the height is 584.
      {PreviewZoom::kActualSize, 21000, 29700, 820, 600, {{793, 1122}, 804, 584, true, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPreviewPage(c.zoom, c.sheetWidth, c.sheetHeight, c.fullWidth, c.fullHeight, 16, 16,
                             96, 96),
              c.expected)
        << static_cast<int>(c.zoom) << " " << c.fullWidth << "x" << c.fullHeight;
  }
}

}  // namespace
}  // namespace zekodis
