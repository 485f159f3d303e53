/*
 * Sizes the sheet for each zoom, then gives the scroll limit and the sheet's start along each
 * axis. PreviewSheetOrigin reuses the limit, so a sheet that fits is centred and never scrolled.
 */
#include "output/preview_zoom.h"

#include <algorithm>
#include <cstdint>

namespace zekodis {
namespace {

// The 64-bit product keeps a sheet size times a pixel count from overflowing; a denominator of 0
// or less gives 0.
int Scale(int value, int numerator, int denominator) {
  return denominator > 0 ? static_cast<int>(int64_t{value} * numerator / denominator) : 0;
}

}  // namespace

ShownSize ShownPageSize(PreviewZoom zoom, int sheetWidth, int sheetHeight, int areaWidth,
                        int areaHeight, int pixelsPerInchX, int pixelsPerInchY) {
  ShownSize s;
  const int roomWidth = areaWidth - 2 * kPreviewMargin;
  const int roomHeight = areaHeight - 2 * kPreviewMargin;
  switch (zoom) {
    case PreviewZoom::kWholePage:
      s.width = roomWidth;
      s.height = Scale(roomWidth, sheetHeight, sheetWidth);
      // E.g. sheet 21000×29700 in room 500×400: height 707 is too tall, so the height becomes 400
      // and the width 400·21000/29700 = 282.
      if (s.height > roomHeight) {
        s.height = roomHeight;
        s.width = Scale(roomHeight, sheetWidth, sheetHeight);
      }
      break;
    case PreviewZoom::kPageWidth:
      s.width = roomWidth;
      s.height = Scale(roomWidth, sheetHeight, sheetWidth);
      break;
    case PreviewZoom::kActualSize:
      // 2540 hundredths of a millimetre make an inch.
      s.width = Scale(sheetWidth, pixelsPerInchX, 2540);
      s.height = Scale(sheetHeight, pixelsPerInchY, 2540);
      break;
  }
  return {std::max(1, s.width), std::max(1, s.height)};
}

int PreviewScrollLimit(int shown, int area) {
  return std::max(0, shown + 2 * kPreviewMargin - area);
}

int PreviewSheetOrigin(int shown, int area, int scroll) {
  const int limit = PreviewScrollLimit(shown, area);
  if (limit == 0) return (area - shown) / 2;
  return kPreviewMargin - std::clamp(scroll, 0, limit);
}

}  // namespace zekodis
