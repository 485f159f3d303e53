// The page model against a fake printer. The standard page is 1000 × 1000 pixels on 200 × 200 mm
// (20 mm = 100 pixels); the normal font is 10 pixels a character and 18 high with 2 of external
// leading (line height 20), its bold copy 12 a character.
#include "output/page_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_fakes.h"
#include "shell/settings_layout.h"

namespace zekodis {
namespace {

using testing::FakeFont;
using testing::FakeMeasurer;
using testing::FakeSink;

// Read by the tests as a printable area of 1000 × 1000 pixels on 200 × 200 mm, a physical sheet of
// 1100 × 1050 pixels and offsets of 50 and 25 pixels; at 2 tenths of a millimetre a pixel the
// offsets come back as 100 and 50.
constexpr PrinterPage kPage{1000, 1000, 200, 200, 1100, 1050, 50, 25};

// Keeps only the text operations of a page, in the order they were recorded; the tests index the
// result, so that order is what they check, and lines drawn between texts are dropped.
std::vector<TextOp> Texts(const RecordedPage& page) {
  std::vector<TextOp> texts;
  for (const PageOp& op : page.ops) {
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
  }
  return texts;
}

// Compares the whole format for equality, so plain kCellFormat does not match kCellFormat |
// kDrawCentre or kCellFormat | kDrawRight; that is how body cells are told apart from the page
// number and the right footer.
std::vector<TextOp> TextsWithFormat(const RecordedPage& page, unsigned format) {
  std::vector<TextOp> found;
  for (const TextOp& t : Texts(page)) {
    if (t.format == format) found.push_back(t);
  }
  return found;
}

// The body lines of a page: the cells the test prints, in plain cell format.
std::vector<TextOp> BodyLines(const RecordedPage& page) {
  // The date footer is also drawn in plain kCellFormat, so on a job with printDateTime this count
  // includes it, as the footer test shows with two plain texts for one line.
  return TextsWithFormat(page, kCellFormat);
}

// Fixture that prepares a layout against the fake measurer and sink. Tests that change the
// measurer or the colour table after construction call Prepare again, because the constructor's
// Prepare ran with the earlier values.
struct Job {
  explicit Job(PrintChoices choices = {}, int required = 60, std::string_view centre = "",
               PrinterPage page = kPage) {
    // Choices and required columns are set before Prepare because Prepare derives the margin,
    // characters per line and header bands from them.
    layout.SetChoices(std::move(choices));
    layout.SetRequiredColumns(required);
    // Font mask 1 selects only font 0, which gives the 10-pixel width and 20-pixel line of the
    // standard case.
    layout.Prepare(page, measurer, 1, centre, colours);
    // The sink holds a raw pointer to this layout, so a Job must stay where it was built; a copied
    // Job's sink would still point at the original layout.
    sink.layout = &layout;
  }
  // ASSERT_TRUE here returns only from Start, not from the calling test, which then goes on with a
  // job that did not start.
  void Start() {
    ASSERT_TRUE(layout.BeginPrintJob(sink));
    ASSERT_TRUE(layout.BeginFirstPage());
  }
  // Prints n lines, each with its number in columns 0..4; the number of lines placed.
  int PrintLines(int n, int pageNumbers = 1) {
    int placed = 0;
    // The bound is tested before AdvanceLine, so no line is advanced past n; the loop stops at the
    // first refused line, after a cancel or a failed page end for example, and the returned count
    // tells how far the job got.
    for (int i = 1; i <= n && layout.AdvanceLine(pageNumbers); ++i, ++placed) {
      // Columns 0 to 5 at 10 pixels a column give a cell 50 pixels wide from the left margin, 100
      // to 150 on the standard page.
      layout.PrintCell(std::to_string(i), 0, 5);
    }
    return placed;
  }
  // One count per recorded page, in page order; a page with only a header counts 0.
  std::vector<size_t> LinesPerPage() const {
    std::vector<size_t> counts;
    for (const RecordedPage& p : layout.pages()) counts.push_back(BodyLines(p).size());
    return counts;
  }

