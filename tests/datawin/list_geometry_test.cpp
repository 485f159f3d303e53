#include "datawin/list_geometry.h"

#include <gtest/gtest.h>

#include <utility>

namespace zekodis {
namespace {

TEST(ListGeometryTest, RowsColumnsAndScrollRange) {
  struct Case {
    int width, height, count;
    int rows, columns, page, needed, scrollMax;
  };
  // Cells 88 x 24, W = 8.
  const Case cases[] = {
      {400, 200, 50, 8, 5, 40, 8, 3},  // remainder 48 > W: a partial column counts
      {360, 200, 50, 8, 4, 32, 8, 4},  // remainder exactly W: it does not
      {400, 200, 48, 8, 5, 40, 7, 2},  // exactly rows x 6: one empty column still reachable
      {400, 200, 0, 8, 5, 40, 1, 0},
      {10, 10, 3, 1, 1, 1, 4, 3},  // at least one row and one column
      {400, 200, 7, 8, 5, 40, 2, 0},
  };
  for (const Case& c : cases) {
    const ListGeometry g = ComputeListGeometry(c.width, c.height, 88, 24, 8, c.count);
    EXPECT_EQ(g.rows, c.rows) << c.width << "x" << c.height << " n=" << c.count;
    EXPECT_EQ(g.columns, c.columns) << c.width << " n=" << c.count;
    EXPECT_EQ(g.page, c.page) << c.width << " n=" << c.count;
    EXPECT_EQ(g.columnsNeeded, c.needed) << c.width << " n=" << c.count;
    EXPECT_EQ(g.scrollMax, c.scrollMax) << c.width << " n=" << c.count;
  }
}

TEST(ListGeometryTest, TheLastElementOfAFullColumnLeavesTheNextPositionReachable) {
  const ListGeometry g = ComputeListGeometry(400, 200, 88, 24, 8, 48);
  // Position 48, after the last element, lies in column 6, visible at the scroll maximum.
  EXPECT_TRUE(g.ColumnVisible(g.scrollMax, g.ColumnOf(48)));
  EXPECT_EQ(g.CellOf(47), (GridCell{5, 7}));
}

TEST(ListGeometryTest, CellRectangleIsRelativeToTheFirstColumn) {
  const ListGeometry g = ComputeListGeometry(400, 200, 88, 24, 8, 50);
  EXPECT_EQ(g.CellRect(2, 3, 1), (DataRect{88, 24, 172, 48}));
  EXPECT_EQ(g.CellRect(0, 0, 0), (DataRect{0, 0, 84, 24}));
}

TEST(ListGeometryTest, HitTestAndPositionUnderThePoint) {
  const ListGeometry g = ComputeListGeometry(400, 200, 88, 24, 8, 50);  // 8 rows, 5 columns
  struct Case {
    int x, y, firstColumn, position;
  };
  const Case cases[] = {
      {100, 30, 0, 9}, {100, 30, 2, 25}, {0, 0, 0, 0},   {439, 191, 0, 39}, {440, 0, 0, -1},
      {0, 192, 0, -1}, {-1, 5, 0, -1},   {5, -1, 0, -1}, {100, 30, 5, 49},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g.PositionAt(c.firstColumn, c.x, c.y), c.position) << c.x << "," << c.y;
  }
  const ListGeometry few = ComputeListGeometry(400, 200, 88, 24, 8, 20);
  EXPECT_EQ(few.PositionAt(2, 100, 30), -1);  // 25 is not below the count
  EXPECT_EQ(g.HitTest(100, 30), (GridCell{1, 1}));
  EXPECT_FALSE(g.HitTest(440, 10).has_value());
}

TEST(ListGeometryTest, FirstColumnsAreClampedToTheScrollRange) {
  const ListGeometry g = ComputeListGeometry(400, 200, 88, 24, 8, 50);  // scroll maximum 3
  const std::pair<int, int> cases[] = {{-2, 0}, {0, 0}, {2, 2}, {3, 3}, {9, 3}};
  for (auto [column, clamped] : cases) EXPECT_EQ(g.ClampFirstColumn(column), clamped) << column;
  EXPECT_EQ(ComputeListGeometry(400, 200, 88, 24, 8, 7).ClampFirstColumn(4), 0);
}

TEST(ListGeometryTest, DraggingNearAnEdgeScrollsTowardsIt) {
  const ListGeometry g = ComputeListGeometry(400, 200, 88, 24, 8, 50);  // W 8, scroll maximum 3
  struct Case {
    int x, firstColumn, step;
  };
  const Case cases[] = {
      {-16, 1, -1}, {-17, 1, 0},  // from 2W left of the list
      {7, 1, -1},   {8, 1, 0},    // to W inside it
      {0, 0, 0},                  // not scrolled: nothing to the left
      {392, 0, 1},  {391, 0, 0},  // from W inside the right edge
      {407, 2, 1},  {408, 2, 0},  // to W beyond it
      {400, 3, 0},                // at the scroll maximum
      {200, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g.EdgeScrollStep(c.x, 400, c.firstColumn), c.step)
        << c.x << " first " << c.firstColumn;
  }
}

}  // namespace
}  // namespace zekodis
