#pragma once
// PrintLayout, the one page model of the print engine. Every printout drives it in the same
// order:
//
//   SetChoices (the title dialog) -> SetRequiredColumns -> Prepare (printer and font chosen)
//   -> [the printout's fit check] -> SetDocName -> BeginPrintJob -> BeginFirstPage
//   -> for every line: AdvanceLine, then PrintCell / PrintText / PrintLine on it
//      (NextPrintPage for a page break the printout asks for)
//   -> FinishDocument -> EndPrintJob -> ReleasePrinter
//
// The model draws nothing itself: it records each page as a list of drawing operations and
// hands the finished page to a PageSink, which prints it through GDI or keeps it for the
// preview. All lengths are printer pixels.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "output/measurer.h"

namespace zekodis {

// Format flags of the Windows text-drawing call, as the printouts pass them.
enum : unsigned {
  kDrawCentre = 1,
  kDrawRight = 2,
  kDrawVCentre = 4,
  kDrawSingleLine = 32,
  kDrawNoClip = 256,
  kDrawNoPrefix = 2048,
};
// A cell of a printed line: single line, vertically centred, no prefix processing; add
// kDrawCentre or kDrawRight for the alignment.
inline constexpr unsigned kCellFormat = kDrawNoPrefix | kDrawSingleLine | kDrawVCentre;
// The page header: centred, not clipped, no prefix processing.
inline constexpr unsigned kHeaderFormat = kDrawCentre | kDrawNoClip | kDrawNoPrefix;

// What PrintText draws with in colour printing: entry 2 × selector of the colour table.
enum PrintColourSelector : int {
  kColourSubjects = 0,
  kColourGroups = 1,
  kColourRooms = 2,
  kColourTeachers = 3,
  kColourNonDefault = 4,  // values that differ from the default
  kColourPrintText = 5,
};
inline constexpr int kColourTableEntries = 12;
inline constexpr int kBoxColourEntry = 11;  // "Recuadros:", the colour of printed lines
inline constexpr uint32_t kPrintBlack = 0;
using PrintColourTable = std::array<uint32_t, kColourTableEntries>;

inline constexpr size_t kPrintTitleMaxChars = 99;
inline constexpr size_t kPrintDocNameMaxChars = 31;

struct PageRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PageRect&) const = default;
};

struct TextOp {
  std::string text;
  PageRect rect;
  unsigned format = kCellFormat;
  FontChoice font;
  uint32_t colour = kPrintBlack;  // a Windows colour, red in the low byte
  bool operator==(const TextOp&) const = default;
};

struct LineOp {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  uint32_t colour = kPrintBlack;
  bool operator==(const LineOp&) const = default;
};

using PageOp = std::variant<TextOp, LineOp>;

struct RecordedPage {
  std::vector<PageOp> ops;
};

// What the printer reports about its page (device capabilities).
struct PrinterPage {
  int width = 0;  // printable area, pixels
  int height = 0;
  int widthMm = 0;
  int heightMm = 0;
  int physicalWidth = 0;  // whole sheet and the printable area's offset on it, pixels
  int physicalHeight = 0;
  int offsetX = 0;
  int offsetY = 0;
};

struct PrintDateTime {
  int day = 1;
  int month = 1;
  int year = 2000;
  int hour = 0;
  int minute = 0;
};

// Day "/" month "/" year "-" hour ":" minute, without leading zeros: 5/3/2014-9:7.
std::string FormatPrintDateTime(const PrintDateTime& t);

// The title dialog's choices for one printout (print_settings.h loads and stores them).
struct PrintChoices {
  std::string title;  // at most 99 characters; empty: no title band
  bool preview = false;
  bool colourPrinting = false;
  bool severalFonts = false;
  bool printCentreName = true;  // "Nombre centro"
  bool printNotes = false;      // "Imprimir notas" (read by the printouts, not the engine)
  bool printDateTime = false;
  std::string rightFooter;  // at most 35 characters
};

// The device side of a print job: the spooler for paper, a page store for the preview. Results
// are the spooler's: StartDocument and StartPage succeed above 0, EndPage fails below 0.
class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual int StartDocument() = 0;
  virtual int StartPage() = 0;
  // The page is complete; pageNumber counts the pages finished in this job, this one included.
  virtual int EndPage(const RecordedPage& page, int pageNumber) = 0;
  virtual void EndDocument() = 0;
  virtual PrintDateTime Now() const = 0;
};

