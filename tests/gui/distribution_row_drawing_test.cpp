// The distribution window's row drawing on a memory DC, as a printout would call it: the
// colours a row's boxes get from the row and its style, whatever window there is.
#include <windows.h>

#include <gtest/gtest.h>

#include "distribution/view_layout.h"
#include "distribution/win/row_drawing.h"
#include "gui/gui_support.h"

namespace zekodis::gui {
namespace {

using win::RowStyle;

constexpr COLORREF kGreen = RGB(10, 200, 30);
constexpr COLORREF kGrey = RGB(128, 128, 128);  // the frame of an unfocused cursor cell

// A 400 x 17 white bitmap selected into a memory DC.
class Canvas : public MemoryCanvas {
 public:
  Canvas() : MemoryCanvas(400, 17) {}
  static constexpr RECT kRow{0, 0, 400, 17};
};

// The subjects pane at cw 7 and a cell unit of 35: the cells start at 20 cw = 140 and are
// three units wide, so the first one shown spans 140-244.
RowStyle SubjectsStyle() {
  RowStyle style;
  style.pane = kPaneSubjects;
  style.cw = 7;
  style.cellUnit = 35;
  style.visibleColumns = 2;
  return style;
}

win::CellRow OneGreenCell() {
  win::CellRow row;
  row.left.label = "MAT1";
  row.cellCount = 1;
  win::ShownCell cell;
  cell.texts = {"MAT", "4", "1"};
  cell.colour = kGreen;
  row.shown.push_back(cell);
  return row;
}

TEST(DistributionRowDrawingTest, AHeadingFillsTheRowWithItsDepartmentsColour) {
  Canvas canvas;
  win::HeadingRow heading{"1 MAT       Matematicas", true, false, kGreen};
  win::DrawHeadingRow(canvas.dc(), Canvas::kRow, heading, SubjectsStyle());
  EXPECT_EQ(canvas.At(399, 0), kGreen);
  EXPECT_EQ(canvas.At(399, 16), kGreen);
}

TEST(DistributionRowDrawingTest, TheCursorCellIsSelectedInTheFocusedListAndFramedElsewhere) {
  win::CellRow row = OneGreenCell();
  RowStyle style = SubjectsStyle();
  {
    Canvas canvas;  // not the cursor row: the cell in its colour
    win::DrawCellRow(canvas.dc(), Canvas::kRow, row, style);
    EXPECT_EQ(canvas.At(243, 0), kGreen);
    EXPECT_EQ(canvas.At(140, 8), kGreen);
  }
  style.cursorColumn = 0;
  {
    Canvas canvas;  // the cursor row of an unfocused list: framed in grey
    win::DrawCellRow(canvas.dc(), Canvas::kRow, row, style);
    EXPECT_EQ(canvas.At(140, 8), kGrey);
    EXPECT_EQ(canvas.At(243, 0), kGrey);
    EXPECT_EQ(canvas.At(242, 2), kGreen);
  }
  style.focused = true;
  {
    Canvas canvas;  // the focused list: the cursor cell in the selection's colour
    win::DrawCellRow(canvas.dc(), Canvas::kRow, row, style);
    EXPECT_EQ(canvas.At(243, 0), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(canvas.At(140, 8), GetSysColor(COLOR_HIGHLIGHT));
  }
  // A cell with no unassigned occurrence left is greyed: window background.
  row.shown[0].greyed = true;
  style.focused = false;
  style.cursorColumn = -1;
  {
    Canvas canvas;
    win::DrawCellRow(canvas.dc(), Canvas::kRow, row, style);
    EXPECT_EQ(canvas.At(243, 0), GetSysColor(COLOR_WINDOW));
  }
}

TEST(DistributionRowDrawingTest, TheDepartmentLabelLosesItsColourWhileGreyed) {
  win::DepartmentRow item;
  item.label = "MAT :";
  item.hours = "184";
  item.surplus = "-48";
  item.colour = kGreen;
  RowStyle style;
  style.cw = 7;  // the label takes 6 cw = 42
  {
    Canvas canvas;
    win::DrawDepartmentRow(canvas.dc(), Canvas::kRow, item, style);
    EXPECT_EQ(canvas.At(41, 0), kGreen);
  }
  item.greyed = true;
  {
    Canvas canvas;
    win::DrawDepartmentRow(canvas.dc(), Canvas::kRow, item, style);
    EXPECT_EQ(canvas.At(41, 0), GetSysColor(COLOR_WINDOW));
  }
}

}  // namespace
}  // namespace zekodis::gui
