/*
 * Holds a printout's fonts as owned GDI handles, measures text through them on a device context,
 * and replays a recorded page's text and line operations. Each routine selects the font or pen it
 * needs and then restores the previous selection, so the device context is left as it was found.
 */
#include "output/win/gdi_page.h"

#include <map>

namespace zekodis::win {

void PrinterFonts::Set(int role, HFONT font) {
  // Replacing a font deletes the previous handle, since the class owns them.
  if (fonts_[role] != nullptr) DeleteObject(fonts_[role]);
  fonts_[role] = font;
}

void PrinterFonts::SetBold(HFONT font) {
  if (bold_ != nullptr) DeleteObject(bold_);
  bold_ = font;
}

HFONT PrinterFonts::For(FontChoice choice) const {
  // Once set, the bold font is used for every role that asks for bold.
  if (choice.bold && bold_ != nullptr) return bold_;
  // An out-of-range role falls back to 0, and so does an empty slot; e.g. in single-font mode role
  // 5 draws with font 0.
  const int role = choice.font >= 0 && choice.font < kPrintFontCount ? choice.font : 0;
  return fonts_[role] != nullptr ? fonts_[role] : fonts_[0];
}

void PrinterFonts::Clear() {
  for (HFONT& font : fonts_) {
    if (font != nullptr) DeleteObject(font);
    font = nullptr;
  }
  if (bold_ != nullptr) DeleteObject(bold_);
  bold_ = nullptr;
}

FontMetrics MetricsOf(HDC dc, HFONT font) {
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  return {static_cast<int>(tm.tmHeight), static_cast<int>(tm.tmAveCharWidth),
          static_cast<int>(tm.tmMaxCharWidth), static_cast<int>(tm.tmInternalLeading),
          static_cast<int>(tm.tmExternalLeading)};
}

FontMetrics GdiMeasurer::Metrics(FontChoice font) const {
  return MetricsOf(dc_, fonts_.For(font));
}

SIZE GdiMeasurer::Extent(std::string_view text, FontChoice font) const {
  HGDIOBJ old = SelectObject(dc_, fonts_.For(font));
  SIZE size{};
  // An empty text still reports the font's line height, with width 0.
  if (text.empty()) {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc_, &tm);
    size.cy = tm.tmHeight;
  } else {
    GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
  }
  SelectObject(dc_, old);
  return size;
}

int GdiMeasurer::TextWidth(std::string_view text, FontChoice font) const {
  return text.empty() ? 0 : static_cast<int>(Extent(text, font).cx);
}

int GdiMeasurer::TextHeight(std::string_view text, FontChoice font) const {
  return static_cast<int>(Extent(text, font).cy);
}

void DrawRecordedPage(HDC dc, const RecordedPage& page, const PrinterFonts& fonts) {
  // The saved state is restored before the pens are deleted, so no pen is still selected when it
  // is freed.
  const int savedState = SaveDC(dc);
  SetBkMode(dc, TRANSPARENT);
  // One pen per colour, created on first use and reused for later lines of that colour.
  std::map<uint32_t, HPEN> pens;
  for (const PageOp& op : page.ops) {
    if (const auto* text = std::get_if<TextOp>(&op)) {
      SelectObject(dc, fonts.For(text->font));
      SetTextColor(dc, text->colour);
      RECT r{text->rect.left, text->rect.top, text->rect.right, text->rect.bottom};
      DrawTextA(dc, text->text.data(), static_cast<int>(text->text.size()), &r, text->format);
    } else if (const auto* line = std::get_if<LineOp>(&op)) {
      HPEN& pen = pens[line->colour];
      if (pen == nullptr) {
        LOGBRUSH brush{BS_SOLID, line->colour, 0};
        pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 1, &brush, 0, nullptr);
      }
      SelectObject(dc, pen);
      MoveToEx(dc, line->x1, line->y1, nullptr);
      LineTo(dc, line->x2, line->y2);
    }
  }
  RestoreDC(dc, savedState);
  for (auto& [colour, pen] : pens) DeleteObject(pen);
}

}  // namespace zekodis::win