// How a print job ended, for the box the program shows afterwards (none for kDone and for the
// preview).
enum class PrintJobEnd {
  kDone,
  kPreviewCancelled,
  kCancelledByUser,  // the spooler document is aborted
  kNoDiskSpace,      // status -4
  kOutOfMemory,      // status -5
  kFailed,           // any other negative status
};

// --- Font arithmetic (the engine measures the chosen fonts with these) ---

// The Windows multiply-divide: number × numerator ÷ denominator rounded half away from zero;
// -1 when the denominator is 0.
int MulDivRound(int number, int numerator, int denominator);
// The logical-font height of a point size on a device of pixelsPerInch vertical pixels per inch.
int PrinterFontHeight(int points, int pixelsPerInch);

struct FontMeasures {
  int charWidth = 0;   // the width of a character column
  int extraWidth = 0;  // charWidth minus the average character width
  int lineHeight = 0;
  int leading = 0;
  bool operator==(const FontMeasures&) const = default;
};

// Character width is the average, or 1.5 × the average (at most the maximum) when the font has
// wider characters; line height is the height plus the external leading.
FontMeasures MeasureFont(const FontMetrics& m);

// The size proposed in the font dialog when the printout kind has none stored: what fits the
// required columns plus 20 mm, measured with the 9-point font, never above 10 points (and at
// least 1).
int ProposedPointSize(int points, int pageWidth, int widthMm, int charWidth, int requiredColumns);

// Half of the room the required columns leave, at most 20 mm; 0 when they do not fit.
int LeftMarginFor(int pageWidth, int widthMm, int charWidth, int requiredColumns);

// A length in pixels as tenths of a millimetre on a page of resolution pixels and sizeMm mm.
int PixelsToTenthsMm(int pixels, int sizeMm, int resolution);

class PrintLayout {
 public:
  enum class State { kIdle, kPrepared, kInJob, kOnPage };

  // --- Before the printer is chosen ---
  void SetChoices(PrintChoices choices);
  void SetRequiredColumns(int columns) { requiredColumns_ = columns; }

  // The printer and its font(s) are chosen and measured by measurer: computes the character
  // width, line height, margins, header height and body limit. fontMask: which of fonts 0..4
  // decide the layout in several-fonts mode. The measurer must outlive the job.
  void Prepare(const PrinterPage& page, const TextMeasurer& measurer, int fontMask,
               std::string_view centreName, const PrintColourTable& colours);
  // The printouts that keep room at the foot of their pages lower the body bottom limit by this
  // many line heights (before their fit check).
  void ShortenBody(int lines) { bodyBottomLimit_ -= lines * lineHeight_; }
  // The printout's own check: more than bodyLines lines and at least columns characters.
  bool Fits(int bodyLines, int columns) const;
  void SetDocName(std::string_view name);

  // --- The job ---
  // False when the spooler document could not start: go straight to EndPrintJob.
  [[nodiscard]] bool BeginPrintJob(PageSink& sink);
  // Starts page 1 and prints its header with the title. False: stop (EndPrintJob).
  [[nodiscard]] bool BeginFirstPage();
  // Moves to the next line, starting a new page when it would reach the body bottom limit.
  // False: stop (the job was cancelled or the printer failed).
  [[nodiscard]] bool AdvanceLine(int pageNumbers);
  // Finishes the page and starts the next one with the header without title. True: stop.
  [[nodiscard]] bool NextPrintPage(int pageNumbers);
  // Page number (when pageNumbers > 0), date and time, right footer; hands the page to the sink.
  // True: stop.
  [[nodiscard]] bool FinishPrintPage(int pageNumbers);
  // FinishPrintPage for the last page, then the end of the spooler document.
  void FinishDocument(int pageNumbers);
  PrintJobEnd EndPrintJob();
  void ReleasePrinter();
  // "Cancelar" of the cancel dialog.
  void Cancel() { cancelled_ = true; }

  // Header of the page: mode < 0 measures it (body top, starting line offset); 0 prints the
  // centre name; 1 also prints the title band.
  void PrintPageHeader(int mode);

  // --- Drawing on the current page ---
  void SetColourSelector(int selector) { colourSelector_ = selector; }
  void SetFontSelector(int font) { fontSelector_ = font; }
  // In single-font mode, the bold copy of the font for the texts that follow (in several-fonts
  // mode: font 0 in bold, for texts with font selector 0).
  void SelectBold(bool bold) { bold_ = bold; }
  // Draws with the colour and font selectors, then resets them to print text and font 0.
  void PrintText(std::string_view text, const PageRect& rect, unsigned format);
  void PrintLine(int x1, int y1, int x2, int y2);

