#pragma once
// The GDI side of a printed page: the fonts of a printout on the printer, a TextMeasurer over
// them, and the one routine that draws a recorded page on a device context (the spooler's page,
// a page of the preview, the preview's pages printed again).
#include <windows.h>

#include <array>
#include <string_view>

#include "output/measurer.h"
#include "output/page_layout.h"

namespace zekodis::win {

// The fonts of one printout: in single-font mode only font 0 and its bold copy; in several-fonts
// mode the eight fonts of the roles and font 0 in bold. Owns them.
class PrinterFonts {
 public:
  PrinterFonts() = default;
  ~PrinterFonts() { Clear(); }
  PrinterFonts(const PrinterFonts&) = delete;
  PrinterFonts& operator=(const PrinterFonts&) = delete;

  void Set(int role, HFONT font);
  void SetBold(HFONT font);
  HFONT For(FontChoice choice) const;
  void Clear();

 private:
  std::array<HFONT, kPrintFontCount> fonts_{};
  HFONT bold_ = nullptr;
};

class GdiMeasurer : public TextMeasurer {
 public:
  GdiMeasurer(HDC dc, const PrinterFonts& fonts) : dc_(dc), fonts_(fonts) {}
  FontMetrics Metrics(FontChoice font) const override;
  int TextWidth(std::string_view text, FontChoice font) const override;
  int TextHeight(std::string_view text, FontChoice font) const override;

 private:
  SIZE Extent(std::string_view text, FontChoice font) const;
  HDC dc_;
  const PrinterFonts& fonts_;
};

// The font's metrics on the device as the page model reads them.
FontMetrics MetricsOf(HDC dc, HFONT font);

// Draws the page's texts and lines; coordinates are the printable area's pixels.
void DrawRecordedPage(HDC dc, const RecordedPage& page, const PrinterFonts& fonts);

}  // namespace zekodis::win