  FakeMeasurer measurer;
  FakeSink sink;
  PrintColourTable colours{};
  PrintLayout layout;
};

PrintChoices Titled(std::string title) {
  PrintChoices c;
  c.title = std::move(title);
  return c;
}

// --- Font and page arithmetic ---

TEST(PrintFontArithmetic, CharacterWidthLineHeightAndLeading) {
  struct Case {
    FontMetrics metrics;
    FontMeasures expected;
  } cases[] = {
      {{18, 10, 10, 3, 2}, {10, 0, 20, 5}},  // fixed pitch: the average
      {{18, 10, 40, 3, 2}, {15, 5, 20, 5}},  // 1.5 × the average
      {{18, 10, 12, 3, 2}, {12, 2, 20, 5}},  // 1.5 × the average passes the maximum
      {{30, 7, 20, 4, 0}, {10, 3, 30, 4}},   // 7 + 7 ÷ 2
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeasureFont(c.metrics), c.expected)
        << c.metrics.averageWidth << " " << c.metrics.maxWidth;
  }
}

// MulDivRound(a, b, c) is a × b ÷ c rounded half away from zero: 10 × 300 ÷ 72 = 41.67 gives 42, 3
// × 5 ÷ 2 = 7.5 gives 8 and −7.5 gives −8; a zero divisor gives −1.
TEST(PrintFontArithmetic, MultiplyDivideRoundsHalfAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  } cases[] = {
      {9, 600, 72, 75}, {10, 300, 72, 42}, {7, 300, 72, 29}, {3, 5, 2, 8},
      {-3, 5, 2, -8},   {3, -5, 2, -8},    {5, 1, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
  // The printer font height is the negated MulDivRound of points by resolution over 72: 10 × 300 ÷
  // 72 rounds to 42, and 9 × 96 ÷ 72 is exactly 12.
  EXPECT_EQ(PrinterFontHeight(10, 300), -42);
  EXPECT_EQ(PrinterFontHeight(9, 96), -12);
}

TEST(PrintFontArithmetic, ProposedSizeFitsTheColumnsAndTwentyMillimetresUpToTenPoints) {
  // 1000 pixels on 200 mm with 10-pixel characters: 100 characters a line, 10 in 20 mm.
  struct Case {
    // Every case agrees with 9 × 100 ÷ (required + 10), the 10 being the characters in 20 mm,
    // taken whole and kept between 1 and 10: 100 columns give 900 ÷ 110 = 8.18, so 8; 60 give
    // 12.86, capped to 10; 2000 give 0.45, raised to 1.
    int required, expected;
  } cases[] = {{60, 10}, {80, 10}, {100, 8}, {140, 6}, {890, 1}, {2000, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProposedPointSize(9, 1000, 200, 10, c.required), c.expected) << c.required;
  }
}

TEST(PrintFontArithmetic, LeftMarginCentresTheColumnsAtMostTwentyMillimetres) {
  struct Case {
    // Spare space is the whole characters that fit (page width ÷ character width) less the
    // required columns, in pixels; the margin is half of it, capped at 20 mm converted as 20 ×
    // page width ÷ width in mm, and never below 0.
    int pageWidth, widthMm, charWidth, required, expected;
  } cases[] = {
      {1000, 200, 10, 60, 100},  // 400 spare: half is 200, 20 mm is 100
      {1000, 200, 10, 90, 50},   // 100 spare
      {1000, 200, 10, 100, 0},   // exactly fits
      {1000, 200, 10, 120, 0},   // wider than the page
      {1005, 200, 10, 99, 5},    // 100 whole characters fit, the 5 pixels left over do not count
      {1000, 400, 10, 60, 50},   // 20 mm is 50 pixels
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeftMarginFor(c.pageWidth, c.widthMm, c.charWidth, c.required), c.expected)
        << c.pageWidth << " " << c.required;
  }
}

// Fields are day, month, year, hour and minute, joined as d/m/y-h:m with no padding, so midnight
// prints as 0:0.
TEST(PrintFontArithmetic, DateAndTimeWithoutLeadingZeros) {
  EXPECT_EQ(FormatPrintDateTime({5, 3, 2014, 9, 7}), "5/3/2014-9:7");
  EXPECT_EQ(FormatPrintDateTime({31, 12, 1999, 23, 59}), "31/12/1999-23:59");
  EXPECT_EQ(FormatPrintDateTime({1, 1, 2020, 0, 0}), "1/1/2020-0:0");
}

// --- The page model after Prepare ---

TEST(PrintLayoutPrepare, MarginsHeaderAndBody) {
  // Body top is three line heights (60) plus one font height of 18 for each centre-name line
  // printed, and the body bottom limit is page height − body top − two line heights: one line
  // gives 78 and 1000 − 78 − 40 = 882, two give 96 and 864. printCentreName false keeps 60 even
  // with a name, and a title sets the line offset to two line heights, 40.
  struct Case {
    const char* centre;
    bool printCentreName;
    const char* title;
    int required;
    // charsPerLine is (1000 − left margin) ÷ 10: 90 for margin 100, 95 for 50, and 100 when 100 or
    // 120 required columns leave no spare space. The 0xA0 byte splits the centre name into two
    // header lines, as the two-line header test shows.
    int leftMargin, charsPerLine, bodyTop, bodyBottomLimit, lineOffset;
  } cases[] = {
      // Empty centre name and title: three line heights of header, no offset.
      {"", true, "", 60, 100, 90, 60, 900, 0},
      {"IES Uno", true, "", 90, 50, 95, 78, 882, 0},
      {"IES Uno\xA0Madrid", true, "Listado", 100, 0, 100, 96, 864, 40},
      {"IES Uno", false, "Listado", 120, 0, 100, 60, 900, 40},
  };
  for (const Case& c : cases) {
    PrintChoices choices = Titled(c.title);
    choices.printCentreName = c.printCentreName;
    Job job(choices, c.required, c.centre);
    const PrintLayout& l = job.layout;
    SCOPED_TRACE(std::string(c.centre) + "|" + c.title);
    EXPECT_EQ(l.charWidth(), 10);
    EXPECT_EQ(l.lineHeight(), 20);
    EXPECT_EQ(l.leading(), 5);
    EXPECT_EQ(l.leftMargin(), c.leftMargin);
    EXPECT_EQ(l.charsPerLine(), c.charsPerLine);
    EXPECT_EQ(l.bodyTop(), c.bodyTop);
    EXPECT_EQ(l.bodyBottomLimit(), c.bodyBottomLimit);
    EXPECT_EQ(l.lineOffset(), c.lineOffset);
    EXPECT_EQ(l.state(), PrintLayout::State::kPrepared);
  }
}

TEST(PrintLayoutPrepare, PageSizesInTenthsOfAMillimetre) {
  Job job;
  EXPECT_EQ(job.layout.widthTenthsMm(), 2000);
  EXPECT_EQ(job.layout.heightTenthsMm(), 2000);
  EXPECT_EQ(job.layout.physicalWidthTenthsMm(), 2200);   // 1100 × 2000 ÷ 1000
  EXPECT_EQ(job.layout.physicalHeightTenthsMm(), 2100);  // 1050 × 2000 ÷ 1000
  EXPECT_EQ(job.layout.offsetXTenthsMm(), 100);
  EXPECT_EQ(job.layout.offsetYTenthsMm(), 50);
}

// The cases agree with Fits requiring a body bottom limit above 20 line heights and at least 60
// characters a line; only the font height changes here, so the line height is that height + 2.
TEST(PrintLayoutPrepare, FitCheckOfThePrintouts) {
  struct Case {
    int fontHeight, required;
    bool fits;
  } cases[] = {
      {18, 60, true},   // limit 900 > 20 × 20; 90 characters
      {43, 60, false},  // line 45: limit 1000 − 135 − 90 = 775, not above 900
      {18, 100, true},  // 100 characters on the line
  };
  for (const Case& c : cases) {
    FakeMeasurer m;
    m.fonts[0].height = c.fontHeight;
    PrintLayout l;
    l.SetRequiredColumns(c.required);
    l.Prepare(kPage, m, 1, "", {});
    EXPECT_EQ(l.Fits(20, 60), c.fits) << c.fontHeight;
  }
  FakeMeasurer wide;
  // Average and maximum width 17 give a 17-pixel character and 1000 ÷ 17 = 58.8, so 58 whole
  // characters, fewer than the 60 required, which also leaves a left margin of 0.
  wide.fonts[0] = FakeFont{17, 18, 17, 3, 2};  // 58 characters on 1000 pixels
  PrintLayout l;
  l.SetRequiredColumns(60);
  l.Prepare(kPage, wide, 1, "", {});
  EXPECT_EQ(l.charsPerLine(), 58);
  EXPECT_FALSE(l.Fits(20, 60));
}

// Line 38 (font 36 + 2): body top 114, limit 1000 - 114 - 76 = 810, above 20 lines (760); two
// lines shorter it is 734 and the font no longer fits.
TEST(PrintLayoutPrepare, ShortenedPrintoutsCheckTheLowerLimit) {
  FakeMeasurer m;
  m.fonts[0].height = 36;
  PrintLayout l;
  l.SetRequiredColumns(60);
  l.Prepare(kPage, m, 1, "", {});
  EXPECT_EQ(l.bodyBottomLimit(), 810);
  EXPECT_TRUE(l.Fits(20, 60));
  l.ShortenBody(2);
  EXPECT_EQ(l.bodyBottomLimit(), 734);
  EXPECT_FALSE(l.Fits(20, 60));
}

// The first and third values of each fake are widths and are equal in every fake here, so extra
// width stays 0; line height is the second value plus the fifth.
TEST(PrintLayoutPrepare, SeveralFontsTakeTheWidestAndTallestOfTheMaskedFonts) {
  FakeMeasurer m;
  m.fonts[kFontSubjects] = FakeFont{12, 22, 12, 1, 0};  // line 22
  m.fonts[kFontGroups] = FakeFont{30, 50, 30, 0, 0};    // never in the mask
  m.fonts[kFontTeachers] = FakeFont{9, 20, 9, 6, 4};    // line 24, leading 10
  m.fonts[kFontTitle] = FakeFont{10, 30, 10, 0, 2};     // line 32
  m.fonts[kFontDate] = FakeFont{8, 14, 8, 0, 0};        // line 14
  PrintChoices choices = Titled("Listado");
  choices.severalFonts = true;
  struct Case {
    int mask, charWidth, extraWidth, lineHeight, leading;
  } cases[] = {
      {19, 12, 0, 24, 10},  // fonts 0, 1, 4
      {1, 10, 0, 20, 5},
      {3, 12, 0, 22, 1},
      {32, 10, 0, 20, 5},  // no layout font in the mask: font 0
  };
  for (const Case& c : cases) {
    PrintLayout l;
    l.SetChoices(choices);
    l.SetRequiredColumns(60);
    l.Prepare(kPage, m, c.mask, "", {});
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(l.charWidth(), c.charWidth);
    EXPECT_EQ(l.extraCharWidth(), c.extraWidth);
    EXPECT_EQ(l.lineHeight(), c.lineHeight);
    EXPECT_EQ(l.leading(), c.leading);
    EXPECT_EQ(l.lineOffset(), 64);  // two line heights of the title font
    EXPECT_EQ(l.FontLineHeight(kFontDate), 14);
  }
}

// --- Lines and page breaks ---

TEST(PrintLayoutPages, BreaksWhenALineReachesTheBodyBottomLimit) {
  // Limit 900 = 45 lines of 20: offsets 20..880 fit, the line at 900 reaches the limit. With a
  // title the first line is at offset 60.
  struct Case {
    // Lines sit one line height apart from one line height below the body top, offsets 20 to 880
    // against a 900 limit, so 44 fit; with a title the first is at 60 and 42 fit. Later pages have
    // no title band, so a titled 100 lines go 42, 44, 14.
    const char* title;
    int lines;
    std::vector<size_t> perPage;
  } cases[] = {
      {"", 0, {0}},                           // an empty printout is one page with its header
      {"", 1, {1}},          {"", 44, {44}},  // the last line exactly fills the page
      {"", 45, {44, 1}},     {"", 88, {44, 44}},       {"", 89, {44, 44, 1}},
      {"Listado", 42, {42}}, {"Listado", 43, {42, 1}}, {"Listado", 100, {42, 44, 14}},
  };
  for (const Case& c : cases) {
    Job job(Titled(c.title));
    job.Start();
    // Every line is placed because a break is silent: AdvanceLine opens the next page and still
    // succeeds.
    EXPECT_EQ(job.PrintLines(c.lines), c.lines);
    job.layout.FinishDocument(1);
    SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.lines));
    EXPECT_EQ(job.LinesPerPage(), c.perPage);
    EXPECT_EQ(job.layout.pageCounter(), static_cast<int>(c.perPage.size()));
    // The sink ends one page per recorded page, including the last, which FinishDocument ends.
    EXPECT_EQ(job.sink.endedPages.size(), c.perPage.size());
    EXPECT_EQ(job.sink.endDocuments, 1);
  }
}

