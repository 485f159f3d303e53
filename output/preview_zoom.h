#pragma once
// The print preview's zooms: how large a sheet is shown in the window's page area, where it
// lies, and how far the view can scroll.
namespace zekodis {

enum class PreviewZoom { kWholePage, kPageWidth, kActualSize };

// Room left around the sheet, screen pixels.
inline constexpr int kPreviewMargin = 12;

struct ShownSize {
  int width = 0;
  int height = 0;
  bool operator==(const ShownSize&) const = default;
};

// The sheet (hundredths of a millimetre) in screen pixels: whole page fits the area within the
// margins; page width fills its width; actual size uses the screen's pixels per inch. Never
// below 1 × 1.
ShownSize ShownPageSize(PreviewZoom zoom, int sheetWidth, int sheetHeight, int areaWidth,
                        int areaHeight, int pixelsPerInchX, int pixelsPerInchY);

// The farthest scroll position along one axis: the sheet and its margins beyond the area.
int PreviewScrollLimit(int shown, int area);

// Where the sheet starts along one axis: centred when it fits with its margins, else at the
// margin less the scroll position (taken within 0..the limit).
int PreviewSheetOrigin(int shown, int area, int scroll);

}  // namespace zekodis
