/*
 * Settles the preview's scroll bars by repeated fitting. Each round sizes the page area from the
 * bars chosen so far and sizes the sheet in it through ShownPageSize. It then adds any bar the
 * sheet now overflows, and stops when a round adds none.
 */
#include "output/preview_fit.h"

namespace zekodis {

PreviewFit FitPreviewPage(PreviewZoom zoom, int sheetWidth, int sheetHeight, int fullWidth,
                          int fullHeight, int barWidth, int barHeight, int pixelsPerInchX,
                          int pixelsPerInchY) {
  PreviewFit fit;
  // A bar once needed stays: the area only shrinks, so the loop ends within three rounds.
  for (int round = 0; round < 3; ++round) {
    fit.areaWidth = fullWidth - (fit.verticalBar ? barWidth : 0);
    fit.areaHeight = fullHeight - (fit.horizontalBar ? barHeight : 0);
    fit.shown = ShownPageSize(zoom, sheetWidth, sheetHeight, fit.areaWidth, fit.areaHeight,
                              pixelsPerInchX, pixelsPerInchY);
    const bool vertical =
        fit.verticalBar || PreviewScrollLimit(fit.shown.height, fit.areaHeight) > 0;
    const bool horizontal =
        fit.horizontalBar || PreviewScrollLimit(fit.shown.width, fit.areaWidth) > 0;
    // No bar was added this round, so the area and shown size it computed are final.
    if (vertical == fit.verticalBar && horizontal == fit.horizontalBar) break;
    fit.verticalBar = vertical;
    fit.horizontalBar = horizontal;
  }
  return fit;
}

}  // namespace zekodis