TEST(PrintLayoutPages, LinePositions) {
  Job job(Titled("Listado"));
  job.Start();
  job.PrintLines(43);
  job.layout.FinishDocument(1);
  const auto page1 = BodyLines(job.layout.pages()[0]);
  const auto page2 = BodyLines(job.layout.pages()[1]);
  // Body top 60; the title band takes 40; cells from the left margin 100, 10 pixels a column.
  EXPECT_EQ(page1.front().rect, (PageRect{100, 120, 150, 140}));
  EXPECT_EQ(page1.back().text, "42");
  EXPECT_EQ(page1.back().rect, (PageRect{100, 940, 150, 960}));
  EXPECT_EQ(page2.front().text, "43");
  EXPECT_EQ(page2.front().rect, (PageRect{100, 80, 150, 100}));
}

TEST(PrintLayoutPages, LineTallerThanTheBodyGoesAloneOnEveryPage) {
  // 90 pixels high: limit 90 − 60 − 40 = −10, so every line breaks the page before it.
  PrinterPage small = kPage;
  // Only the height changes. With a negative limit each new page still takes one line, so three
  // lines make three more pages after an empty first one.
  small.height = 90;
  Job job({}, 60, "", small);
  job.Start();
  EXPECT_EQ(job.PrintLines(3), 3);
  job.layout.FinishDocument(1);
  EXPECT_EQ(job.LinesPerPage(), (std::vector<size_t>{0, 1, 1, 1}));
  EXPECT_EQ(BodyLines(job.layout.pages()[3]).front().rect.top, 80);
}

