// The printed lines of the general listings on a fake printer: a 1000-pixel page of 200 mm,
// characters 10 pixels wide, lines 20 high. With 60 (or 72) columns the left margin is 100 (20
// mm), 90 (or 90) characters fit, the body starts at 60 and holds 44 lines: column c starts at
// x = 100 + 10 c and line n (from 1) at y = 60 + 20 n.
#include "distribution/listing_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/name_table.h"
#include "output/print_fakes.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

using testing::FakeMeasurer;
using testing::FakeSink;

// The fake page that Print passes to PrintLayout::Prepare; every expected position in these tests
// assumes this page together with FakeMeasurer.
constexpr PrinterPage kPage{1000, 1000, 200, 200, 1000, 1000, 0, 0};

// One cell as the test reads it back: its line, columns, text, alignment.
struct Cell {
  // Line number counted from 1 down the page body, recovered from the top of the text rectangle.
  int line;
  // First column of the cell's rectangle, counted from the left margin.
  int from;
  // Column just past the cell's right edge; right-aligned numbers end here.
  int to;
  std::string text;
  bool right = false;
  // Defaulted equality lets EXPECT_EQ compare whole vectors of cells, and the operator<< below
  // makes a failure print readable cells.
  friend bool operator==(const Cell&, const Cell&) = default;
};

std::ostream& operator<<(std::ostream& os, const Cell& c) {
  return os << "{" << c.line << ", " << c.from << ", " << c.to << ", \"" << c.text << "\""
            << (c.right ? ", right" : "") << "}";
}

// Turns the page's recorded text operations back into cells by inverting the layout formulas. For
// example, a rectangle with top 100 and left 130 becomes line (100 - 60) / 20 = 2 and column (130
// - 100) / 10 = 3.
std::vector<Cell> Cells(const RecordedPage& page) {
  std::vector<Cell> cells;
  for (const PageOp& op : page.ops) {
    const auto* t = std::get_if<TextOp>(&op);
    // Only cell text is kept, with or without right alignment. Operations that are not text are
    // skipped, and so is text in any other format, such as the centred page number (kCellFormat |
    // kDrawCentre).
    if (t == nullptr || (t->format & ~unsigned{kDrawRight}) != kCellFormat) continue;
    cells.push_back({(t->rect.top - 60) / 20, (t->rect.left - 100) / 10, (t->rect.right - 100) / 10,
                     t->text, (t->format & kDrawRight) != 0});
  }
  return cells;
}

// Department 0 "CIE  Ciencias" with Ana (18 weekly hours); FYQ1 "Fisica" (level 1 "1ESO
// Primero", 4 h) taught by Ana and once unassigned.
TodFileBuilder TinySchool() {
  TodFileBuilder b;
  b.SetLabel(LevelLabelIndex(kTeachers, 0), "CIE  Ciencias");
  b.SetLabel(LevelLabelIndex(kSubjects, 1), "1ESO Primero");
  b.AddSubject("FYQ1", "Fisica", 1, 0, "22");
  b.AddTeacher("ANA", "Ana", 0, 18);
  b.AddEntry(1, 0, 0);
  b.AddEntry(0, 0, 0);
  return b;
}

// TinySchool with department 1 "LEN  Lengua" and Luis (no entries).
TodFileBuilder TwoDepartments() {
  TodFileBuilder b = TinySchool();
  b.SetLabel(LevelLabelIndex(kTeachers, 1), "LEN  Lengua");
  b.AddTeacher("LUIS", "Luis", 1, 9);
  return b;
}

// Pads a name with spaces, or cuts it, to exactly 35 characters, which is how the expected cells
// show subject and teacher names.
std::string Field(std::string_view name) {
  std::string field(name);
  field.resize(35, ' ');
  return field;
}

// listing holds pointers to this object's own o.doc and rows, so a Printed has to stay where it
// was built; a copy would still point at the original's members.
struct Printed {
  OpenedDistribution o;
  DistributionList rows;
  ListingPrintout listing;
  FakeMeasurer measurer;
  FakeSink sink;
  PrintLayout layout;

