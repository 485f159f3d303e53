#pragma once
// Which scroll bars the print preview needs and how large the sheet is shown with them. A bar
// takes its thickness from the page area, which can make the other bar needed too; at page
// width the sheet is as wide as the area left beside the vertical bar, so that the tall sheet's
// vertical bar never brings a horizontal one with it.
#include "output/preview_zoom.h"

namespace zekodis {

struct PreviewFit {
  ShownSize shown;
  int areaWidth = 0;  // the page area left by the bars
  int areaHeight = 0;
  bool horizontalBar = false;
  bool verticalBar = false;
  bool operator==(const PreviewFit&) const = default;
};

// fullWidth × fullHeight: the page area without any scroll bar; barWidth: the width of the
// vertical bar, barHeight: the height of the horizontal one (screen pixels).
PreviewFit FitPreviewPage(PreviewZoom zoom, int sheetWidth, int sheetHeight, int fullWidth,
                          int fullHeight, int barWidth, int barHeight, int pixelsPerInchX,
                          int pixelsPerInchY);

}  // namespace zekodis