TEST(PrintLayoutPages, LinesLeftOnThePage) {
  Job job;
  job.Start();
  EXPECT_EQ(job.layout.LinesLeftOnPage(), 44);
  job.PrintLines(43);
  EXPECT_EQ(job.layout.LinesLeftOnPage(), 1);
  job.PrintLines(1);
  EXPECT_EQ(job.layout.LinesLeftOnPage(), 0);
  job.PrintLines(1);
  EXPECT_EQ(job.layout.pages().size(), 2u);
  EXPECT_EQ(job.layout.LinesLeftOnPage(), 43);
}

TEST(PrintLayoutPages, ForcedBreakWithoutPageNumber) {
  Job job;
  job.Start();
  job.PrintLines(3);
  // NextPrintPage(0) forces the break and leaves the page it ends without a page number, while the
  // page counter still moves on.
  ASSERT_FALSE(job.layout.NextPrintPage(0));
  job.PrintLines(2);
  job.layout.FinishDocument(1);
  ASSERT_EQ(job.layout.pages().size(), 2u);
  EXPECT_EQ(job.LinesPerPage(), (std::vector<size_t>{3, 2}));
  EXPECT_TRUE(TextsWithFormat(job.layout.pages()[0], kCellFormat | kDrawCentre).empty());
  const auto number = TextsWithFormat(job.layout.pages()[1], kCellFormat | kDrawCentre);
  ASSERT_EQ(number.size(), 1u);
  EXPECT_EQ(number[0].text, "2");  // the unnumbered page still counts
  EXPECT_EQ(BodyLines(job.layout.pages()[1]).front().rect.top, 80);
  // Both ended page numbers reach the sink even though page 1 printed none.
  EXPECT_EQ(job.sink.endedPageNumbers, (std::vector<int>{1, 2}));
}