  Printed(const TodFileBuilder& b, ListingVariant variant, PrintChoices choices = {}) {
    EXPECT_TRUE(o.Open(b));
    // rows can only be built after Open has filled o.model, and it must live as long as listing,
    // which only points at it.
    rows = WholeDistributionListing(*o.model);
    listing.doc = &o.doc;
    listing.rows = &rows;
    listing.variant = variant;
    // kHours gets the hours title; any other variant gets the distribution title.
    listing.labels =
        PresetListingLabels(variant == ListingVariant::kHours ? msg::kHoursListingTitle
                                                              : msg::kDistributionListingTitle);
    layout.SetChoices(std::move(choices));
    // The variant sets how many columns the layout must fit: 72 for kHours, as
    // HoursColumnsAndNoTeacherRows checks.
    layout.SetRequiredColumns(ListingRequiredColumns(variant));
  }
  // Runs one whole job in the order the layout needs: prepare against the fake page, open the job
  // on the sink, start the first page, print, then finish. It returns PrintListingLines' result,
  // which is false when the job was cancelled part way through.
  bool Print() {
    layout.Prepare(kPage, measurer, 19, "", PrintColourTable{});
    EXPECT_TRUE(layout.BeginPrintJob(sink));
    EXPECT_TRUE(layout.BeginFirstPage());
    bool done = PrintListingLines(layout, listing);
    layout.FinishDocument(1);
    return done;
  }
};

TEST(ListingPrintout, DistributionColumnsWorkedByHand) {
  Printed p(TinySchool(), ListingVariant::kDistribution);
  ASSERT_TRUE(p.Print());
  ASSERT_EQ(p.layout.pages().size(), 1u);
  const std::vector<Cell> expected = {
      {1, 0, 90, "1 CIE    Ciencias"},
      {2, 0, 36, "1ESO :Primero"},
      {2, 50, 55, "8", true},
      {2, 55, 56, "-"},
      {2, 56, 61, "4", true},
      {3, 3, 39, Field("Fisica")},
      {3, 40, 45, "2", true},
      {3, 46, 51, "1", true},
      {4, 0, 8, "Total: "},
      {4, 8, 49, "(Horas - Sin asignar a prof.)"},
      {4, 50, 55, "8", true},
      {4, 55, 56, "-"},
      {4, 56, 61, "4", true},
      {5, 0, 36, Field("Ana")},
      {5, 37, 42, "18", true},
      {5, 42, 43, "-"},
      {5, 43, 48, "4", true},
      {6, 3, 9, "1ESO :"},
      {6, 10, 46, Field("Fisica")},
      {6, 47, 52, "1", true},
      {7, 0, 8, "Total: "},
      {7, 8, 36, "(Horas - Asignadas)"},
      {7, 37, 42, "18", true},
      {7, 42, 43, "-"},
      {7, 43, 48, "4", true},
  };
  // Every cell is compared in page order, so an added, missing or reordered cell fails the test.
  EXPECT_EQ(Cells(p.layout.pages()[0]), expected);
}

TEST(ListingPrintout, HeadingInBoldNamesInTheirFonts) {
  PrintChoices several;
  several.severalFonts = true;
  Printed p(TinySchool(), ListingVariant::kDistribution, several);
  ASSERT_TRUE(p.Print());
  std::vector<FontChoice> fonts;
  // With severalFonts the heading is bold, level rows use the normal font, and names use their
  // pane's font. Fisica is printed twice, once on its subject row and once in Ana's run, so both
  // fonts are collected and checked together.
  for (const PageOp& op : p.layout.pages()[0].ops) {
    const auto* t = std::get_if<TextOp>(&op);
    if (t == nullptr) continue;
    if (t->text == "1 CIE    Ciencias") {
      EXPECT_EQ(t->font, kBoldFont);
    } else if (t->text == Field("Fisica")) {
      fonts.push_back(t->font);
    } else if (t->text == Field("Ana")) {
      EXPECT_EQ(t->font, (FontChoice{kFontTeachers, false}));
    } else if (t->text == "1ESO :Primero") {
      EXPECT_EQ(t->font, kNormalFont);
    }
  }
  EXPECT_EQ(fonts, (std::vector<FontChoice>{{kFontSubjects, false}, {kFontSubjects, false}}));
}

TEST(ListingPrintout, HoursColumnsAndNoTeacherRows) {
  Printed p(TinySchool(), ListingVariant::kHours);
  ASSERT_TRUE(p.Print());
  EXPECT_EQ(p.layout.requiredColumns(), 72);
  // The hours variant prints no teacher rows. Fisica's 2 groups of 4 hours make the 8 under Total,
  // and the level line and the Total line carry only that 8, in the last column.
  const std::vector<Cell> expected = {
      {1, 0, 40, "1 CIE    Ciencias"}, {1, 40, 47, "Grupos", true},  {1, 48, 55, "Horas", true},
      {1, 56, 63, "Total", true},      {1, 64, 71, "Totales", true}, {2, 0, 64, "1ESO :Primero"},
      {2, 64, 71, "8", true},          {3, 3, 39, Field("Fisica")},  {3, 40, 47, "2", true},
      {3, 48, 55, "4", true},          {3, 56, 63, "8", true},       {4, 0, 8, "Total: "},
      {4, 64, 71, "8", true},
  };
  EXPECT_EQ(Cells(p.layout.pages()[0]), expected);
}