  // x of character column c (a half column for halves: column 20.5 is 41 halves).
  int ColumnX(int column) const { return leftMargin_ + column * charWidth_; }
  int HalfColumnX(int halves) const { return leftMargin_ + halves * charWidth_ / 2; }
  int LineTop() const { return bodyTop_ + lineOffset_; }
  // The current line from the left edge of column `from` to the left edge of column `to`.
  PageRect CellRect(int from, int to) const;
  void PrintCell(std::string_view text, int from, int to, unsigned align = 0);
  // A vertical line over the height of the current line, at a half column.
  void PrintColumnLine(int halves);
  // How many more lines AdvanceLine places on this page before it breaks.
  int LinesLeftOnPage() const;

  // --- The page model ---
  State state() const { return state_; }
  const PrintChoices& choices() const { return choices_; }
  bool preview() const { return choices_.preview; }
  bool severalFonts() const { return choices_.severalFonts; }
  int pageWidth() const { return page_.width; }
  int pageHeight() const { return page_.height; }
  int widthTenthsMm() const { return page_.widthMm * 10; }
  int heightTenthsMm() const { return page_.heightMm * 10; }
  int physicalWidthTenthsMm() const;
  int physicalHeightTenthsMm() const;
  int offsetXTenthsMm() const;
  int offsetYTenthsMm() const;
  int charWidth() const { return charWidth_; }
  int extraCharWidth() const { return extraWidth_; }
  int lineHeight() const { return lineHeight_; }
  int leading() const { return leading_; }
  int FontLineHeight(int font) const { return fontLineHeights_[font]; }
  int requiredColumns() const { return requiredColumns_; }
  int charsPerLine() const { return charsPerLine_; }
  int leftMargin() const { return leftMargin_; }
  int bodyTop() const { return bodyTop_; }
  int bodyBottomLimit() const { return bodyBottomLimit_; }
  int lineOffset() const { return lineOffset_; }
  int pageCounter() const { return pageCounter_; }
  bool cancelled() const { return cancelled_; }
  int printStatus() const { return printStatus_; }
  const std::string& docName() const { return docName_; }
  // The measurer of the printer's fonts while prepared (nullptr when idle).
  const TextMeasurer* measurer() const { return measurer_; }
  // The pen of printed lines: the box colour in colour printing, else black.
  uint32_t penColour() const { return penColour_; }

  // The pages recorded by the last job, every one of them unless told to keep only the page
  // being printed (a long printout then takes no more memory than its largest page).
  const std::vector<RecordedPage>& pages() const { return pages_; }
  void KeepPages(bool keep) { keepPages_ = keep; }

 private:
  void MeasureFonts(int fontMask);
  bool CentreNamePrinted() const { return choices_.printCentreName && !centreName_.empty(); }
  int TitleLineHeight() const { return fontLineHeights_[kFontTitle]; }
  int DateLineHeight() const { return fontLineHeights_[kFontDate]; }
  void OpenPage();
  // The next operation of the current page, over the one in its place on a page used again.
  void PutOp(PageOp op);
  FontChoice CurrentFont() const;
  uint32_t CurrentColour() const;

  State state_ = State::kIdle;
  PrintChoices choices_;
  PrinterPage page_;
  const TextMeasurer* measurer_ = nullptr;
  PageSink* sink_ = nullptr;
  std::string centreName_;
  PrintColourTable colours_{};
  std::string docName_;

  int requiredColumns_ = 0;
  int charWidth_ = 1;
  int extraWidth_ = 0;
  int lineHeight_ = 0;
  int leading_ = 0;
  std::array<int, kPrintFontCount> fontLineHeights_{};
  int charsPerLine_ = 0;
  int leftMargin_ = 0;
  int bodyTop_ = 0;
  int bodyBottomLimit_ = 0;
  int lineOffset_ = 0;
  int pageCounter_ = 0;
  bool cancelled_ = false;
  int printStatus_ = 1;
  int colourSelector_ = kColourPrintText;
  int fontSelector_ = kFontGeneral;
  bool bold_ = false;
  uint32_t penColour_ = kPrintBlack;

  std::vector<RecordedPage> pages_;
  bool keepPages_ = true;
  size_t opsUsed_ = 0;  // operations recorded on the current page
};

}  // namespace zekodis