// --- Header and footer ---

TEST(PrintLayoutHeader, CentreNameBoxOnEveryPageTitleOnTheFirst) {
  struct Case {
    int boldWidth;
    PageRect box;
  } cases[] = {
      // Bold "IES Uno" 84 wide; header width 70 + 40 = 110: 84 + 2 × 13.
      {12, {100, 20, 210, 38}},
      // Bold 140 wide, wider than the header width: the box is the bold width.
      {20, {100, 20, 240, 38}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boldWidth);
    // Built without a centre name and prepared again below with one, after the bold fake width is
    // set, so the box is measured with the new width.
    Job job(Titled("Listado"), 60, "");
    job.measurer.bold.width = c.boldWidth;
    job.layout.Prepare(kPage, job.measurer, 1, "IES Uno", job.colours);
    job.Start();
    // 44 lines on a titled page break after 42, giving two pages; FinishDocument(0) prints no page
    // numbers, so only header texts and cells are recorded.
    job.PrintLines(44);
    job.layout.FinishDocument(0);
    ASSERT_EQ(job.layout.pages().size(), 2u);
    const auto first = TextsWithFormat(job.layout.pages()[0], kHeaderFormat);
    const auto second = TextsWithFormat(job.layout.pages()[1], kHeaderFormat);
    ASSERT_EQ(first.size(), 2u);
    // The box starts at the left margin 100 and one line height down at 20, is one font height
    // tall to 38, and is as wide as the larger of the header width and the bold text plus its
    // padding.
    EXPECT_EQ(first[0], (TextOp{"IES Uno", c.box, kHeaderFormat, kBoldFont, kPrintBlack}));
    // The title band: the whole page width, two line heights from the body top 78.
    EXPECT_EQ(first[1],
              (TextOp{"Listado", {0, 78, 1000, 118}, kHeaderFormat, kBoldFont, kPrintBlack}));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, "IES Uno");
    EXPECT_EQ(second[0].rect, c.box);
  }
}

