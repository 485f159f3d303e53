/*
 * Turns a list's client size, cell size and element count into a column-major grid layout, then
 * answers per-cell questions from that stored layout: drawn rectangle, hit test, position under a
 * point, scroll clamp and edge scrolling. ComputeListGeometry builds the struct; every other
 * method reads its rows, columns, count and scrollMax.
 */
#include "datawin/list_geometry.h"

#include <algorithm>

namespace zekodis {

ListGeometry ComputeListGeometry(int clientWidth, int clientHeight, int cellWidth, int cellHeight,
                                 int charWidth, int count) {
  ListGeometry g;
  // Cell sizes are floored at 1 so the divisions below never divide by zero.
  g.cellWidth = std::max(cellWidth, 1);
  g.cellHeight = std::max(cellHeight, 1);
  g.charWidth = charWidth;
  g.count = std::max(count, 0);
  g.rows = std::max(clientHeight / g.cellHeight, 1);
  int columns = clientWidth / g.cellWidth;
  // A partial column counts only when its leftover exceeds W: width 250, cell 100, W 8 leaves 50,
  // so 3 columns.
  if (clientWidth % g.cellWidth > charWidth) ++columns;
  g.columns = std::max(columns, 1);
  g.page = g.rows * g.columns;
  // Count 8, rows 4 gives 2 + 1 + 0 = 3; count 10 gives 2 + 1 + 1 = 4.
  g.columnsNeeded = g.count / g.rows + 1 + (g.count % g.rows != 0 ? 1 : 0);
  g.scrollMax = std::max(g.columnsNeeded - g.columns, 0);
  return g;
}

DataRect ListGeometry::CellRect(int firstColumn, int column, int row) const {
  DataRect r;
  r.left = (column - firstColumn) * cellWidth;
  r.right = r.left + cellWidth - charWidth / 2;
  r.top = row * cellHeight;
  r.bottom = r.top + cellHeight;
  return r;
}

std::optional<GridCell> ListGeometry::HitTest(int x, int y) const {
  // The x limit includes a counted partial column, while a partial bottom row never hits because
  // rows only counts whole cells.
  if (x < 0 || y < 0 || x >= columns * cellWidth || y >= rows * cellHeight) return std::nullopt;
  return GridCell{x / cellWidth, y / cellHeight};
}

int ListGeometry::PositionAt(int firstColumn, int x, int y) const {
  const std::optional<GridCell> cell = HitTest(x, y);
  if (!cell) return -1;
  // HitTest's column is relative, so firstColumn is added to make it absolute before the
  // column-major conversion.
  const int position = (firstColumn + cell->column) * rows + cell->row;
  return position < count ? position : -1;
}

int ListGeometry::ClampFirstColumn(int column) const {
  return std::clamp(column, 0, std::max(0, scrollMax));
}

int ListGeometry::EdgeScrollStep(int x, int clientWidth, int firstColumn) const {
  const int W = charWidth;
  int step = 0;
  if (x >= -2 * W && x < W && firstColumn > 0) step = -1;
  if (x >= clientWidth - W && x < clientWidth + W && firstColumn < scrollMax) step = 1;
  return step;
}

}  // namespace zekodis
