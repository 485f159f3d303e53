// 2540 "Imprimir Depto:Horas..." on the hand-worked school (departments 0 MAT and 5 EMP
// selected). Worked by hand from the fixture's entries:
//   MAT: hours 4+4+3+4+1+2 = 18; staff ANA (no weekly hours, load 4+3+4 = 11) + EVA 10 = 21;
//        surplus -3.
//   LEN: hours 4+4+4 = 12; staff LUIS 18; surplus -6.   EMP: no hours, no staff.
// The fake printer: a page of 1000 × 1000 pixels on 200 mm, characters 10 pixels wide and lines
// 20 high; 60 columns leave a left margin of min(400 / 2, 20 mm = 100) = 100, so column c
// starts at 100 + 10c. No centre name and no title: the body starts at 3 line heights (60).
#include "distribution/department_hours_printout.h"

#include <gtest/gtest.h>

#include <vector>

#include "output/print_fakes.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

using testing::FakeMeasurer;
using testing::FakeSink;

std::vector<TextOp> Texts(const RecordedPage& page) {
  std::vector<TextOp> texts;
  for (const PageOp& op : page.ops) {
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
  }
  return texts;
}

struct Printer {
  explicit Printer(PrinterPage page = {1000, 1000, 200, 200, 1000, 1000, 0, 0}) {
    layout.SetRequiredColumns(kDepartmentHoursColumns);
    layout.Prepare(page, measurer, kDepartmentHoursFontMask, "", colours);
    sink.layout = &layout;
  }
  bool Print(const std::vector<DepartmentHoursLine>& lines) {
    EXPECT_TRUE(layout.BeginPrintJob(sink));
    EXPECT_TRUE(layout.BeginFirstPage());
    if (!PrintDepartmentHoursLines(layout, lines)) return false;
    layout.FinishDocument(1);
    return true;
  }
  FakeMeasurer measurer;
  FakeSink sink;
  PrintColourTable colours{};
  PrintLayout layout;
};

TEST(DepartmentHoursPrintout, SelectedDepartmentsThenTheirTotals) {
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(HandWorkedSchool()));
  EXPECT_EQ(
      DepartmentHoursLines(*o.model),
      (std::vector<DepartmentHoursLine>{
          {" 1 MAT    Matematicas", 18, -3}, {" 6 EMP    Vacio", 0, 0}, {"Total: ", 18, -3}}));
  o.model->SetDepartmentSelected(1, true);
  EXPECT_EQ(DepartmentHoursLines(*o.model),
            (std::vector<DepartmentHoursLine>{{" 1 MAT    Matematicas", 18, -3},
                                              {" 2 LEN    Lengua", 12, -6},
                                              {" 6 EMP    Vacio", 0, 0},
                                              {"Total: ", 30, -9}}));
}

TEST(DepartmentHoursPrintout, NoDepartmentSelectedPrintsOnlyZeroTotals) {
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(HandWorkedSchool()));
  o.model->SetDepartmentSelected(0, false);
  o.model->SetDepartmentSelected(5, false);
  EXPECT_EQ(DepartmentHoursLines(*o.model), (std::vector<DepartmentHoursLine>{{"Total: ", 0, 0}}));
}

TEST(DepartmentHoursPrintout, CellsInTheirColumns) {
  Printer p;
  ASSERT_TRUE(p.Print({{" 1 MAT    Matematicas", 18, -3}, {"Total: ", 125, 7}}));
  ASSERT_EQ(p.sink.endedPages.size(), 1u);
  const std::vector<TextOp> texts = Texts(p.sink.endedPages[0]);
  // Three cells per line, then the page number.
  ASSERT_EQ(texts.size(), 7u);
  const std::vector<TextOp> expected = {
      {" 1 MAT    Matematicas", {100, 80, 500, 100}, kCellFormat, kNormalFont, kPrintBlack},
      {"18", {500, 80, 580, 100}, kCellFormat | kDrawRight, kNormalFont, kPrintBlack},
      {"-3", {580, 80, 660, 100}, kCellFormat | kDrawRight, kNormalFont, kPrintBlack},
      {"Total: ", {100, 100, 500, 120}, kCellFormat, kNormalFont, kPrintBlack},
      {"125", {500, 100, 580, 120}, kCellFormat | kDrawRight, kNormalFont, kPrintBlack},
      {"7", {580, 100, 660, 120}, kCellFormat | kDrawRight, kNormalFont, kPrintBlack},
  };
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[i], expected[i]) << i;
  EXPECT_EQ(texts[6].text, "1");
}

// A page of 150 pixels holds two lines (body limit 150 - 60 - 40 = 50): the third line goes to
// page 2, and "Cancelar" pressed during page 1 stops the printout there.
TEST(DepartmentHoursPrintout, StopsWhenCancelledAtThePageBreak) {
  Printer p({1000, 150, 200, 30, 1000, 150, 0, 0});
  p.sink.cancelAfterPage = 1;
  EXPECT_FALSE(p.Print({{"a", 1, 1}, {"b", 2, 2}, {"c", 3, 3}}));
  ASSERT_EQ(p.sink.endedPages.size(), 1u);
  EXPECT_EQ(Texts(p.sink.endedPages[0]).size(), 2u * 3u + 1u);
  EXPECT_EQ(p.layout.EndPrintJob(), PrintJobEnd::kCancelledByUser);
}

}  // namespace
}  // namespace zekodis