TEST(PrintLayoutHeader, TwoLineCentreNameLinesOneBelowTheOther) {
  Job job({}, 60,
          "IES Uno\xA0"
          "Madrid");
  job.Start();
  job.layout.FinishDocument(0);
  const auto header = TextsWithFormat(job.layout.pages()[0], kHeaderFormat);
  ASSERT_EQ(header.size(), 2u);
  // The second line keeps the box width and starts at the first one's bottom, 38, one font height
  // lower.
  EXPECT_EQ(header[0].rect, (PageRect{100, 20, 210, 38}));
  EXPECT_EQ(header[1].text, "Madrid");
  EXPECT_EQ(header[1].rect, (PageRect{100, 38, 210, 56}));
}

// The page number is centred over the full width in a band two line heights tall at the page
// bottom (960 to 1000); the date takes 25 columns from the page's left edge, not the margin; the
// right footer fills the right half, 500 to 1000, right-aligned.
TEST(PrintLayoutFooter, PageNumberDateAndRightFooter) {
  PrintChoices choices;
  choices.printDateTime = true;
  choices.rightFooter = "Centro Norte";
  Job job(choices);
  job.Start();
  job.PrintLines(1);
  job.layout.FinishDocument(1);
  const RecordedPage& page = job.layout.pages()[0];
  const auto number = TextsWithFormat(page, kCellFormat | kDrawCentre);
  const auto footer = TextsWithFormat(page, kCellFormat | kDrawRight);
  const auto plain = TextsWithFormat(page, kCellFormat);
  ASSERT_EQ(number.size(), 1u);
  EXPECT_EQ(number[0].text, "1");
  EXPECT_EQ(number[0].rect, (PageRect{0, 960, 1000, 1000}));
  ASSERT_EQ(plain.size(), 2u);  // the line and the date
  // The same string FormatPrintDateTime gives for its first case.
  EXPECT_EQ(plain[1].text, "5/3/2014-9:7");
  EXPECT_EQ(plain[1].rect, (PageRect{0, 977, 250, 1000}));  // 25 columns, line height + 3
  ASSERT_EQ(footer.size(), 1u);
  EXPECT_EQ(footer[0].text, "Centro Norte");
  EXPECT_EQ(footer[0].rect, (PageRect{500, 977, 1000, 1000}));
}

TEST(PrintLayoutFooter, SeveralFontsPrintTitleAndDateInTheirOwnFonts) {
  PrintChoices choices = Titled("Listado");
  choices.severalFonts = true;
  choices.printDateTime = true;
  Job job(choices);
  job.measurer.fonts[kFontTitle] = FakeFont{10, 30, 10, 0, 2};
  job.measurer.fonts[kFontDate] = FakeFont{8, 14, 8, 0, 0};
  // Prepare runs again so the two changed fonts count; mask 1 keeps the body at font 0's line
  // height of 20.
  job.layout.Prepare(kPage, job.measurer, 1, "IES Uno", job.colours);
  job.Start();
  job.PrintLines(1);
  job.layout.FinishDocument(0);
  const auto texts = Texts(job.layout.pages()[0]);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].font, kBoldFont);  // the centre name
  EXPECT_EQ(texts[1].font, (FontChoice{kFontTitle, false}));
  EXPECT_EQ(texts[1].rect, (PageRect{0, 78, 1000, 142}));  // two title lines of 32
  EXPECT_EQ(texts[2].rect.top, 78 + 64 + 20);              // the first line below the band
  EXPECT_EQ(texts[3].font, (FontChoice{kFontDate, false}));
  EXPECT_EQ(texts[3].rect, (PageRect{0, 983, 250, 1000}));  // 14 + 3
}

// --- Texts: fonts, colours, cells, lines ---

TEST(PrintLayoutDrawing, FontSelectorAppliesToOneTextInSeveralFontsModeOnly) {
  // The font selector covers only the next cell; in one-font mode that cell falls back to
  // kFontGeneral, and bold applies in both modes.
  for (bool several : {false, true}) {
    PrintChoices choices;
    choices.severalFonts = several;
    Job job(choices);
    job.Start();
    ASSERT_TRUE(job.layout.AdvanceLine(1));
    job.layout.SetFontSelector(kFontTeachers);
    job.layout.PrintCell("a", 0, 1);
    job.layout.PrintCell("b", 1, 2);
    job.layout.SelectBold(true);
    job.layout.PrintCell("c", 2, 3);
    const auto lines = BodyLines(job.layout.pages()[0]);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].font, (FontChoice{several ? kFontTeachers : kFontGeneral, false}))
        << several;
    EXPECT_EQ(lines[1].font, kNormalFont) << several;
    EXPECT_EQ(lines[2].font, kBoldFont) << several;
  }
}