TEST(ListingPrintout, TwoEmptyLinesBetweenDepartments) {
  Printed p(TwoDepartments(), ListingVariant::kDistribution);
  ASSERT_TRUE(p.Print());
  ASSERT_EQ(p.layout.pages().size(), 1u);
  const std::vector<Cell> cells = Cells(p.layout.pages()[0]);
  // Department 0 ends on line 7; lines 8 and 9 stay empty.
  const std::vector<Cell> expected = {
      {10, 0, 90, "2 LEN    Lengua"},
      {11, 0, 36, Field("Luis")},
      {11, 37, 42, "9", true},
      {11, 42, 43, "-"},
      {11, 43, 48, "0", true},
      {12, 0, 8, "Total: "},
      {12, 8, 36, "(Horas - Asignadas)"},
      {12, 37, 42, "9", true},
      {12, 42, 43, "-"},
      {12, 43, 48, "0", true},
  };
  EXPECT_EQ(std::vector<Cell>(cells.end() - 10, cells.end()), expected);
  EXPECT_EQ(cells[cells.size() - 11].line, 7);
}

TEST(ListingPrintout, ANewPageWithoutNumberPerDepartmentWhenAsked) {
  Printed p(TwoDepartments(), ListingVariant::kDistribution);
  p.listing.pagePerDepartment = true;
  ASSERT_TRUE(p.Print());
  ASSERT_EQ(p.layout.pages().size(), 2u);
  const std::vector<Cell> second = Cells(p.layout.pages()[1]);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second[0], (Cell{1, 0, 90, "2 LEN    Lengua"}));
  // The department's page ends without its number; the last page has it.
  auto pageNumber = [](const RecordedPage& page) {
    for (const PageOp& op : page.ops) {
      const auto* t = std::get_if<TextOp>(&op);
      if (t != nullptr && t->format == (kCellFormat | kDrawCentre)) return t->text;
    }
    return std::string();
  };
  EXPECT_EQ(pageNumber(p.layout.pages()[0]), "");
  EXPECT_EQ(pageNumber(p.layout.pages()[1]), "2");
  EXPECT_EQ(ListingShortenedLines(true), 0);
  EXPECT_EQ(ListingShortenedLines(false), 2);
}

TEST(ListingPrintout, NotesFollowTheirRowsWrappedFromColumnSix) {
  Printed p(TinySchool(), ListingVariant::kDistribution);
  NoteTable notes(p.o.doc.notes, p.o.doc.modified);
  // 84 characters fit between column 6 and column 90.
  const std::string a(50, 'a');
  const std::string b(50, 'b');
  ASSERT_TRUE(notes.AppendNote(p.o.ui, {0, kHeadingItem}, a + " " + b + "\r\nfin"));
  ASSERT_TRUE(notes.AppendNote(p.o.ui, {1, 0}, "de Ana"));
  p.listing.printNotes = true;
  ASSERT_TRUE(p.Print());
  const std::vector<Cell> cells = Cells(p.layout.pages()[0]);
  ASSERT_GE(cells.size(), 5u);
  EXPECT_EQ(cells[1], (Cell{2, 6, 90, a}));
  EXPECT_EQ(cells[2], (Cell{3, 6, 90, b}));
  EXPECT_EQ(cells[3], (Cell{4, 6, 90, "fin"}));
  EXPECT_EQ(cells[4], (Cell{5, 0, 36, "1ESO :Primero"}));
  // Ana's run (line 9) and then its note.
  bool found = false;
  for (size_t i = 0; i + 1 < cells.size(); ++i) {
    // Ana's run is the cell "1" that starts at column 47. Her note must be the very next cell, one
    // line lower, starting at column 6.
    if (cells[i].text == "1" && cells[i].from == 47) {
      EXPECT_EQ(cells[i + 1], (Cell{cells[i].line + 1, 6, 90, "de Ana"}));
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST(ListingPrintout, StopsWhenTheJobIsCancelled) {
  TodFileBuilder b = TinySchool();
  // Sixty more teachers in department 0 push the listing well past the 44 body lines of one page.
  for (int t = 0; t < 60; ++t) b.AddTeacher("T", "Profe", 0, 1);
  Printed p(b, ListingVariant::kDistribution);
  // With cancelAfterPage set to 1 and the layout pointer set, the fake sink cancels the job after
  // the first page. Print must then return false, and no second page may be recorded.
  p.sink.cancelAfterPage = 1;
  p.sink.layout = &p.layout;
  EXPECT_FALSE(p.Print());
  EXPECT_EQ(p.layout.pages().size(), 1u);
}

}  // namespace
}  // namespace zekodis
