// The printed lines of the levels, types and posts lists on a fake printer.
#include "datawin/label_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/print_fakes.h"

namespace zekodis {
namespace {

using testing::FakeMeasurer;
using testing::FakeSink;

// 1000 × 1000 pixels on 200 × 200 mm; characters 10 pixels wide, lines 20 high.
constexpr PrinterPage kPage{1000, 1000, 200, 200, 1000, 1000, 0, 0};

// One printed cell: left is measured from the page's left margin, and format holds the drawing
// flags.
struct Cell {
  std::string text;
  int left;
  unsigned format;
  bool operator==(const Cell&) const = default;
};

// Runs a whole one-copy print job in the order the layout expects (required columns, prepare, fit
// check, job, first page, lines, finish), then keeps only the text drawn with the cell format,
// right-aligned or not.
struct PrintedList {
  FakeMeasurer measurer;
  FakeSink sink;
  PrintLayout layout;
  PrintColourTable colours{};

  std::vector<Cell> Print(LabelListKind list, const std::vector<LabelRow>& rows,
                          const std::string& letters = "") {
    layout.SetRequiredColumns(kLabelPrintMinColumns);
    layout.Prepare(kPage, measurer, 1, "", colours);
    EXPECT_TRUE(layout.Fits(kLabelPrintMinLines, kLabelPrintMinColumns));
    EXPECT_TRUE(layout.BeginPrintJob(sink));
    EXPECT_TRUE(layout.BeginFirstPage());
    EXPECT_TRUE(PrintLabelLines(layout, list, rows, letters));
    layout.FinishDocument(1);
    std::vector<Cell> cells;
    for (const RecordedPage& page : layout.pages()) {
      for (const PageOp& op : page.ops) {
        const auto* t = std::get_if<TextOp>(&op);
        if (t != nullptr && (t->format & ~kDrawRight) == kCellFormat) {
          cells.push_back({t->text, t->rect.left - layout.leftMargin(), t->format});
        }
      }
    }
    return cells;
  }
};

// Every one of the 63 rows prints, blank or not, as three cells: the 1-based number right-aligned
// at 0, the abbreviation at 40 pixels (4 characters of 10) and the name at 100. Row 9 starts at
// cell 27 (9 × 3) and prints "10".
TEST(LabelPrintout, LevelLinesPutNumberAbbreviationAndName) {
  PrintedList p;
  std::vector<LabelRow> rows(kLevelRows);
  rows[0] = {"MAT", "Matematicas"};
  rows[9] = {"AB", ""};
  std::vector<Cell> cells = p.Print(LabelListKind::kLevels, rows);
  ASSERT_EQ(cells.size(), 63u * 3);
  EXPECT_EQ(cells[0], (Cell{"1", 0, kCellFormat | kDrawRight}));
  EXPECT_EQ(cells[1], (Cell{"MAT", 40, kCellFormat}));
  EXPECT_EQ(cells[2], (Cell{"Matematicas", 100, kCellFormat}));
  EXPECT_EQ(cells[27], (Cell{"10", 0, kCellFormat | kDrawRight}));
  EXPECT_EQ(cells[28], (Cell{"AB", 40, kCellFormat}));
  EXPECT_EQ(cells[3 * 62], (Cell{"63", 0, kCellFormat | kDrawRight}));
}

// A type row takes its letter from the letters string by position, adds a colon, and puts the name
// at 40. Cell 30 is row 15, letter 'p'.
TEST(LabelPrintout, TypeLinesPutLetterAndName) {
  PrintedList p;
  std::vector<LabelRow> rows(kTypeRows);
  rows[0].name = "Optativa";
  rows[15].name = "Primeros a poner";
  std::vector<Cell> cells = p.Print(LabelListKind::kTypes, rows, "abcdefghijklmnop");
  ASSERT_EQ(cells.size(), 16u * 2);
  EXPECT_EQ(cells[0], (Cell{"a:", 0, kCellFormat}));
  EXPECT_EQ(cells[1], (Cell{"Optativa", 40, kCellFormat}));
  EXPECT_EQ(cells[30], (Cell{"p:", 0, kCellFormat}));
  EXPECT_EQ(cells[31], (Cell{"Primeros a poner", 40, kCellFormat}));
}

// Each list kind has its own title id.
TEST(LabelPrintout, TitlesAreTheListsOwn) {
  EXPECT_EQ(LabelPrintTitle(LabelListKind::kLevels), 4372);
  EXPECT_EQ(LabelPrintTitle(LabelListKind::kTypes), 4373);
  EXPECT_EQ(LabelPrintTitle(LabelListKind::kPosts), 4563);
}

}  // namespace
}  // namespace zekodis