TEST(PrintLayoutDrawing, ColourPrintingUsesTheTableAndDefaultColoursPrintBlack) {
  const uint32_t red = Rgb(255, 0, 0);
  const uint32_t blue = Rgb(0, 0, 255);
  const uint32_t green = Rgb(0, 128, 0);
  struct Case {
    bool colourPrinting;
    uint32_t subjects, teachers, text, boxes;
  } cases[] = {
      {true, red, kPrintBlack, blue, green},
      {false, kPrintBlack, kPrintBlack, kPrintBlack, kPrintBlack},
  };
  for (const Case& c : cases) {
    PrintChoices choices;
    choices.colourPrinting = c.colourPrinting;
    Job job(choices);
    // Table slots as this test fills them: 0 subjects, 6 teachers, 10 text, 11 boxes. A slot
    // carrying kDefaultColourMarker prints black whatever its other bits.
    job.colours[0] = red;
    job.colours[6] = kDefaultColourMarker | 0x123456;  // teachers: the Windows default
    job.colours[10] = blue;
    job.colours[11] = green;
    job.layout.Prepare(kPage, job.measurer, 1, "", job.colours);
    job.Start();
    ASSERT_TRUE(job.layout.AdvanceLine(1));
    // Like the font selector, the colour selector lasts for one cell, so the third cell gets the
    // text colour.
    job.layout.SetColourSelector(kColourSubjects);
    job.layout.PrintCell("a", 0, 1);
    job.layout.SetColourSelector(kColourTeachers);
    job.layout.PrintCell("b", 1, 2);
    job.layout.PrintCell("c", 2, 3);
    // The column counts in half columns: 100 + 41 × 5 = 305, drawn over the current line from 80
    // to 100 in the box colour.
    job.layout.PrintColumnLine(41);
    const auto lines = BodyLines(job.layout.pages()[0]);
    ASSERT_EQ(lines.size(), 3u);
    SCOPED_TRACE(c.colourPrinting);
    EXPECT_EQ(lines[0].colour, c.subjects);
    EXPECT_EQ(lines[1].colour, c.teachers);
    EXPECT_EQ(lines[2].colour, c.text);  // the selector went back to print text
    EXPECT_EQ(std::get<LineOp>(job.layout.pages()[0].ops.back()),
              (LineOp{305, 80, 305, 100, c.boxes}));
  }
}

TEST(PrintLayoutDrawing, CellsFromColumnEdges) {
  Job job;
  job.Start();
  ASSERT_TRUE(job.layout.AdvanceLine(1));
  // Cell edges are left margin + column × 10 over the current line: 100 + 400 = 500 and 100 + 480
  // = 580.
  EXPECT_EQ(job.layout.CellRect(40, 48), (PageRect{500, 80, 580, 100}));
  job.layout.PrintCell("12", 40, 48, kDrawRight);
  const auto right = TextsWithFormat(job.layout.pages()[0], kCellFormat | kDrawRight);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_EQ(right[0].rect, (PageRect{500, 80, 580, 100}));
  // HalfColumnX takes half columns of 5 pixels: 100 + 43 × 5 = 315.
  EXPECT_EQ(job.layout.HalfColumnX(43), 315);
}

// --- The job: order, cancelling, errors, preview ---

