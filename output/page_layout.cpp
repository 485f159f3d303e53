/*
 * Turns the printer's page size and font metrics into a grid of character columns and lines, then
 * records each printed page as text and line operations for a PageSink. Prepare measures the
 * fonts, margins, header height and body bottom limit once. The job calls then move lineOffset_
 * down the body and break the page when it reaches that limit. PrintText, PrintLine and PutOp
 * append to the ops of pages_.back(), or overwrite them in place, counting them in opsUsed_.
 * state_ gates each step, so a call made out of order returns early or reports a stop.
 */
#include "output/page_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/centre_name.h"
#include "shell/settings_layout.h"

namespace zekodis {
namespace {

constexpr int kDateBandColumns = 25;
constexpr int kDateBandExtra = 3;  // pixels above the date band's line height

// 20 mm of the page in pixels.
int TwentyMm(int pageWidth, int widthMm) {
  // Integer division: a 4800-pixel page 203 mm wide gives 96000 / 203 = 472 pixels. A width of 0
  // mm gives 0, which removes the 20 mm allowance wherever it is used.
  return widthMm > 0 ? pageWidth * 20 / widthMm : 0;
}

}  // namespace

std::string FormatPrintDateTime(const PrintDateTime& t) {
  return std::to_string(t.day) + "/" + std::to_string(t.month) + "/" + std::to_string(t.year) +
         "-" + std::to_string(t.hour) + ":" + std::to_string(t.minute);
}

// The product is taken in 64 bits, so it cannot overflow before the division. Half the divisor is
// added to the magnitude, so 9 × 600 ÷ 72 = 75 exactly, and -5 × 3 ÷ 2 = -7.5 gives -8.
int MulDivRound(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const int64_t product = int64_t{number} * numerator;
  const int64_t d = denominator;
  const bool negative = (product < 0) != (d < 0);
  const int64_t magnitude = (std::abs(product) + std::abs(d) / 2) / std::abs(d);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

// Negative, following the Windows logical-font convention for a character height: 9 points at 600
// pixels per inch gives -75.
int PrinterFontHeight(int points, int pixelsPerInch) {
  return -MulDivRound(points, pixelsPerInch, 72);
}

FontMeasures MeasureFont(const FontMetrics& m) {
  FontMeasures r;
  r.charWidth = m.averageWidth;
  // Only a font whose maximum width exceeds its average is widened. Average 40 and maximum 100
  // give min(60, 100) = 60, with extraWidth 20. A font whose average equals its maximum keeps 40,
  // with extraWidth 0.
  if (m.averageWidth < m.maxWidth) {
    r.charWidth = std::min(m.averageWidth + m.averageWidth / 2, m.maxWidth);
  }
  r.extraWidth = r.charWidth - m.averageWidth;
  r.lineHeight = m.height + m.externalLeading;
  r.leading = m.internalLeading + m.externalLeading;
  return r;
}

// Example: 9 points, a page of 4800 pixels and 203 mm, charWidth 40 and 140 required columns. That
// is 120 columns per line and 472 / 40 = 11 columns for 20 mm, so 9 × 120 / 151 = 7 points.
int ProposedPointSize(int points, int pageWidth, int widthMm, int charWidth, int requiredColumns) {
  if (charWidth <= 0) return points;
  const int perLine = std::max(1, pageWidth / charWidth);
  const int per20Mm = TwentyMm(pageWidth, widthMm) / charWidth;
  const int wanted = requiredColumns + per20Mm;
  if (wanted <= 0) return std::min(points, 10);
  return std::clamp(points * perLine / wanted, 1, 10);
}

int LeftMarginFor(int pageWidth, int widthMm, int charWidth, int requiredColumns) {
  if (charWidth <= 0) return 0;
  // Counts whole columns only. 4800 / 40 = 120 columns with 100 required leave 20 × 40 = 800
  // pixels, half of which is 400. With 80 required, the half is 800 and is cut to the 472 pixels
  // of 20 mm.
  const int spare = (pageWidth / charWidth - requiredColumns) * charWidth;
  if (spare <= 0) return 0;
  return std::min(spare / 2, TwentyMm(pageWidth, widthMm));
}

int PixelsToTenthsMm(int pixels, int sizeMm, int resolution) {
  // Example: 4800 pixels on a 4800-pixel, 203 mm page give 2030 tenths.
  return resolution > 0 ? static_cast<int>(int64_t{pixels} * sizeMm * 10 / resolution) : 0;
}

// --- PrintLayout ---

void PrintLayout::SetChoices(PrintChoices choices) {
  choices_ = std::move(choices);
  if (choices_.title.size() > kPrintTitleMaxChars) choices_.title.resize(kPrintTitleMaxChars);
}

// In single-font mode every role shares font 0's measures. In several-fonts mode each of the eight
// fonts keeps its own line height. The widest masked layout font sets charWidth_ and extraWidth_,
// and the tallest, possibly a different font, sets lineHeight_ and leading_. Ties keep the lower
// font number because the comparisons are strict.
void PrintLayout::MeasureFonts(int fontMask) {
  if (!choices_.severalFonts) {
    const FontMeasures m = MeasureFont(measurer_->Metrics(kNormalFont));
    charWidth_ = m.charWidth;
    extraWidth_ = m.extraWidth;
    lineHeight_ = m.lineHeight;
    leading_ = m.leading;
    fontLineHeights_.fill(lineHeight_);
    return;
  }
  std::array<FontMeasures, kPrintFontCount> fonts;
  for (int f = 0; f < kPrintFontCount; ++f) {
    fonts[f] = MeasureFont(measurer_->Metrics({f, false}));
    fontLineHeights_[f] = fonts[f].lineHeight;
  }
  // A mask without any of fonts 0..4 lays out with font 0.
  if ((fontMask & ((1 << kLayoutFontCount) - 1)) == 0) fontMask = 1;
  int widest = -1;
  int tallest = -1;
  for (int f = 0; f < kLayoutFontCount; ++f) {
    if ((fontMask & (1 << f)) == 0) continue;
    if (widest < 0 || fonts[f].charWidth > fonts[widest].charWidth) widest = f;
    if (tallest < 0 || fonts[f].lineHeight > fonts[tallest].lineHeight) tallest = f;
  }
  charWidth_ = fonts[widest].charWidth;
  extraWidth_ = fonts[widest].extraWidth;
  lineHeight_ = fonts[tallest].lineHeight;
  leading_ = fonts[tallest].leading;
  // The layout fonts share the layout's line height; 5..7 keep their own.
  for (int f = 0; f < kLayoutFontCount; ++f) fontLineHeights_[f] = lineHeight_;
}

// The order matters: measurer_ is set before MeasureFonts, and the fonts are measured before the
// header. PrintPageHeader(-1) must set bodyTop_ before bodyBottomLimit_ is derived.
// requiredColumns_ must already hold the printout's value when the margin is computed.
void PrintLayout::Prepare(const PrinterPage& page, const TextMeasurer& measurer, int fontMask,
                          std::string_view centreName, const PrintColourTable& colours) {
  page_ = page;
  measurer_ = &measurer;
  centreName_ = NormaliseCentreName(centreName);
  colours_ = colours;
  cancelled_ = false;
  MeasureFonts(fontMask);
  // Guards the divisions by charWidth_ that follow.
  if (charWidth_ <= 0) charWidth_ = 1;

  leftMargin_ = LeftMarginFor(page_.width, page_.widthMm, charWidth_, requiredColumns_);
  charsPerLine_ = (page_.width - leftMargin_) / charWidth_;
  PrintPageHeader(-1);
  // The limit is an offset from bodyTop_, so line tops stop two line heights above the page foot,
  // where FinishPrintPage prints the page number.
  bodyBottomLimit_ = page_.height - bodyTop_ - 2 * lineHeight_;

  const uint32_t box = colours_[kBoxColourEntry];
  // The box colour is used only in colour printing and only when IsDefaultColour does not flag the
  // entry; otherwise lines print black.
  penColour_ = choices_.colourPrinting && !IsDefaultColour(box) ? box : kPrintBlack;
  state_ = State::kPrepared;
}

bool PrintLayout::Fits(int bodyLines, int columns) const {
  // The line test is strict: with a limit of 1000 and lines of 50, 19 lines fit and 20 do not.
  return bodyBottomLimit_ > bodyLines * lineHeight_ && charsPerLine_ >= columns;
}

void PrintLayout::SetDocName(std::string_view name) {
  docName_ = std::string(name.substr(0, kPrintDocNameMaxChars));
}

int PrintLayout::physicalWidthTenthsMm() const {
  return PixelsToTenthsMm(page_.physicalWidth, page_.widthMm, page_.width);
}
int PrintLayout::physicalHeightTenthsMm() const {
  return PixelsToTenthsMm(page_.physicalHeight, page_.heightMm, page_.height);
}
int PrintLayout::offsetXTenthsMm() const {
  return PixelsToTenthsMm(page_.offsetX, page_.widthMm, page_.width);
}
int PrintLayout::offsetYTenthsMm() const {
  return PixelsToTenthsMm(page_.offsetY, page_.heightMm, page_.height);
}

bool PrintLayout::BeginPrintJob(PageSink& sink) {
  sink_ = &sink;
  cancelled_ = false;
  printStatus_ = 1;
  pageCounter_ = 0;
  pages_.clear();
  state_ = State::kInJob;
  // A preview starts no spooler document and keeps status 1.
  if (choices_.preview) return true;
  printStatus_ = sink.StartDocument();
  return printStatus_ > 0;
}

void PrintLayout::OpenPage() {
  // Without keeping the pages, the one page is used again: its operations are overwritten in
  // place, their texts keeping their room.
  opsUsed_ = 0;
  if (!keepPages_ && !pages_.empty()) {
    state_ = State::kOnPage;
    return;
  }
  // A page takes about as many operations as the one before it.
  const size_t previous = pages_.empty() ? 0 : pages_.back().ops.size();
  pages_.emplace_back();
  pages_.back().ops.reserve(previous);
  state_ = State::kOnPage;
}

bool PrintLayout::BeginFirstPage() {
  if (state_ != State::kInJob) return false;
  pageCounter_ = 0;
  if (!choices_.preview) {
    printStatus_ = sink_->StartPage();
    if (printStatus_ < 1) return false;
  }
  // Checked after StartPage, so a cancel during the spooler call stops before any page is opened.
  if (cancelled_) return false;
  OpenPage();
  PrintPageHeader(1);
  return true;
}

bool PrintLayout::AdvanceLine(int pageNumbers) {
  if (state_ != State::kOnPage) return false;
  // The break test uses the offset after the step. Because NextPrintPage resets the offset to 0
  // and the step is applied again, the first line of a new page sits one line height below
  // bodyTop_, just as page 1's first line sits below the title band.
  lineOffset_ += lineHeight_;
  if (lineOffset_ >= bodyBottomLimit_) {
    if (NextPrintPage(pageNumbers)) return false;
    lineOffset_ += lineHeight_;
  }
  return true;
}

int PrintLayout::LinesLeftOnPage() const {
  if (lineHeight_ <= 0) return 0;
  // Counts the steps k for which lineOffset_ + k × lineHeight_ stays below the limit, the same
  // test AdvanceLine uses. A limit of 1000, offset 900 and height 50 give 99 / 50 = 1.
  const int room = bodyBottomLimit_ - lineOffset_ - 1;
  return room > 0 ? room / lineHeight_ : 0;
}

bool PrintLayout::NextPrintPage(int pageNumbers) {
  if (FinishPrintPage(pageNumbers)) return true;
  if (!choices_.preview) {
    printStatus_ = sink_->StartPage();
    if (printStatus_ < 1 || cancelled_) return true;
  }
  OpenPage();
  PrintPageHeader(0);
  return false;
}

bool PrintLayout::FinishPrintPage(int pageNumbers) {
  // Only an open page is finished; without one, callers are told to stop.
  if (state_ != State::kOnPage) return true;
  ++pageCounter_;
  const int w = page_.width;
  const int h = page_.height;
  if (pageNumbers > 0) {
    PrintText(std::to_string(pageCounter_), {0, h - 2 * lineHeight_, w, h},
              kCellFormat | kDrawCentre);
  }
  // The foot band starts the date font's line height plus kDateBandExtra pixels above the page
  // bottom; the date and the right footer share it.
  const int footTop = h - (DateLineHeight() + kDateBandExtra);
  if (choices_.printDateTime) {
    // Set before each text because PrintText resets the font selector after drawing.
    SetFontSelector(kFontDate);
    PrintText(FormatPrintDateTime(sink_->Now()), {0, footTop, kDateBandColumns * charWidth_, h},
              kCellFormat);
  }
  if (!choices_.rightFooter.empty()) {
    SetFontSelector(kFontDate);
    PrintText(choices_.rightFooter, {w / 2, footTop, w, h}, kCellFormat | kDrawRight);
  }
  // Set before EndPage, so nothing drawn afterwards is recorded on the handed-over page.
  state_ = State::kInJob;
  std::vector<PageOp>& ops = pages_.back().ops;
  // On a reused page, ops past opsUsed_ belong to a longer earlier page and would otherwise be
  // printed again.
  if (opsUsed_ < ops.size())
    ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(opsUsed_), ops.end());
  printStatus_ = sink_->EndPage(pages_.back(), pageCounter_);
  // Only a negative status or a cancel means stop; 0 does not.
  return printStatus_ < 0 || cancelled_;
}

void PrintLayout::FinishDocument(int pageNumbers) {
  if (FinishPrintPage(pageNumbers)) return;
  // The spooler document is ended only when the last page finished without a stop.
  if (!choices_.preview) sink_->EndDocument();
}

PrintJobEnd PrintLayout::EndPrintJob() {
  PrintJobEnd end = PrintJobEnd::kDone;
  // In a preview the status is not consulted. Otherwise a cancel outranks a failed status.
  if (choices_.preview) {
    if (cancelled_) end = PrintJobEnd::kPreviewCancelled;
  } else if (cancelled_) {
    end = PrintJobEnd::kCancelledByUser;
  } else if (printStatus_ < 0) {
    end = printStatus_ == -4   ? PrintJobEnd::kNoDiskSpace
          : printStatus_ == -5 ? PrintJobEnd::kOutOfMemory
                               : PrintJobEnd::kFailed;
  }
  cancelled_ = false;
  printStatus_ = 1;
  sink_ = nullptr;
  // Back to kPrepared, so the same measurements can serve another BeginPrintJob without a new
  // Prepare.
  state_ = State::kPrepared;
  return end;
}

void PrintLayout::ReleasePrinter() {
  measurer_ = nullptr;
  sink_ = nullptr;
  state_ = State::kIdle;
}

void PrintLayout::PrintPageHeader(int mode) {
  const std::vector<std::string> lines =
      CentreNamePrinted() ? CentreNameLines(centreName_) : std::vector<std::string>{};
  if (mode < 0) {
    // Measuring only: bodyTop_ is one line height of top margin, plus the bold heights of the
    // centre-name lines, plus two line heights of gap.
    int height = lineHeight_;
    for (const std::string& line : lines) height += measurer_->TextHeight(line, kBoldFont);
    bodyTop_ = height + 2 * lineHeight_;
    lineOffset_ = choices_.title.empty() ? 0 : 2 * TitleLineHeight();
    return;
  }
  lineOffset_ = 0;
  // Saved because the header selects bold for its own lines and hands the caller's choice back at
  // the end.
  const bool callerBold = bold_;
  if (!lines.empty()) {
    int boldWidest = 0;
    int normalWidest = 0;
    for (const std::string& line : lines) {
      boldWidest = std::max(boldWidest, measurer_->TextWidth(line, kBoldFont));
      normalWidest = std::max(normalWidest, measurer_->TextWidth(line, kNormalFont));
    }
    const int headerWidth = normalWidest + 4 * charWidth_;
    // Example: normal width 800 and charWidth 40 give a header width of 960. A bold width of 900
    // becomes 900 + 2 × 30 = 960; a bold width of 1000 stays 1000.
    const int boxWidth = boldWidest + 2 * std::max(0, (headerWidth - boldWidest) / 2);
    int top = lineHeight_;
    for (const std::string& line : lines) {
      const int height = measurer_->TextHeight(line, kBoldFont);
      SelectBold(true);
      PrintText(line, {leftMargin_, top, leftMargin_ + boxWidth, top + height}, kHeaderFormat);
      top += height;
    }
  }
  if (mode == 1 && !choices_.title.empty()) {
    const int band = 2 * TitleLineHeight();
    SelectBold(true);
    // In several-fonts mode the title font wins over the bold flag, since CurrentFont ignores
    // bold_ for a non-zero selector.
    SetFontSelector(kFontTitle);
    PrintText(choices_.title, {0, bodyTop_, page_.width, bodyTop_ + band}, kHeaderFormat);
    lineOffset_ = band;
  }
  SelectBold(callerBold);
}

FontChoice PrintLayout::CurrentFont() const {
  if (choices_.severalFonts && fontSelector_ != kFontGeneral) return {fontSelector_, false};
  return {kFontGeneral, bold_};
}

uint32_t PrintLayout::CurrentColour() const {
  if (!choices_.colourPrinting || colourSelector_ < 0 || colourSelector_ > kColourPrintText) {
    return kPrintBlack;
  }
  // Each selector uses every second entry: selector 2 reads entry 4, and print text (5) reads
  // entry 10.
  const uint32_t colour = colours_[2 * colourSelector_];
  return IsDefaultColour(colour) ? kPrintBlack : colour;
}

void PrintLayout::PrintText(std::string_view text, const PageRect& rect, unsigned format) {
  if (state_ == State::kOnPage) {
    std::vector<PageOp>& ops = pages_.back().ops;
    // Reusing a TextOp assigns into its existing string, which keeps its capacity. A LineOp in
    // that slot is replaced through PutOp.
    TextOp* reused = opsUsed_ < ops.size() ? std::get_if<TextOp>(&ops[opsUsed_]) : nullptr;
    if (reused != nullptr) {
      reused->text.assign(text);
      reused->rect = rect;
      reused->format = format;
      reused->font = CurrentFont();
      reused->colour = CurrentColour();
    } else {
      PutOp(TextOp{std::string(text), rect, format, CurrentFont(), CurrentColour()});
    }
    ++opsUsed_;
  }
  // Reset even when nothing was recorded, so a selector never carries over to the next text.
  colourSelector_ = kColourPrintText;
  fontSelector_ = kFontGeneral;
}

void PrintLayout::PrintLine(int x1, int y1, int x2, int y2) {
  if (state_ != State::kOnPage) return;
  // Lines ignore the selectors and always use the pen fixed in Prepare.
  PutOp(LineOp{x1, y1, x2, y2, penColour_});
  ++opsUsed_;
}

void PrintLayout::PutOp(PageOp op) {
  std::vector<PageOp>& ops = pages_.back().ops;
  if (opsUsed_ < ops.size()) {
    ops[opsUsed_] = std::move(op);
  } else {
    ops.push_back(std::move(op));
  }
}

PageRect PrintLayout::CellRect(int from, int to) const {
  return {ColumnX(from), LineTop(), ColumnX(to), LineTop() + lineHeight_};
}

void PrintLayout::PrintCell(std::string_view text, int from, int to, unsigned align) {
  PrintText(text, CellRect(from, to), kCellFormat | align);
}

void PrintLayout::PrintColumnLine(int halves) {
  const int x = HalfColumnX(halves);
  PrintLine(x, LineTop(), x, LineTop() + lineHeight_);
}

}  // namespace zekodis