TEST(PrintLayoutJob, EndsByCancelOrSpoolerStatus) {
  // A full page holds 44 lines, so a job stopped when page 2 ends has placed 88 and one stopped
  // when page 1 ends has placed 44. endPageResults are the results of successive page ends: −4
  // maps to no disk space, −5 to out of memory, −1 to a plain failure. In preview the failing
  // document start is never asked for.
  struct Case {
    const char* name;
    bool preview;
    int startDocument;
    std::vector<int> endPages;
    int cancelAfterPage;
    int linesPlaced;
    PrintJobEnd end;
  } cases[] = {
      {"done", false, 1, {}, 0, 100, PrintJobEnd::kDone},
      {"cancel after page 2", false, 1, {}, 2, 88, PrintJobEnd::kCancelledByUser},
      {"disk full", false, 1, {1, -4}, 0, 88, PrintJobEnd::kNoDiskSpace},
      {"no memory", false, 1, {-5}, 0, 44, PrintJobEnd::kOutOfMemory},
      {"other error", false, 1, {-1}, 0, 44, PrintJobEnd::kFailed},
      {"preview cancelled", true, 1, {}, 1, 44, PrintJobEnd::kPreviewCancelled},
      {"preview", true, -1, {}, 0, 100, PrintJobEnd::kDone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintChoices choices;
    choices.preview = c.preview;
    Job job(choices);
    job.sink.startDocumentResult = c.startDocument;
    job.sink.endPageResults = c.endPages;
    job.sink.cancelAfterPage = c.cancelAfterPage;
    job.Start();
    EXPECT_EQ(job.PrintLines(100), c.linesPlaced);
    job.layout.FinishDocument(1);
    EXPECT_EQ(job.layout.EndPrintJob(), c.end);
    // After EndPrintJob the cancel flag, status and state are back to their prepared values.
    EXPECT_FALSE(job.layout.cancelled());
    EXPECT_EQ(job.layout.printStatus(), 1);
    EXPECT_EQ(job.layout.state(), PrintLayout::State::kPrepared);
  }
}

// Preview makes no document start, page start or document end on the sink, yet still hands over
// each ended page with its number and the same operations the layout keeps.
TEST(PrintLayoutJob, PaperStartsDocumentAndPagesPreviewOnlyCollectsThem) {
  for (bool preview : {false, true}) {
    PrintChoices choices;
    choices.preview = preview;
    Job job(choices);
    job.Start();
    job.PrintLines(50);
    job.layout.FinishDocument(1);
    SCOPED_TRACE(preview);
    EXPECT_EQ(job.sink.startDocuments, preview ? 0 : 1);
    EXPECT_EQ(job.sink.startPages, preview ? 0 : 2);
    EXPECT_EQ(job.sink.endDocuments, preview ? 0 : 1);
    EXPECT_EQ(job.sink.endedPageNumbers, (std::vector<int>{1, 2}));
    ASSERT_EQ(job.sink.endedPages.size(), 2u);
    EXPECT_EQ(job.sink.endedPages[1].ops, job.layout.pages()[1].ops);
  }
}

TEST(PrintLayoutJob, FailedDocumentStartGoesStraightToTheEnd) {
  Job job;
  job.sink.startDocumentResult = -1;
  EXPECT_FALSE(job.layout.BeginPrintJob(job.sink));
  // EndPrintJob is still called after a refused start and reports kFailed.
  EXPECT_EQ(job.layout.EndPrintJob(), PrintJobEnd::kFailed);
  EXPECT_EQ(job.sink.startPages, 0);
}

TEST(PrintLayoutJob, FailedFirstPageStopsWithoutPages) {
  Job job;
  job.sink.startPageResult = -1;
  ASSERT_TRUE(job.layout.BeginPrintJob(job.sink));
  // A refused first page records no page, and AdvanceLine then refuses too, so a print loop places
  // nothing.
  EXPECT_FALSE(job.layout.BeginFirstPage());
  EXPECT_FALSE(job.layout.AdvanceLine(1));
  EXPECT_TRUE(job.layout.pages().empty());
  EXPECT_EQ(job.layout.EndPrintJob(), PrintJobEnd::kFailed);
}

TEST(PrintLayoutJob, NothingIsRecordedOutsideAPage) {
  Job job;
  // AdvanceLine refuses before BeginPrintJob; PrintText before the first page and PrintLine after
  // FinishDocument record nothing, and FinishDocument(0) adds no number, so the one page stays
  // empty.
  EXPECT_FALSE(job.layout.AdvanceLine(1));
  ASSERT_TRUE(job.layout.BeginPrintJob(job.sink));
  job.layout.PrintText("fuera", {0, 0, 10, 10}, kCellFormat);
  ASSERT_TRUE(job.layout.BeginFirstPage());
  job.layout.FinishDocument(0);
  job.layout.PrintLine(0, 0, 5, 5);
  ASSERT_EQ(job.layout.pages().size(), 1u);
  EXPECT_TRUE(job.layout.pages()[0].ops.empty());
  (void)job.layout.EndPrintJob();
  // ReleasePrinter returns the layout to kIdle.
  job.layout.ReleasePrinter();
  EXPECT_EQ(job.layout.state(), PrintLayout::State::kIdle);
  EXPECT_EQ(job.layout.pages().size(), 1u);  // kept for the preview
}

}  // namespace
}  // namespace zekodis
